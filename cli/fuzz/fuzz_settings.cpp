// Arbitrary text into the reader of settings files (profiles), which come from other people:
// the request it makes is staged in memory as generate and Apply stage it, the way the desktop
// words a refusal is made, and the text is taken as a profile that a saved part is merged into.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/files/memory_file_store.hpp"
#include "common/services/clock.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_merging.hpp"
#include "profile/profile_texts.hpp"
#include "profile/settings_file.hpp"

namespace {

using namespace quorvel;

class FixedClock : public ClockSource {
  public:
    LocalTime Now() const override { return {2014, 5, 7, 10, 20, 30}; }
};

// What Save settings... of a Quorvel KB2's SMTP editor writes, without its passwords.
constexpr std::string_view kSavedPart =
    "# Settings saved by Quorvel Setup.\nmodel = 4  # Quorvel KB2\nlanguage = \"English\"\n"
    "\n[smtp]\nmode = \"Manual\"\napn = \"internet\"\nsmtpServer = \"smtp.example.org\"\n"
    "smtpPort = \"25\"\nsenderEmail = \"a@example.org\"\n"
    "senderPassword-env = \"QUORVEL_SMTP_SENDER_PASSWORD\"\nrecipientEmail = \"b@example.org\"\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PasswordSource given = [](std::string_view, std::string_view,
                                    std::string_view) -> std::optional<std::u16string> {
        return u"1234";
    };
    const auto read = ReadSettings(text, "fuzz.toml", u"9947", given);
    if (read) {
        MemoryFileStore staged;
        StageRequestedFiles(read.value(), ProgramSettings{}, FixedClock(), u"card", staged);
    } else if (SettingsErrorText(read.failure(), 3).empty()) {
        return -1;
    }
    if (const auto existing = ExistingProfileOf(text)) {
        const auto merged = MergeProfilePart(text, kSavedPart, "smtp");
        if (!merged || merged->parts.empty()) return -1;
        // The merged text reads back as a profile of the saved part's model that holds every
        // part the text held, and the saved one.
        const auto again = ExistingProfileOf(merged->text);
        if (!again || again->model != 4 || again->parts != merged->parts) return -1;
        for (const std::string& part : existing->parts) {
            if (std::find(again->parts.begin(), again->parts.end(), part) == again->parts.end()) {
                return -1;
            }
        }
    }
    return 0;
}
