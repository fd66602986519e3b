// Arbitrary text into the reader of profiles, which come from other people:
// the request it makes is staged in memory as generate and Apply stage it, the way the desktop
// words a refusal is made, and the text is taken as a profile that a saved part is merged into.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/files/memory_file_store.hpp"
#include "common/services/clock.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_merging.hpp"
#include "profile/profile_reading.hpp"
#include "profile/profile_texts.hpp"

namespace {

using namespace quorvel;

// A broken promise is a finding: libFuzzer keeps the input that broke it.
void Require(bool promise) {
    if (!promise) std::abort();
}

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
    const auto read = ReadProfile(text, "fuzz.toml", u"9947", given);
    if (read) {
        MemoryFileStore staged;
        StageRequestedFiles(read.value(), ProgramConfiguration{}, FixedClock(), u"card", staged);
    } else {
        Require(!ProfileErrorText(read.failure(), Language::German).empty());
    }
    if (const auto existing = ExistingProfileOf(text)) {
        const auto merged = MergeProfilePart(text, kSavedPart, "smtp");
        Require(merged && !merged->parts.empty());
        // The merged text reads back as a profile of the saved part's model that holds every
        // part the text held, and the saved one.
        const auto again = ExistingProfileOf(merged->text);
        Require(again && again->model == 4 && again->parts == merged->parts);
        for (const std::string& part : existing->parts) {
            Require(std::find(again->parts.begin(), again->parts.end(), part) !=
                    again->parts.end());
        }
        // The parts kept from a readable profile of the same model read as they read before.
        if (read && existing->model == 4) {
            const auto merge = ReadProfile(merged->text, "merged.toml", u"9947", given);
            Require(static_cast<bool>(merge));
            const GenerationRequest& before = read.value();
            const GenerationRequest& after = merge.value();
            Require(before.menu.has_value() == after.menu.has_value() &&
                    before.mms.has_value() == after.mms.has_value() && after.smtp.has_value());
            Require(!before.menu || (before.menu->settings == after.menu->settings &&
                                     before.menu->factory == after.menu->factory));
            Require(!before.mms || *before.mms == *after.mms);
        }
    }
    return 0;
}
