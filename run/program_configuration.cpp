/*
 * Reads the program's configuration from the preference store and falls back to defaults where a
 * value cannot be used. LoadProgramConfiguration parses both addends with ParseAddend, then
 * compares them, and gathers the complaints into one report. ConfiguredAddends tells which addends
 * of a loaded configuration differ from the defaults.
 */
#include "run/program_configuration.hpp"

#include "common/messages.hpp"
#include "common/services/message_sink.hpp"
#include "common/services/preference_store.hpp"
#include "common/wireless_password.hpp"

namespace quorvel {

// Takes decimal digits, or hexadecimal ones after 0x, and no sign or blank: "0x1F" gives 31, while
// "1F" and "65536" give nothing.
std::optional<std::uint16_t> ParseAddend(std::u16string_view text) {
    unsigned long value = 0;
    int base = 10;
    // A bare "0x" keeps its prefix and is refused at the x, which is no decimal digit.
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // Six digits at most keep value far from overflow (0xFFFFFF at the largest) until the range
    // test after the loop; leading zeros count towards the six.
    if (text.empty() || text.size() > 6) return std::nullopt;
    for (const char16_t c : text) {
        int digit = -1;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * static_cast<unsigned long>(base) + static_cast<unsigned long>(digit);
    }
    if (value > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Compares values, so an addend configured to its own default is not listed.
std::vector<ConfiguredAddend> ConfiguredAddends(const ProgramConfiguration& configuration) {
    std::vector<ConfiguredAddend> configured;
    if (configuration.mmsAddend != kDefaultMmsAddend) {
        configured.push_back({kMmsAddendNameText, configuration.mmsAddend, kDefaultMmsAddend});
    }
    if (configuration.smtpAddend != kDefaultSmtpAddend) {
        configured.push_back({kSmtpAddendNameText, configuration.smtpAddend, kDefaultSmtpAddend});
    }
    return configured;
}

ProgramConfiguration LoadProgramConfiguration(const PreferenceStore& store, MessageSink& messages,
                                              Language language) {
    ProgramConfiguration configuration;
    configuration.location = store.Location();
    if (auto page = store.ReadConfigurationValue(kDownloadPageName); page && !page->empty()) {
        configuration.downloadPage = *page;
    }
    // A configured password that is empty or no password is ignored, as an empty page is.
    if (auto password = store.ReadConfigurationValue(kWirelessPasswordName);
        password && !password->empty() && IsWirelessPassword(*password)) {
        configuration.defaultWirelessPassword = *password;
    }

    // Every problem goes into one message: shown once, at start-up.
    std::u16string report;
    const auto note = [&report](std::u16string text) {
        if (!report.empty()) report += u"\n\n";
        report += text;
    };
    const auto readAddend = [&](std::string_view name, std::uint16_t& addend,
                                std::uint16_t fallback) {
        const auto text = store.ReadConfigurationValue(name);
        // A missing entry is no problem: the addend keeps the value it started with and nothing is
        // reported.
        if (!text) return;
        if (const auto parsed = ParseAddend(*text)) {
            addend = *parsed;
            return;
        }
        addend = fallback;
        note(UnusableAddendMessage(name, *text, store.Location(), fallback, language));
    };
    readAddend(kMmsAddendName, configuration.mmsAddend, kDefaultMmsAddend);
    readAddend(kSmtpAddendName, configuration.smtpAddend, kDefaultSmtpAddend);
    // Equal addends would let a camera take one file kind for the other.
    if (configuration.mmsAddend == configuration.smtpAddend) {
        // The message names the clashing value, so it is made before the reset below.
        note(EqualAddendsMessage(kMmsAddendName, kSmtpAddendName, configuration.mmsAddend,
                                 store.Location(), kDefaultMmsAddend, kDefaultSmtpAddend,
                                 language));
        configuration.mmsAddend = kDefaultMmsAddend;
        configuration.smtpAddend = kDefaultSmtpAddend;
    }
    if (!report.empty()) ShowMessage(messages, report);
    return configuration;
}

}  // namespace quorvel
