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
    {Label::SaveSettings, {
        u"保存设置...",                  // zh
        u"Save settings...",            // en
        u"Einstellungen speichern...",  // de
        u"Tallenna asetukset...",       // fi
        u"Salva impostazioni...",       // it
        u"Enregistrer réglages...",     // fr
        u"Beállítások mentése...",      // hu
        u"Shrani nastavitve...",        // sl
        u"Uložit nastavení...",         // cs
        u"設定を保存...",                // ja
        u"Įrašyti nustatymus...",       // lt
        u"Zapisz ustawienia...",        // pl
        u"Ayarları kaydet...",          // tr
        u"Зберегти налаштування...",    // uk
        u"Сохранить настройки...",      // ru
    }},
    {Label::OpenSettings, {
        u"打开设置...",                   // zh
        u"Open settings...",             // en
        u"Einstellungen öffnen...",      // de
        u"Avaa asetukset...",            // fi
        u"Apri impostazioni...",         // it
        u"Ouvrir réglages...",           // fr
        u"Beállítások megnyitása...",    // hu
        u"Odpri nastavitve...",          // sl
        u"Otevřít nastavení...",         // cs
        u"設定を開く...",                 // ja
        u"Atverti nustatymus...",        // lt
        u"Otwórz ustawienia...",         // pl
        u"Ayarları aç...",               // tr
        u"Відкрити налаштування...",     // uk
        u"Открыть настройки...",         // ru
    }},
};
// clang-format on

}  // namespace

std::span<const LabelRow> ProfileLabelRows() {
    return kRows;
}

}  // namespace quorvel
