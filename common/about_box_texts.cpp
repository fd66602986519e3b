// Texts of the about box, one text per language (zh = 1 ... ru = 15).

#include "common/about_box_texts.hpp"

#include <array>

#include "common/text_pattern.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr std::array<LanguageTexts, 4> kRows = {{
    {  // Title
        u"关于 Quorvel Setup",                   // zh
        u"About Quorvel Setup",                  // en
        u"Über Quorvel Setup",                   // de
        u"Tietoja: Quorvel Setup",               // fi
        u"Informazioni su Quorvel Setup",        // it
        u"À propos de Quorvel Setup",            // fr
        u"A Quorvel Setup névjegye",             // hu
        u"O programu Quorvel Setup",             // sl
        u"O programu Quorvel Setup",             // cs
        u"Quorvel Setup のバージョン情報",       // ja
        u"Apie Quorvel Setup",                   // lt
        u"Informacje o programie Quorvel Setup", // pl
        u"Quorvel Setup hakkında",               // tr
        u"Про програму Quorvel Setup",           // uk
        u"О программе Quorvel Setup",            // ru
    },
    {  // Entry: a small button of the main window
        u"关于...",          // zh
        u"About...",         // en
        u"Info...",          // de
        u"Tietoja...",       // fi
        u"Informazioni...",  // it
        u"À propos...",      // fr
        u"Névjegy...",       // hu
        u"O programu...",    // sl
        u"O programu...",    // cs
        u"バージョン情報...", // ja
        u"Apie...",          // lt
        u"O programie...",   // pl
        u"Hakkında...",      // tr
        u"Про програму...",  // uk
        u"О программе...",   // ru
    },
    {  // YearLine; {version} is the program's version
        u"Quorvel Setup 版本 {version}，(C) 2026",       // zh
        u"Quorvel Setup, version {version}, (C) 2026",   // en
        u"Quorvel Setup, Version {version}, (C) 2026",   // de
        u"Quorvel Setup, versio {version}, (C) 2026",    // fi
        u"Quorvel Setup, versione {version}, (C) 2026",  // it
        u"Quorvel Setup, version {version}, (C) 2026",   // fr
        u"Quorvel Setup, verzió {version}, (C) 2026",    // hu
        u"Quorvel Setup, različica {version}, (C) 2026", // sl
        u"Quorvel Setup, verze {version}, (C) 2026",     // cs
        u"Quorvel Setup バージョン {version}、(C) 2026", // ja
        u"Quorvel Setup, versija {version}, (C) 2026",   // lt
        u"Quorvel Setup, wersja {version}, (C) 2026",    // pl
        u"Quorvel Setup, sürüm {version}, (C) 2026",     // tr
        u"Quorvel Setup, версія {version}, (C) 2026",    // uk
        u"Quorvel Setup, версия {version}, (C) 2026",    // ru
    },
    {  // Ok
        u"确定",    // zh
        u"OK",      // en
        u"OK",      // de
        u"OK",      // fi
        u"OK",      // it
        u"OK",      // fr
        u"OK",      // hu
        u"V redu",  // sl
        u"OK",      // cs
        u"OK",      // ja
        u"Gerai",   // lt
        u"OK",      // pl
        u"Tamam",   // tr
        u"OK",      // uk
        u"OK",      // ru
    },
}};
// clang-format on

}  // namespace

std::u16string AboutBoxTextOf(AboutBoxText key, MessageLanguage language,
                              std::u16string_view version) {
    return FillPattern(TextIn(kRows[static_cast<std::size_t>(key)], language),
                       {{u"version", version}});
}

std::span<const LanguageTexts> AboutBoxTextRows() {
    return kRows;
}

}  // namespace quorvel
