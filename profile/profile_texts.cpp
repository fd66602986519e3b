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
    {ProfileText::ProfileSaved, {
        u"设置已保存到配置 %1。",
        u"The settings were saved to the profile %1.",
        u"Die Einstellungen wurden im Profil %1 gespeichert.",
        u"Asetukset tallennettiin profiiliin %1.",
        u"Le impostazioni sono state salvate nel profilo %1.",
        u"Les réglages ont été enregistrés dans le profil %1.",
        u"A beállítások a(z) %1 profilba kerültek.",
        u"Nastavitve so shranjene v profil %1.",
        u"Nastavení bylo uloženo do profilu %1.",
        u"設定をプロファイル %1 に保存しました。",
        u"Nustatymai įrašyti į profilį %1.",
        u"Ustawienia zapisano w profilu %1.",
        u"Ayarlar %1 profiline kaydedildi.",
        u"Налаштування збережено в профіль %1.",
        u"Настройки сохранены в профиль %1.",
    }},
    {ProfileText::ProfileNotSaved, {
        u"配置 %1 未保存：",
        u"The profile %1 was not saved:",
        u"Das Profil %1 wurde nicht gespeichert:",
        u"Profiilia %1 ei tallennettu:",
        u"Il profilo %1 non è stato salvato:",
        u"Le profil %1 n'a pas été enregistré :",
        u"A(z) %1 profil nem lett mentve:",
        u"Profil %1 ni bil shranjen:",
        u"Profil %1 nebyl uložen:",
        u"プロファイル %1 は保存されませんでした:",
        u"Profilis %1 neįrašytas:",
        u"Profil %1 nie został zapisany:",
        u"%1 profili kaydedilmedi:",
        u"Профіль %1 не збережено:",
        u"Профиль %1 не сохранён:",
    }},
    {ProfileText::IncludePasswords, {
        u"是否也将密码保存到配置中？\n是：密码以明文保存，请妥善保管该文件。\n否：配置中不含密码，打开它时密码栏保持不变。",
        u"Save the passwords in the profile too?\nYes: they are stored as plain text; keep the file private.\nNo: the profile holds no password, and opening it leaves the password fields as they are.",
        u"Die Passwörter auch im Profil speichern?\nJa: Sie werden als Klartext gespeichert; halten Sie die Datei privat.\nNein: Das Profil enthält kein Passwort, und beim Öffnen bleiben die Passwortfelder, wie sie sind.",
        u"Tallennetaanko myös salasanat profiiliin?\nKyllä: ne tallennetaan selväkielisinä; pidä tiedosto yksityisenä.\nEi: profiilissa ei ole salasanaa, ja sitä avattaessa salasanakentät pysyvät ennallaan.",
        u"Salvare anche le password nel profilo?\nSì: vengono salvate in chiaro; tenere il file riservato.\nNo: il profilo non contiene password e, aprendolo, i campi password restano come sono.",
        u"Enregistrer aussi les mots de passe dans le profil ?\nOui : ils sont enregistrés en clair ; gardez le fichier privé.\nNon : le profil ne contient aucun mot de passe, et son ouverture laisse les champs de mot de passe tels quels.",
        u"A jelszavakat is mentse a profilba?\nIgen: egyszerű szövegként kerülnek mentésre; tartsa a fájlt bizalmasan.\nNem: a profil nem tartalmaz jelszót, megnyitásakor a jelszómezők változatlanok maradnak.",
        u"Ali naj se v profil shranijo tudi gesla?\nDa: shranjena bodo kot navadno besedilo; datoteko hranite zasebno.\nNe: profil ne vsebuje gesla, ob odpiranju pa polja za geslo ostanejo nespremenjena.",
        u"Uložit do profilu také hesla?\nAno: uloží se jako prostý text; uchovávejte soubor v soukromí.\nNe: profil neobsahuje heslo a při jeho otevření zůstanou pole hesel beze změny.",
        u"パスワードもプロファイルに保存しますか?\nはい: パスワードは平文で保存されます。ファイルは他人に見せないでください。\nいいえ: プロファイルにはパスワードが含まれず、開いたときにパスワード欄はそのままです。",
        u"Ar įrašyti į profilį ir slaptažodžius?\nTaip: jie įrašomi atviru tekstu; laikykite failą privačiai.\nNe: profilyje nebus slaptažodžio, o jį atvėrus slaptažodžių laukai liks nepakeisti.",
        u"Zapisać w profilu także hasła?\nTak: zostaną zapisane jako zwykły tekst; chroń ten plik.\nNie: profil nie zawiera hasła, a po jego otwarciu pola haseł pozostaną bez zmian.",
        u"Parolalar da profile kaydedilsin mi?\nEvet: düz metin olarak saklanır; dosyayı gizli tutun.\nHayır: profil parola içermez ve açıldığında parola alanları olduğu gibi kalır.",
        u"Зберегти в профілі також паролі?\nТак: їх буде збережено відкритим текстом; тримайте файл у таємниці.\nНі: профіль не міститиме пароля, а під час його відкриття поля паролів залишаться без змін.",
        u"Сохранить в профиле также пароли?\nДа: они будут сохранены открытым текстом; храните файл в тайне.\nНет: профиль не будет содержать пароля, а при его открытии поля паролей останутся без изменений.",
    }},
    {ProfileText::NoSettingsForEditor, {
        u"配置 %1 不包含 %2 的设置。",
        u"The profile %1 holds no settings for %2.",
        u"Das Profil %1 enthält keine Einstellungen für %2.",
        u"Profiilissa %1 ei ole asetuksia tiedostolle %2.",
        u"Il profilo %1 non contiene impostazioni per %2.",
        u"Le profil %1 ne contient aucun réglage pour %2.",
        u"A(z) %1 profil nem tartalmaz beállítást ehhez: %2.",
        u"Profil %1 ne vsebuje nastavitev za %2.",
        u"Profil %1 neobsahuje nastavení pro %2.",
        u"プロファイル %1 には %2 の設定がありません。",
        u"Profilyje %1 nėra %2 nustatymų.",
        u"Profil %1 nie zawiera ustawień dla %2.",
        u"%1 profili %2 için ayar içermiyor.",
        u"Профіль %1 не містить налаштувань для %2.",
        u"Профиль %1 не содержит настроек для %2.",
    }},
    {ProfileText::PasswordsKept, {
        u"配置中没有密码；密码栏保持原样。",
        u"The profile holds no password; the password fields are as they were.",
        u"Das Profil enthält kein Passwort; die Passwortfelder sind unverändert.",
        u"Profiilissa ei ole salasanaa; salasanakentät ovat ennallaan.",
        u"Il profilo non contiene password; i campi password sono invariati.",
        u"Le profil ne contient aucun mot de passe ; les champs de mot de passe sont inchangés.",
        u"A profil nem tartalmaz jelszót; a jelszómezők változatlanok.",
        u"Profil ne vsebuje gesla; polja za geslo so nespremenjena.",
        u"Profil neobsahuje heslo; pole hesel jsou beze změny.",
        u"プロファイルにパスワードはありません。パスワード欄は変更されていません。",
        u"Profilyje nėra slaptažodžio; slaptažodžių laukai nepakeisti.",
        u"Profil nie zawiera hasła; pola haseł są bez zmian.",
        u"Profil parola içermiyor; parola alanları değişmedi.",
        u"Профіль не містить пароля; поля паролів без змін.",
        u"Профиль не содержит пароля; поля паролей без изменений.",
    }},
    {ProfileText::OtherFilesNotShown, {
        u"该配置还包含 %1 的设置；此编辑器不显示它们（“将配置应用到卡”会写入它们）。",
        u"The profile also holds settings for %1; this editor does not show them (Apply profile to card writes them).",
        u"Das Profil enthält auch Einstellungen für %1; dieser Editor zeigt sie nicht (Profil auf Karte anwenden schreibt sie).",
        u"Profiilissa on myös asetuksia tiedostolle %1; tämä muokkain ei näytä niitä (Käytä profiilia kortille kirjoittaa ne).",
        u"Il profilo contiene anche impostazioni per %1; questo editor non le mostra (Applica profilo alla scheda le scrive).",
        u"Le profil contient aussi des réglages pour %1 ; cet éditeur ne les affiche pas (Appliquer un profil à la carte les écrit).",
        u"A profil ehhez is tartalmaz beállításokat: %1; ez a szerkesztő nem mutatja őket (a Profil alkalmazása kártyára írja ki őket).",
        u"Profil vsebuje tudi nastavitve za %1; ta urejevalnik jih ne prikaže (Uporabi profil na kartici jih zapiše).",
        u"Profil obsahuje také nastavení pro %1; tento editor je nezobrazuje (Použít profil na kartu je zapíše).",
        u"このプロファイルには %1 の設定も含まれています。このエディターには表示されません (「プロファイルをカードに適用」で書き込まれます)。",
        u"Profilyje taip pat yra %1 nustatymų; šis redaktorius jų nerodo (juos įrašo „Taikyti profilį kortelei“).",
        u"Profil zawiera też ustawienia dla %1; ten edytor ich nie pokazuje (zapisuje je Zastosuj profil do karty).",
        u"Profil ayrıca %1 için ayarlar içeriyor; bu düzenleyici onları göstermez (Profili karta uygula onları yazar).",
        u"Профіль також містить налаштування для %1; цей редактор їх не показує (їх записує «Застосувати профіль до картки»).",
        u"Профиль также содержит настройки для %1; этот редактор их не показывает (их записывает «Применить профиль к карте»).",
    }},
};
// clang-format on

}  // namespace

std::u16string ProfileMessage(ProfileText text, int languageIndex, std::u16string_view value,
                              std::u16string_view second) {
    if (languageIndex < 1 || languageIndex > 15) languageIndex = 2;  // English
    std::u16string result;
    for (const ProfileTextRow& row : kRows) {
        if (row.key == text) result = std::u16string(row.texts[languageIndex - 1]);
    }
    if (const auto at = result.find(u"%2"); at != std::u16string::npos) {
        result.replace(at, 2, second);
    }
    if (const auto at = result.find(u"%1"); at != std::u16string::npos) {
        result.replace(at, 2, value);
    }
    return result;
}

}  // namespace quorvel
