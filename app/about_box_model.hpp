#pragma once
// The about box (its layout is template kAboutBoxTemplate in ui/templates): the program's name,
// version and year, the maker's web address and an OK button, in the interface language. Check
// addends that the program configuration sets in place of the standard ones are listed below.

#include <string_view>

#include "common/dialog/dialog_model.hpp"
#include "run/program_configuration.hpp"

namespace quorvel {

inline constexpr int kAboutBoxTemplate = 100;
inline constexpr std::u16string_view kMakerWebAddress = u"www.quorvel.example";

// Control ids of the about box.
inline constexpr int kAboutYearLine = 1100;    // static: "Quorvel Setup, version 1.3.105, (C) 2026"
inline constexpr int kAboutWebAddress = 1101;  // static: the maker's web address
// static, hidden without any: the configured check addends, a heading and one line each
inline constexpr int kAboutConfiguredAddends = 1102;
// kIdOk (1): the OK button, which closes the box; Escape and the close box do too.

class AboutBoxModel : public DialogModel {
  public:
    AboutBoxModel(MessageSink& messages, Language messageLanguage,
                  const ProgramConfiguration& configuration);
};

}  // namespace quorvel
