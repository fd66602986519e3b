// Texts of the profile messages, one per language (zh = 1 ... ru = 15).

#include "profile/profile_texts.hpp"

#include <array>
#include <string>

#include "common/utf.hpp"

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
    {ProfileText::ApplyProfileTitle, {
        u"选择要应用到存储卡的配置",
        u"Choose the profile to apply to the card",
        u"Profil wählen, das auf die Karte angewendet wird",
        u"Valitse kortille käytettävä profiili",
        u"Scegliere il profilo da applicare alla scheda",
        u"Choisir le profil à appliquer à la carte",
        u"Válassza ki a kártyára alkalmazandó profilt",
        u"Izberite profil za uporabo na kartici",
        u"Zvolte profil, který se použije na kartu",
        u"カードに適用するプロファイルを選択",
        u"Pasirinkite profilį, kurį taikyti kortelei",
        u"Wybierz profil do zastosowania na karcie",
        u"Karta uygulanacak profili seçin",
        u"Виберіть профіль для застосування до картки",
        u"Выберите профиль для применения к карте",
    }},
    {ProfileText::CardFolderTitle, {
        u"为配置 %1 选择存储卡的文件夹",
        u"Choose the card's folder for the profile %1",
        u"Ordner der Karte für das Profil %1 wählen",
        u"Valitse kortin kansio profiilille %1",
        u"Scegliere la cartella della scheda per il profilo %1",
        u"Choisir le dossier de la carte pour le profil %1",
        u"Válassza ki a kártya mappáját a(z) %1 profilhoz",
        u"Izberite mapo kartice za profil %1",
        u"Zvolte složku karty pro profil %1",
        u"プロファイル %1 を書き込むカードのフォルダーを選択",
        u"Pasirinkite kortelės aplanką profiliui %1",
        u"Wybierz folder karty dla profilu %1",
        u"%1 profili için kartın klasörünü seçin",
        u"Виберіть теку картки для профілю %1",
        u"Выберите папку карты для профиля %1",
    }},
    {ProfileText::FileNotWritten, {
        u"无法写入 %1：",
        u"%1 could not be written:",
        u"%1 konnte nicht geschrieben werden:",
        u"Tiedostoa %1 ei voitu kirjoittaa:",
        u"Impossibile scrivere %1:",
        u"%1 n'a pas pu être écrit :",
        u"A(z) %1 fájlt nem sikerült írni:",
        u"%1 ni bilo mogoče zapisati:",
        u"Soubor %1 se nepodařilo zapsat:",
        u"%1 を書き込めませんでした:",
        u"Nepavyko įrašyti %1:",
        u"Nie udało się zapisać %1:",
        u"%1 yazılamadı:",
        u"Не вдалося записати %1:",
        u"Не удалось записать %1:",
    }},
    {ProfileText::NotAllWritten, {
        u"配置未能完整写入 %1。",
        u"The profile was not completely written to %1.",
        u"Das Profil wurde nicht vollständig in %1 geschrieben.",
        u"Profiilia ei kirjoitettu kokonaan kohteeseen %1.",
        u"Il profilo non è stato scritto completamente in %1.",
        u"Le profil n'a pas été entièrement écrit dans %1.",
        u"A profil nem került teljesen ide: %1.",
        u"Profil ni bil v celoti zapisan v %1.",
        u"Profil nebyl do %1 zapsán celý.",
        u"プロファイルは %1 に完全には書き込まれませんでした。",
        u"Profilis į %1 įrašytas ne visas.",
        u"Profil nie został w całości zapisany do %1.",
        u"Profil %1 konumuna tamamen yazılamadı.",
        u"Профіль записано до %1 не повністю.",
        u"Профиль записан в %1 не полностью.",
    }},
    {ProfileText::NewContentsKept, {
        u"以下文件无法恢复原有内容，现在包含该配置的设置：%1",
        u"The earlier contents of these files could not be put back; they now hold the profile's settings: %1",
        u"Der frühere Inhalt dieser Dateien konnte nicht wiederhergestellt werden; sie enthalten jetzt die Einstellungen des Profils: %1",
        u"Näiden tiedostojen aiempaa sisältöä ei voitu palauttaa; niissä on nyt profiilin asetukset: %1",
        u"Non è stato possibile ripristinare il contenuto precedente di questi file; ora contengono le impostazioni del profilo: %1",
        u"L'ancien contenu de ces fichiers n'a pas pu être rétabli ; ils contiennent maintenant les réglages du profil : %1",
        u"Ezen fájlok korábbi tartalmát nem sikerült visszaállítani; most a profil beállításait tartalmazzák: %1",
        u"Prejšnje vsebine teh datotek ni bilo mogoče obnoviti; zdaj vsebujejo nastavitve profila: %1",
        u"Předchozí obsah těchto souborů se nepodařilo obnovit; nyní obsahují nastavení profilu: %1",
        u"次のファイルは元の内容に戻せませんでした。現在はプロファイルの設定が入っています: %1",
        u"Ankstesnio šių failų turinio atkurti nepavyko; dabar juose yra profilio nustatymai: %1",
        u"Nie udało się przywrócić poprzedniej zawartości tych plików; zawierają teraz ustawienia profilu: %1",
        u"Bu dosyaların önceki içeriği geri yüklenemedi; artık profilin ayarlarını içeriyorlar: %1",
        u"Попередній вміст цих файлів не вдалося відновити; тепер вони містять налаштування профілю: %1",
        u"Прежнее содержимое этих файлов не удалось восстановить; теперь они содержат настройки профиля: %1",
    }},
    {ProfileText::ClockOfWriting, {
        u"menu.dat 中的相机时钟为写入时电脑的时间：%1。",
        u"The camera clock in menu.dat is the computer's time at the moment of writing: %1.",
        u"Die Kamerauhr in menu.dat ist die Zeit des Computers beim Schreiben: %1.",
        u"Tiedoston menu.dat kameran kello on tietokoneen aika kirjoitushetkellä: %1.",
        u"L'orologio della fotocamera in menu.dat è l'ora del computer al momento della scrittura: %1.",
        u"L'horloge de la caméra dans menu.dat est l'heure de l'ordinateur au moment de l'écriture : %1.",
        u"A menu.dat kameraórája a számítógép ideje az írás pillanatában: %1.",
        u"Ura kamere v menu.dat je čas računalnika ob zapisu: %1.",
        u"Hodiny fotoaparátu v menu.dat mají čas počítače v okamžiku zápisu: %1.",
        u"menu.dat のカメラの時計は書き込み時のコンピューターの時刻です: %1。",
        u"Kameros laikrodis faile menu.dat yra kompiuterio laikas įrašymo metu: %1.",
        u"Zegar aparatu w menu.dat to czas komputera w chwili zapisu: %1.",
        u"menu.dat içindeki kamera saati, yazma anındaki bilgisayar saatidir: %1.",
        u"Годинник камери в menu.dat — час комп'ютера в момент запису: %1.",
        u"Часы камеры в menu.dat — время компьютера в момент записи: %1.",
    }},
    {ProfileText::ProfileClockNotUsed, {
        u"未使用配置中的时钟（%1）：每张卡都使用其写入时的时间。",
        u"The clock in the profile (%1) was not used: each card gets the time of its own writing.",
        u"Die Uhrzeit im Profil (%1) wurde nicht verwendet: Jede Karte erhält die Zeit, zu der sie geschrieben wird.",
        u"Profiilin kelloa (%1) ei käytetty: jokainen kortti saa oman kirjoitushetkensä ajan.",
        u"L'orologio del profilo (%1) non è stato usato: ogni scheda riceve l'ora della propria scrittura.",
        u"L'horloge du profil (%1) n'a pas été utilisée : chaque carte reçoit l'heure de sa propre écriture.",
        u"A profilban megadott idő (%1) nem lett felhasználva: minden kártya a saját írásának idejét kapja.",
        u"Ura v profilu (%1) ni bila uporabljena: vsaka kartica dobi čas svojega zapisa.",
        u"Čas v profilu (%1) nebyl použit: každá karta dostane čas svého zápisu.",
        u"プロファイル内の時計 (%1) は使用されていません。各カードには書き込み時の時刻が入ります。",
        u"Profilio laikrodis (%1) nenaudotas: kiekviena kortelė gauna savo įrašymo laiką.",
        u"Zegar z profilu (%1) nie został użyty: każda karta otrzymuje czas własnego zapisu.",
        u"Profildeki saat (%1) kullanılmadı: her kart kendi yazıldığı zamanı alır.",
        u"Годинник із профілю (%1) не використано: кожна картка отримує час свого запису.",
        u"Часы из профиля (%1) не использованы: каждая карта получает время своей записи.",
    }},
    {ProfileText::TomlSyntax, {
        u"第 %1 行第 %2 列不是有效的设置文件格式（TOML）：",
        u"Line %1, column %2 is not valid settings-file text (TOML):",
        u"Zeile %1, Spalte %2 ist kein gültiger Text einer Einstellungsdatei (TOML):",
        u"Rivi %1, sarake %2 ei ole kelvollista asetustiedoston tekstiä (TOML):",
        u"Riga %1, colonna %2: testo non valido per un file di impostazioni (TOML):",
        u"Ligne %1, colonne %2 : texte non valide pour un fichier de réglages (TOML) :",
        u"A(z) %1. sor %2. oszlopa nem érvényes beállításfájl-szöveg (TOML):",
        u"Vrstica %1, stolpec %2 ni veljavno besedilo datoteke z nastavitvami (TOML):",
        u"Řádek %1, sloupec %2 není platný text souboru nastavení (TOML):",
        u"%1 行目 %2 列目は設定ファイル (TOML) として正しくありません:",
        u"%1 eilutės %2 stulpelis nėra tinkamas nustatymų failo tekstas (TOML):",
        u"Wiersz %1, kolumna %2 nie jest poprawnym tekstem pliku ustawień (TOML):",
        u"Satır %1, sütun %2 geçerli bir ayar dosyası metni (TOML) değil:",
        u"Рядок %1, стовпець %2 не є правильним текстом файлу налаштувань (TOML):",
        u"Строка %1, столбец %2 не является правильным текстом файла настроек (TOML):",
    }},
    {ProfileText::ReplaceMenuPart, {
        u"替换 %1 中的相机设置吗？\n其中的其他设置将保留。",
        u"Replace the camera settings in %1?\nThe other settings in it are kept.",
        u"Die Kameraeinstellungen in %1 ersetzen?\nDie übrigen Einstellungen darin bleiben erhalten.",
        u"Korvataanko tiedoston %1 kamera-asetukset?\nSen muut asetukset säilyvät.",
        u"Sostituire le impostazioni della fotocamera in %1?\nLe altre impostazioni del file vengono mantenute.",
        u"Remplacer les réglages de la caméra dans %1 ?\nLes autres réglages du fichier sont conservés.",
        u"Lecseréli a kamerabeállításokat ebben: %1?\nA benne lévő többi beállítás megmarad.",
        u"Ali želite zamenjati nastavitve kamere v %1?\nDruge nastavitve v datoteki ostanejo.",
        u"Nahradit nastavení fotoaparátu v %1?\nOstatní nastavení v souboru zůstanou zachována.",
        u"%1 のカメラ設定を置き換えますか?\nその他の設定はそのまま残ります。",
        u"Pakeisti kameros nustatymus faile %1?\nKiti jame esantys nustatymai išliks.",
        u"Zastąpić ustawienia aparatu w %1?\nPozostałe ustawienia w pliku zostaną zachowane.",
        u"%1 içindeki kamera ayarları değiştirilsin mi?\nİçindeki diğer ayarlar korunur.",
        u"Замінити налаштування камери в %1?\nІнші налаштування у файлі збережуться.",
        u"Заменить настройки камеры в %1?\nОстальные настройки в файле сохранятся.",
    }},
    {ProfileText::ReplaceMmsPart, {
        u"替换 %1 中的 MMS 设置吗？\n其中的其他设置将保留。",
        u"Replace the MMS settings in %1?\nThe other settings in it are kept.",
        u"Die MMS-Einstellungen in %1 ersetzen?\nDie übrigen Einstellungen darin bleiben erhalten.",
        u"Korvataanko tiedoston %1 MMS-asetukset?\nSen muut asetukset säilyvät.",
        u"Sostituire le impostazioni MMS in %1?\nLe altre impostazioni del file vengono mantenute.",
        u"Remplacer les réglages MMS dans %1 ?\nLes autres réglages du fichier sont conservés.",
        u"Lecseréli az MMS-beállításokat ebben: %1?\nA benne lévő többi beállítás megmarad.",
        u"Ali želite zamenjati nastavitve MMS v %1?\nDruge nastavitve v datoteki ostanejo.",
        u"Nahradit nastavení MMS v %1?\nOstatní nastavení v souboru zůstanou zachována.",
        u"%1 の MMS 設定を置き換えますか?\nその他の設定はそのまま残ります。",
        u"Pakeisti MMS nustatymus faile %1?\nKiti jame esantys nustatymai išliks.",
        u"Zastąpić ustawienia MMS w %1?\nPozostałe ustawienia w pliku zostaną zachowane.",
        u"%1 içindeki MMS ayarları değiştirilsin mi?\nİçindeki diğer ayarlar korunur.",
        u"Замінити налаштування MMS в %1?\nІнші налаштування у файлі збережуться.",
        u"Заменить настройки MMS в %1?\nОстальные настройки в файле сохранятся.",
    }},
    {ProfileText::ReplaceSmtpPart, {
        u"替换 %1 中的 SMTP 设置吗？\n其中的其他设置将保留。",
        u"Replace the SMTP settings in %1?\nThe other settings in it are kept.",
        u"Die SMTP-Einstellungen in %1 ersetzen?\nDie übrigen Einstellungen darin bleiben erhalten.",
        u"Korvataanko tiedoston %1 SMTP-asetukset?\nSen muut asetukset säilyvät.",
        u"Sostituire le impostazioni SMTP in %1?\nLe altre impostazioni del file vengono mantenute.",
        u"Remplacer les réglages SMTP dans %1 ?\nLes autres réglages du fichier sont conservés.",
        u"Lecseréli az SMTP-beállításokat ebben: %1?\nA benne lévő többi beállítás megmarad.",
        u"Ali želite zamenjati nastavitve SMTP v %1?\nDruge nastavitve v datoteki ostanejo.",
        u"Nahradit nastavení SMTP v %1?\nOstatní nastavení v souboru zůstanou zachována.",
        u"%1 の SMTP 設定を置き換えますか?\nその他の設定はそのまま残ります。",
        u"Pakeisti SMTP nustatymus faile %1?\nKiti jame esantys nustatymai išliks.",
        u"Zastąpić ustawienia SMTP w %1?\nPozostałe ustawienia w pliku zostaną zachowane.",
        u"%1 içindeki SMTP ayarları değiştirilsin mi?\nİçindeki diğer ayarlar korunur.",
        u"Замінити налаштування SMTP в %1?\nІнші налаштування у файлі збережуться.",
        u"Заменить настройки SMTP в %1?\nОстальные настройки в файле сохранятся.",
    }},
    {ProfileText::ReplaceNotAProfile, {
        u"%1 不是可读取的配置，其中的内容无法保留。\n替换整个文件吗？",
        u"%1 is not a profile that can be read, so nothing in it can be kept.\nReplace the whole file?",
        u"%1 ist kein lesbares Profil, daher kann nichts davon erhalten bleiben.\nDie ganze Datei ersetzen?",
        u"%1 ei ole luettava profiili, joten mitään siitä ei voi säilyttää.\nKorvataanko koko tiedosto?",
        u"%1 non è un profilo leggibile, quindi nulla del suo contenuto può essere mantenuto.\nSostituire l'intero file?",
        u"%1 n'est pas un profil lisible ; rien de son contenu ne peut être conservé.\nRemplacer tout le fichier ?",
        u"A(z) %1 nem olvasható profil, így semmi sem tartható meg belőle.\nLecseréli a teljes fájlt?",
        u"%1 ni berljiv profil, zato iz njega ni mogoče ohraniti ničesar.\nAli želite zamenjati celotno datoteko?",
        u"%1 není čitelný profil, nic z něj proto nelze zachovat.\nNahradit celý soubor?",
        u"%1 は読み取れるプロファイルではないため、その内容は残せません。\nファイル全体を置き換えますか?",
        u"%1 nėra nuskaitomas profilis, todėl nieko iš jo išsaugoti negalima.\nPakeisti visą failą?",
        u"%1 nie jest czytelnym profilem, więc nic z niego nie może zostać zachowane.\nZastąpić cały plik?",
        u"%1 okunabilir bir profil değil; içindekilerin hiçbiri korunamaz.\nDosyanın tamamı değiştirilsin mi?",
        u"%1 не є профілем, який можна прочитати, тож нічого з нього не збережеться.\nЗамінити весь файл?",
        u"%1 не является читаемым профилем, поэтому ничего из него сохранить нельзя.\nЗаменить весь файл?",
    }},
    {ProfileText::OtherModelsProfile, {
        u"它是 %1 的配置，而这些设置用于 %2。请选择其他文件。",
        u"It is a profile for %1, and these settings are for %2. Choose another file.",
        u"Es ist ein Profil für %1, diese Einstellungen sind für %2. Wählen Sie eine andere Datei.",
        u"Se on profiili mallille %1, ja nämä asetukset ovat mallille %2. Valitse toinen tiedosto.",
        u"È un profilo per %1, mentre queste impostazioni sono per %2. Scegliere un altro file.",
        u"C'est un profil pour %1, et ces réglages sont pour %2. Choisissez un autre fichier.",
        u"Ez a(z) %1 profilja, ezek a beállítások pedig a(z) %2 modellhez valók. Válasszon másik fájlt.",
        u"To je profil za %1, te nastavitve pa so za %2. Izberite drugo datoteko.",
        u"Je to profil pro %1, tato nastavení jsou však pro %2. Zvolte jiný soubor.",
        u"これは %1 のプロファイルですが、この設定は %2 用です。別のファイルを選択してください。",
        u"Tai %1 profilis, o šie nustatymai skirti %2. Pasirinkite kitą failą.",
        u"To profil dla %1, a te ustawienia są dla %2. Wybierz inny plik.",
        u"Bu, %1 için bir profil; bu ayarlar ise %2 için. Başka bir dosya seçin.",
        u"Це профіль для %1, а ці налаштування — для %2. Виберіть інший файл.",
        u"Это профиль для %1, а эти настройки — для %2. Выберите другой файл.",
    }},
    {ProfileText::ProfileHolds, {
        u"该配置现在包含 %1 的设置。",
        u"The profile now holds settings for %1.",
        u"Das Profil enthält jetzt Einstellungen für %1.",
        u"Profiilissa on nyt asetukset tiedostoille %1.",
        u"Il profilo ora contiene impostazioni per %1.",
        u"Le profil contient maintenant des réglages pour %1.",
        u"A profil most ezekhez tartalmaz beállításokat: %1.",
        u"Profil zdaj vsebuje nastavitve za %1.",
        u"Profil nyní obsahuje nastavení pro %1.",
        u"プロファイルには現在 %1 の設定が含まれています。",
        u"Profilyje dabar yra %1 nustatymai.",
        u"Profil zawiera teraz ustawienia dla %1.",
        u"Profil artık %1 için ayarlar içeriyor.",
        u"Профіль тепер містить налаштування для %1.",
        u"Профиль теперь содержит настройки для %1.",
    }},
    {ProfileText::TryAgain, {
        u"如需重试，请再次按此按钮并选择卡的文件夹（在那里取消可另选配置）。",
        u"To try again, press the same button and choose the card's folder (cancel there to choose another profile).",
        u"Für einen neuen Versuch dieselbe Schaltfläche erneut drücken und den Ordner der Karte wählen (dort abbrechen, um ein anderes Profil zu wählen).",
        u"Yritä uudelleen painamalla samaa painiketta ja valitsemalla kortin kansio (peruuta siinä valitaksesi toisen profiilin).",
        u"Per riprovare, premere di nuovo lo stesso pulsante e scegliere la cartella della scheda (annullare lì per scegliere un altro profilo).",
        u"Pour réessayer, appuyez à nouveau sur le même bouton et choisissez le dossier de la carte (annulez-y pour choisir un autre profil).",
        u"Az újrapróbálkozáshoz nyomja meg újra ugyanazt a gombot, és válassza ki a kártya mappáját (ott a Mégse gombbal másik profil választható).",
        u"Za ponovni poskus znova pritisnite isti gumb in izberite mapo kartice (tam prekličite, da izberete drug profil).",
        u"Chcete-li to zkusit znovu, stiskněte stejné tlačítko a zvolte složku karty (zrušením tam zvolíte jiný profil).",
        u"もう一度試すには、同じボタンを押してカードのフォルダーを選んでください (そこでキャンセルすると別のプロファイルを選べます)。",
        u"Norėdami bandyti dar kartą, paspauskite tą patį mygtuką ir pasirinkite kortelės aplanką (ten atšaukite, jei norite kito profilio).",
        u"Aby spróbować ponownie, naciśnij ten sam przycisk i wybierz folder karty (anuluj tam, aby wybrać inny profil).",
        u"Yeniden denemek için aynı düğmeye basın ve kartın klasörünü seçin (başka bir profil için orada iptal edin).",
        u"Щоб спробувати ще раз, натисніть ту саму кнопку й виберіть теку картки (скасуйте там, щоб вибрати інший профіль).",
        u"Чтобы попробовать ещё раз, нажмите ту же кнопку и выберите папку карты (отмените там, чтобы выбрать другой профиль).",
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

std::u16string SettingsErrorText(const SettingsError& error, int languageIndex) {
    if (!error.syntax) return FromUtf8(error.text);
    const TomlSyntaxError& syntax = *error.syntax;
    return ProfileMessage(ProfileText::TomlSyntax, languageIndex,
                          FromUtf8(std::to_string(syntax.line)),
                          FromUtf8(std::to_string(syntax.column))) +
           u"\n" + FromUtf8(syntax.description);
}

}  // namespace quorvel
