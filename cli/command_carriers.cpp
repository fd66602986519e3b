// quorvel-cli carriers [COUNTRY]: the countries and the carrier presets that Auto mode uses.

#include <memory>
#include "cli/argument_parser.hpp"

#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "cli/exit_codes.hpp"
#include "cli/inspection_output.hpp"
#include "common/labels.hpp"
#include "common/option_matching.hpp"
#include "common/utf.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"

namespace quorvel::cli {

namespace {

using json = Json;

// Filled in by the parser; an empty country asks for the list of all countries.
struct CarriersOptions {
    std::string country;
    bool json = false;
};

// The SMTP list position of a country slot; nothing for Cayman Islands, which the SMTP
// editors do not list.
std::optional<int> SmtpPositionOf(int slot) {
    // Inverts SmtpPositionToSlot by trying the positions from 0; the first one that gives the slot
    // is returned.
    for (int position = 0; position < kSmtpCountryCount; ++position) {
        if (SmtpPositionToSlot(position) == slot) return position;
    }
    return std::nullopt;
}

// Takes a slot number or an English name. The number must be written as to_string writes it, so
// "7" matches slot 7 but "07" matches none, and a number past the last slot falls through to
// nothing.
std::optional<int> SlotOf(const std::string& text) {
    const auto names = CountryNames(Language::English, CountryListKind::Mms);
    for (int slot = 0; slot < kMmsCountryCount; ++slot) {
        if (text == std::to_string(slot) ||
            SameName(names[static_cast<std::size_t>(slot)], FromUtf8(text))) {
            return slot;
        }
    }
    return std::nullopt;
}

// A missing position becomes JSON null, so the key is present for every country.
json Position(const std::optional<int>& position) {
    return position ? json(*position) : json(nullptr);
}

// Table rows are printed as the loop reaches them, but JSON entries are gathered and printed once
// at the end, so that the output is a single array.
int ListCountries(bool asJson) {
    const auto names = CountryNames(Language::English, CountryListKind::Mms);
    json countries = json::array();
    if (!asJson) PrintLine("slot  country            MMS operators  SMTP position  GPRS operators");
    for (int slot = 0; slot < kMmsCountryCount; ++slot) {
        const auto position = SmtpPositionOf(slot);
        // GPRS operators are counted by SMTP position, not by slot, so a country without a
        // position shows 0.
        const int gprs = position ? GprsOperatorCount(*position) : 0;
        const std::string name = ToUtf8(names[static_cast<std::size_t>(slot)]);
        if (asJson) {
            countries.push_back({{"slot", slot},
                                 {"name", name},
                                 {"mmsOperators", MmsOperatorCount(slot)},
                                 {"smtpPosition", Position(position)},
                                 {"gprsOperators", gprs}});
            continue;
        }
        char line[160];
        // snprintf cuts a row at 159 characters. The string made by to_string lives until the
        // whole call is over, so its c_str stays valid while it is read.
        std::snprintf(line, sizeof line, "%4d  %-18s %13d  %13s  %14d", slot, name.c_str(),
                      MmsOperatorCount(slot), position ? std::to_string(*position).c_str() : "-",
                      gprs);
        PrintLine(std::string(line));
    }
    if (asJson) PrintLine(JsonText(countries, 2));
    return kExitOk;
}

// Uses the JSON writer for the quotes and for escaping what a name may hold.
std::string Quoted(std::string_view text) {
    return JsonText(json(std::string(text)));
}

// Generate refuses Auto mode with such an operator; the user types the values in Manual mode.
std::string UsableMark(const json& preset) {
    // Expects the usable key, which ShowCountry sets in both its MMS and its GPRS entries.
    return preset["usable"].get<bool>() ? "" : "  [no usable preset: use Manual mode]";
}

// Builds both lists as JSON first and takes the text form from them too, so the two forms show the
// same presets. The slot indexes the name table unchecked; RunCarriers passes only what SlotOf
// found.
int ShowCountry(int slot, bool asJson) {
    const auto position = SmtpPositionOf(slot);
    const std::string name = ToUtf8(
        CountryNames(Language::English, CountryListKind::Mms)[static_cast<std::size_t>(slot)]);
    json mms = json::array();
    json gprs = json::array();
    const auto mmsNames = MmsOperatorNames(slot, false);
    for (int i = 0; i < static_cast<int>(mmsNames.size()); ++i) {
        // An operator without a preset gets a default-made one, so it keeps its row and its index.
        const MmsPreset p = LookupMmsPreset(slot, i).value_or(MmsPreset{});
        mms.push_back({{"operatorIndex", i},
                       {"name", ToUtf8(mmsNames[static_cast<std::size_t>(i)])},
                       {"url", p.url},
                       {"apn", p.apn},
                       {"gateway", p.gateway},
                       {"port", p.port},
                       {"account", p.account},
                       {"password", p.password},
                       {"usable", IsUsablePreset(p)}});
    }
    // Without an SMTP position the list stays empty, which also keeps the loop below from reading
    // *position.
    const auto gprsNames =
        position ? GprsOperatorNames(*position, false) : std::vector<std::u16string>{};
    for (int i = 0; i < static_cast<int>(gprsNames.size()); ++i) {
        const GprsPreset p = LookupGprsPreset(*position, i).value_or(GprsPreset{});
        gprs.push_back({{"operatorPosition", i},
                        {"name", ToUtf8(gprsNames[static_cast<std::size_t>(i)])},
                        {"apn", p.apn},
                        {"account", p.account},
                        {"password", p.password},
                        {"usable", IsUsablePreset(p)}});
    }
    if (asJson) {
        PrintLine(JsonText({{"slot", slot},
                            {"name", name},
                            {"smtpPosition", Position(position)},
                            {"mms", mms},
                            {"gprs", gprs}},
                           2));
        return kExitOk;
    }
    PrintLine(name + ": MMS countrySlot " + std::to_string(slot) + ", SMTP countryPosition " +
              (position ? std::to_string(*position) : std::string("- (not listed)")));
    PrintLine("MMS operators (operatorIndex name: url, apn, gateway, port, account, password):");
    for (const json& o : mms) {
        // dump writes JSON, so an empty string still shows as "" between the commas.
        PrintLine("  " + o["operatorIndex"].dump() + " " + Quoted(o["name"].get<std::string>()) +
                  ": " + o["url"].dump() + ", " + o["apn"].dump() + ", " + o["gateway"].dump() +
                  ", " + o["port"].dump() + ", " + o["account"].dump() + ", " +
                  o["password"].dump() + UsableMark(o));
    }
    PrintLine("GPRS operators (operatorPosition name: apn, account, password):");
    // Covers a country without an SMTP position as well as one with no operators.
    if (gprs.empty()) PrintLine("  none");
    for (const json& o : gprs) {
        PrintLine("  " + o["operatorPosition"].dump() + " " + Quoted(o["name"].get<std::string>()) +
                  ": " + o["apn"].dump() + ", " + o["account"].dump() + ", " +
                  o["password"].dump() + UsableMark(o));
    }
    return kExitOk;
}

int RunCarriers(const CarriersOptions& options) {
    if (options.country.empty()) return ListCountries(options.json);
    const auto slot = SlotOf(options.country);
    if (!slot) {
        PrintError("quorvel-cli carriers: " + options.country +
                   ": no such country; give its English name or its slot 0..42 "
                   "(quorvel-cli carriers lists them)");
        return kExitUsage;
    }
    return ShowCountry(*slot, options.json);
}

}  // namespace

void AddCarriersCommand(CLI::App& program, int& exitCode) {
    // The parser keeps references to these fields and runs the callback after this function has
    // returned, so the lambda's copy of the pointer keeps them alive. exitCode is held by
    // reference and has to outlive the parse.
    auto options = std::make_shared<CarriersOptions>();
    CLI::App* command = program.add_subcommand(
        "carriers",
        "Lists the countries of the carrier database, or the MMS and GPRS presets of one country");
    command->add_option("country", options->country, "English country name or slot 0..42");
    command->add_flag("--json", options->json, "Print JSON");
    command->callback([options, &exitCode] { exitCode = RunCarriers(*options); });
}

}  // namespace quorvel::cli
