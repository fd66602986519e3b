#pragma once
// The about box and the main window's entry that opens it, in the 15 interface languages. The
// program's name "Quorvel Setup" and the maker's web address are the same in every language.

#include <string>
#include <string_view>

#include "common/language.hpp"

namespace quorvel {

enum class AboutBoxText {
    Title,        // the about box's title: "About Quorvel Setup"
    Entry,        // the main window's entry that opens it: "About..."
    YearLine,     // "Quorvel Setup, version {version}, (C) 2026"
    Ok,           // the button that closes it
    VersionLine,  // the main window's "Version:{version}"
};

// An about box text; the year line with the version filled in.
std::u16string AboutBoxTextOf(AboutBoxText key, Language language,
                              std::u16string_view version = {});

}  // namespace quorvel
