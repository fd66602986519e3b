// Why a profile makes no request, worded from the catalogues in every language.

#include <gtest/gtest.h>

#include <string>

#include "common/labels.hpp"
#include "common/utf.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_reading.hpp"
#include "support/languages.hpp"

namespace quorvel {
namespace {

// This password lookup finds nothing, so the case with "UNSET" is refused whatever the environment
// of the test run holds.
std::optional<std::u16string> NoPassword(std::string_view, std::string_view, std::string_view) {
    return std::nullopt;
}

// A profile that is read after all counts as a failure of the test. An empty error goes back then,
// because failure() belongs to a refused profile, and the caller's checks go on with it.
ProfileError Refusal(const std::string& text) {
    const auto read = ReadProfile(text, "p.toml", u"9947", NoPassword);
    EXPECT_FALSE(read) << text;
    return read ? ProfileError{} : read.failure();
}

// Each reason, in each language, is a whole text: every placeholder filled, the place first.
// The command line's English line is the interface's English text.
TEST(ProfileErrorTextTest, EveryReasonIsWordedWholeInEveryLanguage) {
    // Faults at the top, such as language = 16, come with a [menu], because a profile without any
    // section is a case of its own. Of the two full clock values, 30 February 2014 has the right
    // form but is no day, while 3 February 1999 is a real day and is refused all the same. In the
    // last profile it is the 5 minutes on top of 180 degrees that go too far.
    const std::string profiles[] = {
        "model = 8\nfoo = 1\n[menu]\n",
        "[menu]\n",
        "model = true\n[menu]\n",
        "model = 8\nlanguage = 16\n[menu]\n",
        "model = 8\ntv-mode = 256\n[menu]\n",
        "model = 8\nclock = \"soon\"\n[menu]\n",
        "model = 8\nclock = \"2014-02-30 10:20:30\"\n[menu]\n",
        "model = 8\nclock = \"1999-02-03 10:20:30\"\n[menu]\n",
        "model = 8\nmenu = 1\n",
        "model = 8\n",
        "model = 11\n[mms]\n",
        "model = 1\n[smtp]\n",
        "model = 8\n[menu]\nfactory = 1\n",
        "model = 8\n[menu]\noutputFolder = \"x\"\n",
        "model = 8\n[menu]\nfrobnicate = 1\n",
        "model = 4\n[mms]\nfrobnicate = 1\n",
        "model = 1\n[menu]\nsdCycle = \"On\"\n",
        "model = 8\n[menu]\nimageSize-env = \"X\"\n",
        "model = 4\n[smtp]\nsenderPassword = \"a\"\nsenderPassword-env = \"X\"\n",
        "model = 4\n[mms]\nmode = \"Auto\"\nurl = \"x\"\n",
        "model = 4\n[smtp]\nmode = \"Manual\"\ncountryPosition = 1\n",
        "model = 4\n[smtp]\nsenderPassword-env = 5\n",
        "model = 4\n[smtp]\nsenderPassword-env = \"UNSET\"\n",
        "model = 8\n[menu]\nimageSize = 99\n",
        "model = 8\n[menu]\nimageSize = [1]\n",
        "model = 4\n[mms]\nmode = \"Auto\"\ncountrySlot = \"Nowhere\"\n",
        "model = 8\n[menu]\nvideoLengthSeconds = \"x\"\n",
        "model = 8\n[menu]\nserialCharacters = \"ABCDE\"\n",
        "model = 8\n[menu]\nserialCharacters = \"ab!\"\n",
        "model = 14\n[menu]\nwirelessPassword = \"12ab\"\n",
        "model = 8\n[menu]\nserialCharacters = 12\n",
        "model = 8\n[menu]\nintervalUnit = \"Min\"\nintervalValue = 0\n",
        "model = 11\n[menu]\nlongitudeDegrees = 180\nlongitudeMinutes = 5\n",
    };
    for (const std::string& profile : profiles) {
        // The trace also names the profile for a check that fails inside Refusal.
        SCOPED_TRACE(profile);
        const ProfileError error = Refusal(profile);
        EXPECT_EQ(ProfileErrorLine(error), ToUtf8(ProfileErrorText(error, Language::English)));
        for (const Language language : kAllLanguages) {
            const std::u16string text = ProfileErrorText(error, language);
            EXPECT_TRUE(text.starts_with(u"p.toml")) << language << ": " << ToUtf8(text);
            // None of the profiles holds a brace, so one found here cannot come from a quoted
            // value.
            EXPECT_EQ(text.find(u'{'), std::u16string::npos) << language << ": " << ToUtf8(text);
            // "p.toml:1: " has 10 characters, so a text needs at least 15: a place with no reason
            // behind it fails.
            EXPECT_GT(text.size(), std::u16string(u"p.toml:1: ").size() + 4) << language;
        }
        // Another language than English speaks its own words (values and names aside).
        EXPECT_NE(ProfileErrorText(error, Language::German),
                  ProfileErrorText(error, Language::English));
    }
}

}  // namespace
}  // namespace quorvel
