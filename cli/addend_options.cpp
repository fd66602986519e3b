/*
 * Registers the two addend options with CLI11 and later turns their texts into numbers.
 * AddAddendOptions only binds the strings, so the options object must outlive the parsing, and
 * ResolveAddends is useful only after it.
 */
#include "cli/addend_options.hpp"

#include "cli/argument_parser.hpp"

#include "cli/console.hpp"
#include "common/hex_text.hpp"
#include "common/utf.hpp"
#include "run/program_configuration.hpp"

namespace quorvel::cli {

namespace {

bool Resolve(const std::string& given, const char* option, std::uint16_t& addend) {
    // An option that was not given leaves its text empty, and the addend keeps the default already
    // placed in it.
    if (given.empty()) return true;
    if (const auto parsed = ParseAddend(FromUtf8(given))) {
        addend = *parsed;
        return true;
    }
    PrintError(std::string("quorvel-cli: ") + option + " " + given +
               ": expected 0..65535, in decimal or as 0x hex");
    return false;
}

}  // namespace

void AddAddendOptions(CLI::App& command, AddendOptions& options) {
    command.add_option("--mms-addend", options.mms,
                       "Check-value addend of setup.dat with International phone numbers "
                       "(decimal or 0x hex; default " +
                           Hex16(kDefaultMmsAddend) + ")");
    command.add_option("--smtp-addend", options.smtp,
                       "Check-value addend of smtp.dat (decimal or 0x hex; default " +
                           Hex16(kDefaultSmtpAddend) + ")");
}

std::optional<Addends> ResolveAddends(const AddendOptions& options) {
    Addends addends{kDefaultMmsAddend, kDefaultSmtpAddend};
    // The first value refused ends the check, so a single message is printed even when both are
    // wrong.
    if (!Resolve(options.mms, "--mms-addend", addends.mms) ||
        !Resolve(options.smtp, "--smtp-addend", addends.smtp)) {
        return std::nullopt;
    }
    return addends;
}

}  // namespace quorvel::cli
