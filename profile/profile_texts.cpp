// The profile messages, from the text tables made from translations/*.po.

#include "profile/profile_texts.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "common/labels.hpp"
#include "common/text_pattern.hpp"
#include "texts/profile_keys.hpp"

namespace quorvel {
namespace {

// The names of a text's placeholders, first and second, as the catalogues write them.
struct PlaceholderNames {
    // The key NamesOf searches by, so the order of the table's entries does not matter.
    ProfileText text;
    std::u16string_view first;
    std::u16string_view second;
};

// A text with placeholders needs an entry here, or ProfileMessage returns its pattern unfilled.
// The names must be spelled as in the translated patterns, and their order decides which argument
// fills which: for TomlSyntax, value is the line and second the column.
constexpr std::array kPlaceholderNames = {
    PlaceholderNames{ProfileText::NothingWritten, u"folder", u""},
    PlaceholderNames{ProfileText::RefusedFile, u"file", u""},
    PlaceholderNames{ProfileText::ProfileUnusable, u"path", u""},
    PlaceholderNames{ProfileText::ProfileSaved, u"path", u""},
    PlaceholderNames{ProfileText::ProfileNotSaved, u"path", u""},
    PlaceholderNames{ProfileText::NoSettingsForEditor, u"path", u"file"},
    PlaceholderNames{ProfileText::OtherFilesNotShown, u"files", u""},
    PlaceholderNames{ProfileText::CardFolderTitle, u"name", u""},
    PlaceholderNames{ProfileText::FileNotWritten, u"file", u""},
    PlaceholderNames{ProfileText::NotAllWritten, u"folder", u""},
    PlaceholderNames{ProfileText::NewContentsKept, u"files", u""},
    PlaceholderNames{ProfileText::ClockOfWriting, u"clock", u""},
    PlaceholderNames{ProfileText::ProfileClockNotUsed, u"clock", u""},
    PlaceholderNames{ProfileText::TomlSyntax, u"line", u"column"},
    PlaceholderNames{ProfileText::OtherModelsProfile, u"profileModel", u"editorModel"},
    PlaceholderNames{ProfileText::ProfileHolds, u"files", u""},
    PlaceholderNames{ProfileText::ReplaceMenuPart, u"path", u""},
    PlaceholderNames{ProfileText::ReplaceMmsPart, u"path", u""},
    PlaceholderNames{ProfileText::ReplaceSmtpPart, u"path", u""},
    PlaceholderNames{ProfileText::ReplaceNotAProfile, u"path", u""},
};

PlaceholderNames NamesOf(ProfileText text) {
    for (const PlaceholderNames& names : kPlaceholderNames) {
        if (names.text == text) return names;
    }
    // A text without an entry, such as TryAgain, gets empty names, which ProfileMessage takes to
    // mean that there is nothing to fill.
    return {text, {}, {}};
}

}  // namespace

// Looks up the pattern in the given language, then pairs the text's placeholder names with the
// arguments. With OtherModelsProfile, value replaces {profileModel} and second {editorModel};
// swapped arguments would still compile and give a wrong sentence.
std::u16string ProfileMessage(ProfileText text, Language language, std::u16string_view value,
                              std::u16string_view second) {
    const std::u16string_view pattern = texts::TextAt(texts::KeyOf(text), language);
    const PlaceholderNames names = NamesOf(text);
    // Only the first name is tested, so an entry with just a second name would never be filled.
    // Here value and second are ignored.
    if (names.first.empty()) return std::u16string(pattern);
    return FillPattern(pattern, {{names.first, value}, {names.second, second}});
}

}  // namespace quorvel
