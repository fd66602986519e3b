// Texts of the profile messages, one per language (zh = 1 ... ru = 15).

#include "profile/profile_texts.hpp"

#include <array>

namespace quorvel {

namespace {

struct ProfileTextRow {
    ProfileText key;
    std::array<std::u16string_view, 15> texts;
};

// clang-format off
constexpr ProfileTextRow kRows[] = {
    {ProfileText::AppliedToCard, {
        u"配置已写入存储卡：",                          // zh
        u"The profile was written to the card:",       // en
        u"Das Profil wurde auf die Karte geschrieben:",  // de
        u"Profiili kirjoitettiin kortille:",           // fi
        u"Il profilo è stato scritto sulla scheda:",   // it
        u"Le profil a été écrit sur la carte :",       // fr
        u"A profil a kártyára került:",                // hu
        u"Profil je zapisan na kartico:",              // sl
        u"Profil byl zapsán na kartu:",                // cs
        u"プロファイルをカードに書き込みました:",        // ja
        u"Profilis įrašytas į kortelę:",               // lt
        u"Profil zapisano na karcie:",                 // pl
        u"Profil karta yazıldı:",                      // tr
        u"Профіль записано на картку:",                // uk
        u"Профиль записан на карту:",                  // ru
    }},
    {ProfileText::NextCard, {
        u"下一张卡：再次按此按钮并选择卡的文件夹（在那里取消可另选配置）。",
        u"Next card: press the same button again and choose the card's folder (cancel there to choose another profile).",
        u"Nächste Karte: dieselbe Schaltfläche erneut drücken und den Ordner der Karte wählen (dort abbrechen, um ein anderes Profil zu wählen).",
        u"Seuraava kortti: paina samaa painiketta uudelleen ja valitse kortin kansio (peruuta siinä valitaksesi toisen profiilin).",
        u"Scheda successiva: premere di nuovo lo stesso pulsante e scegliere la cartella della scheda (annullare lì per scegliere un altro profilo).",
        u"Carte suivante : appuyez à nouveau sur le même bouton et choisissez le dossier de la carte (annulez-y pour choisir un autre profil).",
        u"Következő kártya: nyomja meg újra ugyanazt a gombot, és válassza ki a kártya mappáját (ott a Mégse gombbal másik profil választható).",
        u"Naslednja kartica: znova pritisnite isti gumb in izberite mapo kartice (tam prekličite, da izberete drug profil).",
        u"Další karta: stiskněte znovu stejné tlačítko a zvolte složku karty (zrušením tam zvolíte jiný profil).",
        u"次のカード: 同じボタンをもう一度押してカードのフォルダーを選んでください (そこでキャンセルすると別のプロファイルを選べます)。",
        u"Kita kortelė: dar kartą paspauskite tą patį mygtuką ir pasirinkite kortelės aplanką (ten atšaukite, jei norite kito profilio).",
        u"Następna karta: naciśnij ponownie ten sam przycisk i wybierz folder karty (anuluj tam, aby wybrać inny profil).",
        u"Sonraki kart: aynı düğmeye yeniden basın ve kartın klasörünü seçin (başka bir profil için orada iptal edin).",
        u"Наступна картка: натисніть ту саму кнопку ще раз і виберіть теку картки (скасуйте там, щоб вибрати інший профіль).",
        u"Следующая карта: нажмите ту же кнопку ещё раз и выберите папку карты (отмените там, чтобы выбрать другой профиль).",
    }},
    {ProfileText::NothingWritten, {
        u"未向 %1 写入任何文件。",                 // zh
        u"Nothing was written to %1.",            // en
        u"In %1 wurde nichts geschrieben.",       // de
        u"Kohteeseen %1 ei kirjoitettu mitään.",  // fi
        u"Nulla è stato scritto in %1.",          // it
        u"Rien n'a été écrit dans %1.",           // fr
        u"Semmi sem került ide: %1.",             // hu
        u"V %1 ni bilo nič zapisano.",            // sl
        u"Do %1 nebylo nic zapsáno.",             // cs
        u"%1 には何も書き込まれていません。",        // ja
        u"Į %1 nieko neįrašyta.",                 // lt
        u"Do %1 nic nie zapisano.",               // pl
        u"%1 konumuna hiçbir şey yazılmadı.",     // tr
        u"До %1 нічого не записано.",             // uk
        u"В %1 ничего не записано.",              // ru
    }},
    {ProfileText::RefusedFile, {
        u"%1 被拒绝：",             // zh
        u"%1 was refused:",        // en
        u"%1 wurde abgelehnt:",    // de
        u"%1 hylättiin:",          // fi
        u"%1 è stato rifiutato:",  // it
        u"%1 a été refusé :",      // fr
        u"%1 elutasítva:",         // hu
        u"%1 je bil zavrnjen:",    // sl
        u"%1 byl odmítnut:",       // cs
        u"%1 は拒否されました:",     // ja
        u"%1 atmestas:",           // lt
        u"%1 odrzucono:",          // pl
        u"%1 reddedildi:",         // tr
        u"%1 відхилено:",          // uk
        u"%1 отклонён:",           // ru
    }},
    {ProfileText::ProfileUnusable, {
        u"配置 %1 无法使用：",                          // zh
        u"The profile %1 cannot be used:",             // en
        u"Das Profil %1 kann nicht verwendet werden:",  // de
        u"Profiilia %1 ei voi käyttää:",               // fi
        u"Il profilo %1 non può essere usato:",        // it
        u"Le profil %1 ne peut pas être utilisé :",    // fr
        u"A(z) %1 profil nem használható:",            // hu
        u"Profila %1 ni mogoče uporabiti:",            // sl
        u"Profil %1 nelze použít:",                    // cs
        u"プロファイル %1 は使用できません:",             // ja
        u"Profilio %1 naudoti negalima:",              // lt
        u"Nie można użyć profilu %1:",                 // pl
        u"%1 profili kullanılamıyor:",                 // tr
        u"Профіль %1 не можна використати:",           // uk
        u"Профиль %1 нельзя использовать:",            // ru
    }},
};
// clang-format on

}  // namespace

std::u16string ProfileMessage(ProfileText text, int languageIndex, std::u16string_view value) {
    if (languageIndex < 1 || languageIndex > 15) languageIndex = 2;  // English
    std::u16string result;
    for (const ProfileTextRow& row : kRows) {
        if (row.key == text) result = std::u16string(row.texts[languageIndex - 1]);
    }
    if (const auto at = result.find(u"%1"); at != std::u16string::npos) {
        result.replace(at, 2, value);
    }
    return result;
}

}  // namespace quorvel
