// Labels of the profile buttons, one text per language (zh = 1 ... ru = 15).

#include "common/label_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr LabelRow kRows[] = {
    {Label::ApplyProfileToCard, {
        u"将配置应用到卡...",                 // zh
        u"Apply profile to card...",          // en
        u"Profil auf Karte anwenden...",      // de
        u"Käytä profiilia kortille...",       // fi
        u"Applica profilo alla scheda...",    // it
        u"Appliquer un profil à la carte...", // fr
        u"Profil alkalmazása kártyára...",    // hu
        u"Uporabi profil na kartici...",      // sl
        u"Použít profil na kartu...",         // cs
        u"プロファイルをカードに適用...",       // ja
        u"Taikyti profilį kortelei...",       // lt
        u"Zastosuj profil do karty...",       // pl
        u"Profili karta uygula...",           // tr
        u"Застосувати профіль до картки...",  // uk
        u"Применить профиль к карте...",      // ru
    }},
};
// clang-format on

}  // namespace

std::span<const LabelRow> ProfileLabelRows() {
    return kRows;
}

}  // namespace quorvel
