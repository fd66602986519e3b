#pragma once
// Values that belong to the program's configuration rather than to its code. Each is a
// read-only optional value of the preference store; the compiled default applies when
// it is absent or unreadable.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/user_folders.hpp"
#include "common/language.hpp"
#include "common/messages.hpp"

namespace quorvel {

class MessageSink;
class PreferenceStore;

inline constexpr std::string_view kDownloadPageName = "DownloadPage";
inline constexpr std::string_view kWirelessPasswordName = "DefaultWirelessPassword";
inline constexpr std::string_view kMmsAddendName = "MmsCheckAddend";
inline constexpr std::string_view kSmtpAddendName = "SmtpCheckAddend";

// A configuration value's name as the editors' texts spell it.
template <const std::string_view& kName>
inline constexpr auto kValueNameText = [] {
    std::array<char16_t, kName.size()> text{};
    for (std::size_t i = 0; i < kName.size(); ++i) text[i] = static_cast<char16_t>(kName[i]);
    return text;
}();
inline constexpr std::u16string_view kMmsAddendNameText{kValueNameText<kMmsAddendName>.data(),
                                                        kMmsAddendName.size()};
inline constexpr std::u16string_view kSmtpAddendNameText{kValueNameText<kSmtpAddendName>.data(),
                                                         kSmtpAddendName.size()};

inline constexpr std::u16string_view kDefaultDownloadPage =
    u"https://www.quorvel.example/downloads";
inline constexpr std::u16string_view kDefaultWirelessPassword = u"9947";
// The check-value addends of setup.dat (International numbers only) and smtp.dat.
// Cameras whose firmware expects other values are served by the configuration values above.
inline constexpr std::uint16_t kDefaultMmsAddend = 0x3A5C;
inline constexpr std::uint16_t kDefaultSmtpAddend = 0x5C3A;

struct ProgramConfiguration {
    std::u16string downloadPage{kDefaultDownloadPage};
    std::u16string defaultWirelessPassword{kDefaultWirelessPassword};
    std::uint16_t mmsAddend = kDefaultMmsAddend;
    std::uint16_t smtpAddend = kDefaultSmtpAddend;
    // Where the configuration lives, for a person to find it (a registry key, a file).
    std::u16string location;
    // Not configured but found: the user's folders, which the front end asks the system for
    // (where the windows start without a card or a profile). Empty in the command line.
    UserFolders userFolders;
};

// The addends configured in place of the compiled ones, MMS first; empty when both are the
// compiled ones. Said where the user sees it: the about box, the first Generate of a run.
std::vector<ConfiguredAddend> ConfiguredAddends(const ProgramConfiguration& configuration);

// A configured addend that is no 16-bit number, or two addends that give the same value,
// is reported once through messages (its name, its text and where it is stored) and the
// compiled default used in its place.
ProgramConfiguration LoadProgramConfiguration(const PreferenceStore& store, MessageSink& messages,
                                              Language language);

// "12345", "0x3A5C" or "0X3a5c" within 0..65535; anything else gives nothing.
std::optional<std::uint16_t> ParseAddend(std::u16string_view text);

}  // namespace quorvel
