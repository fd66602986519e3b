// The parts of the formatted messages in the 15 interface languages (zh = 1 ... ru = 15).
// "{name}" marks a value filled in; every language has exactly the placeholders of the
// English text. The English and Chinese texts give the fixed messages word for word.

#include <algorithm>
#include <iterator>

#include "common/message_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr PatternRow kRows[] = {
    {MessagePattern::NothingRead, {  // every refused Read: "Nothing was read from <path>: <reason>"
        u"未读取任何设置：{path}：{reason}",  // zh
        u"Nothing was read from {path}: {reason}",  // en
        u"Aus {path} wurde nichts gelesen: {reason}",  // de
        u"Tiedostosta {path} ei luettu mitään: {reason}",  // fi
        u"Nulla è stato letto da {path}: {reason}",  // it
        u"Rien n'a été lu depuis {path} : {reason}",  // fr
        u"Semmi sem lett beolvasva innen: {path}: {reason}",  // hu
        u"Iz {path} ni bilo prebrano nič: {reason}",  // sl
        u"Z {path} nebylo nic načteno: {reason}",  // cs
        u"{path} から何も読み込まれませんでした: {reason}",  // ja
        u"Iš {path} nieko nenuskaityta: {reason}",  // lt
        u"Nic nie wczytano z {path}: {reason}",  // pl
        u"{path} dosyasından hiçbir şey okunmadı: {reason}",  // tr
        u"З {path} нічого не прочитано: {reason}",  // uk
        u"Из {path} ничего не прочитано: {reason}",  // ru
    }},
    {MessagePattern::ReadUnreadable, {  // missing or not readable; the system's reason follows in parentheses
        u"无法读取该文件",  // zh
        u"the file cannot be read",  // en
        u"die Datei kann nicht gelesen werden",  // de
        u"tiedostoa ei voi lukea",  // fi
        u"il file non può essere letto",  // it
        u"le fichier ne peut pas être lu",  // fr
        u"a fájl nem olvasható",  // hu
        u"datoteke ni mogoče prebrati",  // sl
        u"soubor nelze přečíst",  // cs
        u"ファイルを読み込めません",  // ja
        u"failo negalima nuskaityti",  // lt
        u"pliku nie można odczytać",  // pl
        u"dosya okunamıyor",  // tr
        u"файл неможливо прочитати",  // uk
        u"файл невозможно прочитать",  // ru
    }},
    {MessagePattern::ReadWrongLength, {
        u"文件已损坏（长度不对）",  // zh
        u"the file is damaged (wrong length)",  // en
        u"die Datei ist beschädigt (falsche Länge)",  // de
        u"tiedosto on vioittunut (väärä pituus)",  // fi
        u"il file è danneggiato (lunghezza errata)",  // it
        u"le fichier est endommagé (longueur incorrecte)",  // fr
        u"a fájl sérült (hibás hossz)",  // hu
        u"datoteka je poškodovana (napačna dolžina)",  // sl
        u"soubor je poškozen (chybná délka)",  // cs
        u"ファイルが破損しています(長さが不正)",  // ja
        u"failas sugadintas (netinkamas ilgis)",  // lt
        u"plik jest uszkodzony (zła długość)",  // pl
        u"dosya bozuk (yanlış uzunluk)",  // tr
        u"файл пошкоджено (неправильна довжина)",  // uk
        u"файл повреждён (неверная длина)",  // ru
    }},
    {MessagePattern::ReadNoLineEnd, {
        u"文件已损坏（记录缺少行尾）",  // zh
        u"the file is damaged (a record lacks its line end)",  // en
        u"die Datei ist beschädigt (einem Datensatz fehlt das Zeilenende)",  // de
        u"tiedosto on vioittunut (tietueelta puuttuu rivinvaihto)",  // fi
        u"il file è danneggiato (a un record manca il fine riga)",  // it
        u"le fichier est endommagé (il manque une fin de ligne à un enregistrement)",  // fr
        u"a fájl sérült (egy rekordból hiányzik a sorvég)",  // hu
        u"datoteka je poškodovana (zapisu manjka konec vrstice)",  // sl
        u"soubor je poškozen (záznamu chybí konec řádku)",  // cs
        u"ファイルが破損しています(レコードに改行がありません)",  // ja
        u"failas sugadintas (įrašui trūksta eilutės pabaigos)",  // lt
        u"plik jest uszkodzony (w rekordzie brak końca wiersza)",  // pl
        u"dosya bozuk (bir kaydın satır sonu eksik)",  // tr
        u"файл пошкоджено (у записі бракує кінця рядка)",  // uk
        u"файл повреждён (в записи нет конца строки)",  // ru
    }},
    {MessagePattern::ReadCheckMismatch, {
        u"文件已损坏（校验值不符）",  // zh
        u"the file is damaged (its check value does not match)",  // en
        u"die Datei ist beschädigt (ihr Prüfwert stimmt nicht)",  // de
        u"tiedosto on vioittunut (tarkistusarvo ei täsmää)",  // fi
        u"il file è danneggiato (il valore di controllo non corrisponde)",  // it
        u"le fichier est endommagé (sa valeur de contrôle ne correspond pas)",  // fr
        u"a fájl sérült (az ellenőrző érték nem egyezik)",  // hu
        u"datoteka je poškodovana (kontrolna vrednost se ne ujema)",  // sl
        u"soubor je poškozen (kontrolní hodnota nesouhlasí)",  // cs
        u"ファイルが破損しています(チェック値が一致しません)",  // ja
        u"failas sugadintas (kontrolinė reikšmė nesutampa)",  // lt
        u"plik jest uszkodzony (wartość kontrolna się nie zgadza)",  // pl
        u"dosya bozuk (denetim değeri uyuşmuyor)",  // tr
        u"файл пошкоджено (контрольне значення не збігається)",  // uk
        u"файл повреждён (контрольное значение не совпадает)",  // ru
    }},
    {MessagePattern::ReadForeignFile, {
        u"该文件是为其他相机型号生成的",  // zh
        u"the file was written for another camera model",  // en
        u"die Datei wurde für ein anderes Kameramodell geschrieben",  // de
        u"tiedosto on kirjoitettu toiselle kameramallille",  // fi
        u"il file è stato scritto per un altro modello di fotocamera",  // it
        u"le fichier a été écrit pour un autre modèle de caméra",  // fr
        u"a fájl egy másik kameramodellhez készült",  // hu
        u"datoteka je bila zapisana za drug model kamere",  // sl
        u"soubor byl zapsán pro jiný model fotopasti",  // cs
        u"ファイルは別のカメラ機種用に書き込まれました",  // ja
        u"failas įrašytas kitam kameros modeliui",  // lt
        u"plik zapisano dla innego modelu kamery",  // pl
        u"dosya başka bir kamera modeli için yazılmış",  // tr
        u"файл записано для іншої моделі камери",  // uk
        u"файл записан для другой модели камеры",  // ru
    }},
    {MessagePattern::ReadFactoryRecord, {
        u"该文件是出厂设置文件，不含任何设置",  // zh
        u"the file holds the factory settings record, which carries no settings",  // en
        u"die Datei enthält den Werkseinstellungs-Datensatz, der keine Einstellungen trägt",  // de
        u"tiedostossa on tehdasasetustietue, jossa ei ole asetuksia",  // fi
        u"il file contiene il record delle impostazioni di fabbrica, che non porta impostazioni",  // it
        u"le fichier contient l'enregistrement des réglages d'usine, qui ne porte aucun réglage",  // fr
        u"a fájl a gyári beállítások rekordját tartalmazza, amelyben nincs beállítás",  // hu
        u"datoteka vsebuje zapis tovarniških nastavitev, ki ne nosi nastavitev",  // sl
        u"soubor obsahuje záznam továrního nastavení, který nenese žádná nastavení",  // cs
        u"ファイルには工場出荷時設定のレコードがあり、設定は含まれていません",  // ja
        u"faile yra gamyklinių nustatymų įrašas, kuriame nėra nustatymų",  // lt
        u"plik zawiera rekord ustawień fabrycznych, który nie niesie ustawień",  // pl
        u"dosya, ayar içermeyen fabrika ayarları kaydını tutuyor",  // tr
        u"файл містить запис заводських налаштувань, у якому немає налаштувань",  // uk
        u"файл содержит запись заводских настроек, в которой нет настроек",  // ru
    }},
    {MessagePattern::ReadRuleBreak, {  // a messaging file holding a value its editor does not make
        u"该文件由其他程序或为其他相机型号生成：{rule}",  // zh
        u"the file was written by another program or for another camera model: {rule}",  // en
        u"die Datei wurde von einem anderen Programm oder für ein anderes Kameramodell geschrieben: {rule}",  // de
        u"tiedoston on kirjoittanut toinen ohjelma tai se on toiselle kameramallille: {rule}",  // fi
        u"il file è stato scritto da un altro programma o per un altro modello di fotocamera: {rule}",  // it
        u"le fichier a été écrit par un autre programme ou pour un autre modèle de caméra : {rule}",  // fr
        u"a fájlt egy másik program írta, vagy egy másik kameramodellhez készült: {rule}",  // hu
        u"datoteko je zapisal drug program ali je za drug model kamere: {rule}",  // sl
        u"soubor zapsal jiný program nebo je pro jiný model fotopasti: {rule}",  // cs
        u"ファイルは別のプログラムまたは別のカメラ機種用に書き込まれました: {rule}",  // ja
        u"failą įrašė kita programa arba jis skirtas kitam kameros modeliui: {rule}",  // lt
        u"plik zapisał inny program lub jest dla innego modelu kamery: {rule}",  // pl
        u"dosya başka bir program tarafından ya da başka bir kamera modeli için yazılmış: {rule}",  // tr
        u"файл записала інша програма або він для іншої моделі камери: {rule}",  // uk
        u"файл записан другой программой или для другой модели камеры: {rule}",  // ru
    }},
    {MessagePattern::ReadForeignValue, {  // a menu.dat holding a value the camera editor does not allow
        u"该文件不是本编辑器生成的（其中的“{value}”是本编辑器不允许的值）",  // zh
        u"the file was not written by this editor (it holds \"{value}\", which the editor does not allow)",  // en
        u"die Datei wurde nicht von diesem Editor geschrieben (sie enthält „{value}“, was der Editor nicht zulässt)",  // de
        u"tiedostoa ei ole kirjoittanut tämä editori (siinä on \"{value}\", jota editori ei salli)",  // fi
        u"il file non è stato scritto da questo editor (contiene \"{value}\", che l'editor non consente)",  // it
        u"le fichier n'a pas été écrit par cet éditeur (il contient « {value} », que l'éditeur n'autorise pas)",  // fr
        u"a fájlt nem ez a szerkesztő írta (tartalmazza ezt: „{value}”, amit a szerkesztő nem enged)",  // hu
        u"datoteke ni zapisal ta urejevalnik (vsebuje »{value}«, česar urejevalnik ne dovoli)",  // sl
        u"soubor nezapsal tento editor (obsahuje „{value}“, což editor nepovoluje)",  // cs
        u"ファイルはこのエディターで書き込まれていません(エディターが許可しない「{value}」が含まれています)",  // ja
        u"failo neįrašė šis redaktorius (jame yra „{value}“, ko redaktorius neleidžia)",  // lt
        u"pliku nie zapisał ten edytor (zawiera „{value}”, czego edytor nie dopuszcza)",  // pl
        u"dosya bu düzenleyici tarafından yazılmamış (düzenleyicinin izin vermediği \"{value}\" değerini içeriyor)",  // tr
        u"файл записано не цим редактором (він містить «{value}», чого редактор не дозволяє)",  // uk
        u"файл записан не этим редактором (он содержит «{value}», чего редактор не допускает)",  // ru
    }},
    {MessagePattern::ReadDone, {
        u"已读取设置：{path}",  // zh
        u"The settings were read from {path}.",  // en
        u"Die Einstellungen wurden aus {path} gelesen.",  // de
        u"Asetukset luettiin tiedostosta {path}.",  // fi
        u"Le impostazioni sono state lette da {path}.",  // it
        u"Les réglages ont été lus depuis {path}.",  // fr
        u"A beállítások beolvasva innen: {path}.",  // hu
        u"Nastavitve so bile prebrane iz {path}.",  // sl
        u"Nastavení byla načtena z {path}.",  // cs
        u"{path} から設定を読み込みました。",  // ja
        u"Nustatymai nuskaityti iš {path}.",  // lt
        u"Ustawienia wczytano z {path}.",  // pl
        u"Ayarlar {path} dosyasından okundu.",  // tr
        u"Налаштування прочитано з {path}.",  // uk
        u"Настройки прочитаны из {path}.",  // ru
    }},
    {MessagePattern::NotInFile, {  // added to ReadDone: the settings the file does not carry
        u"\n文件中没有，保持当前显示：{names}。",  // zh
        u"\nNot in the file, kept as shown: {names}.",  // en
        u"\nNicht in der Datei, wie angezeigt beibehalten: {names}.",  // de
        u"\nEi tiedostossa, pidetty näytetyn mukaisina: {names}.",  // fi
        u"\nNon presenti nel file, mantenuti come mostrati: {names}.",  // it
        u"\nAbsents du fichier, conservés tels qu'affichés : {names}.",  // fr
        u"\nNincs a fájlban, a látható érték marad: {names}.",  // hu
        u"\nNi v datoteki, ostane kot prikazano: {names}.",  // sl
        u"\nNení v souboru, ponecháno jak zobrazeno: {names}.",  // cs
        u"\nファイルにないため表示のまま: {names}。",  // ja
        u"\nFaile nėra, paliekama kaip rodoma: {names}.",  // lt
        u"\nBrak w pliku, pozostawiono jak pokazano: {names}.",  // pl
        u"\nDosyada yok, gösterildiği gibi bırakıldı: {names}.",  // tr
        u"\nНемає у файлі, залишено як показано: {names}.",  // uk
        u"\nНет в файле, оставлено как показано: {names}.",  // ru
    }},
    {MessagePattern::ListSeparator, {  // between the names of NotInFile
        u"、",  // zh
        u", ",  // en
        u", ",  // de
        u", ",  // fi
        u", ",  // it
        u", ",  // fr
        u", ",  // hu
        u", ",  // sl
        u", ",  // cs
        u"、",  // ja
        u", ",  // lt
        u", ",  // pl
        u", ",  // tr
        u", ",  // uk
        u", ",  // ru
    }},
    {MessagePattern::Or, {  // between the fields that unlock a value
        u" 或 ",  // zh
        u" or ",  // en
        u" oder ",  // de
        u" tai ",  // fi
        u" o ",  // it
        u" ou ",  // fr
        u" vagy ",  // hu
        u" ali ",  // sl
        u" nebo ",  // cs
        u" または ",  // ja
        u" arba ",  // lt
        u" lub ",  // pl
        u" veya ",  // tr
        u" або ",  // uk
        u" или ",  // ru
    }},
    {MessagePattern::Parenthesised, {  // the system's reason after a file
        u"（{text}）",  // zh
        u" ({text})",  // en
        u" ({text})",  // de
        u" ({text})",  // fi
        u" ({text})",  // it
        u" ({text})",  // fr
        u" ({text})",  // hu
        u" ({text})",  // sl
        u" ({text})",  // cs
        u"（{text}）",  // ja
        u" ({text})",  // lt
        u" ({text})",  // pl
        u" ({text})",  // tr
        u" ({text})",  // uk
        u" ({text})",  // ru
    }},
    {MessagePattern::Quoted, {  // a text value of a rule break
        u"“{text}”",  // zh
        u"\"{text}\"",  // en
        u"„{text}“",  // de
        u"\"{text}\"",  // fi
        u"\"{text}\"",  // it
        u"« {text} »",  // fr
        u"„{text}”",  // hu
        u"»{text}«",  // sl
        u"„{text}“",  // cs
        u"「{text}」",  // ja
        u"„{text}“",  // lt
        u"„{text}”",  // pl
        u"\"{text}\"",  // tr
        u"«{text}»",  // uk
        u"«{text}»",  // ru
    }},
    {MessagePattern::Range, {  // "Please enter an integer between %d and %d!"
        u"请输入一个介于{min}和{max}之间的值!",  // zh
        u"Please enter an integer between {min} and {max}!",  // en
        u"Bitte geben Sie eine ganze Zahl zwischen {min} und {max} ein!",  // de
        u"Syötä kokonaisluku väliltä {min}–{max}!",  // fi
        u"Inserire un numero intero tra {min} e {max}!",  // it
        u"Veuillez saisir un nombre entier entre {min} et {max} !",  // fr
        u"Adjon meg egy egész számot {min} és {max} között!",  // hu
        u"Vnesite celo število med {min} in {max}!",  // sl
        u"Zadejte celé číslo mezi {min} a {max}!",  // cs
        u"{min} から {max} までの整数を入力してください!",  // ja
        u"Įveskite sveikąjį skaičių nuo {min} iki {max}!",  // lt
        u"Wpisz liczbę całkowitą od {min} do {max}!",  // pl
        u"Lütfen {min} ile {max} arasında bir tam sayı girin!",  // tr
        u"Введіть ціле число від {min} до {max}!",  // uk
        u"Введите целое число от {min} до {max}!",  // ru
    }},
    {MessagePattern::DigitLimit, {  // "The max allowable number of digits phone %d!"
        u"最大允许手机号码位数 {digits}!",  // zh
        u"The max allowable number of digits phone {digits}!",  // en
        u"Die Telefonnummer darf höchstens {digits} Ziffern haben!",  // de
        u"Puhelinnumerossa saa olla enintään {digits} numeroa!",  // fi
        u"Il numero di telefono può avere al massimo {digits} cifre!",  // it
        u"Le numéro de téléphone peut avoir au plus {digits} chiffres !",  // fr
        u"A telefonszám legfeljebb {digits} számjegyből állhat!",  // hu
        u"Telefonska številka ima lahko največ {digits} števk!",  // sl
        u"Telefonní číslo smí mít nejvýše {digits} číslic!",  // cs
        u"電話番号は最大 {digits} 桁です!",  // ja
        u"Telefono numeris gali turėti daugiausia {digits} skaitmenų!",  // lt
        u"Numer telefonu może mieć najwyżej {digits} cyfr!",  // pl
        u"Telefon numarası en fazla {digits} haneli olabilir!",  // tr
        u"Номер телефону може мати не більше {digits} цифр!",  // uk
        u"Номер телефона может содержать не более {digits} цифр!",  // ru
    }},
    {MessagePattern::FileError, {  // the system's reason follows in parentheses
        u"文件操作失败：{path}",  // zh
        u"File operation failed: {path}",  // en
        u"Dateivorgang fehlgeschlagen: {path}",  // de
        u"Tiedostotoiminto epäonnistui: {path}",  // fi
        u"Operazione sul file non riuscita: {path}",  // it
        u"L'opération sur le fichier a échoué : {path}",  // fr
        u"A fájlművelet sikertelen: {path}",  // hu
        u"Operacija z datoteko ni uspela: {path}",  // sl
        u"Operace se souborem selhala: {path}",  // cs
        u"ファイル操作に失敗しました: {path}",  // ja
        u"Failo operacija nepavyko: {path}",  // lt
        u"Operacja na pliku nie powiodła się: {path}",  // pl
        u"Dosya işlemi başarısız: {path}",  // tr
        u"Не вдалася операція з файлом: {path}",  // uk
        u"Ошибка операции с файлом: {path}",  // ru
    }},
    {MessagePattern::RelativeFolder, {
        u"输出文件夹“{folder}”不是完整路径。请选择文件夹或输入其完整路径。",  // zh
        u"The output folder \"{folder}\" is not a full path. Please choose a folder or type its full path.",  // en
        u"Der Ausgabeordner „{folder}“ ist kein vollständiger Pfad. Bitte wählen Sie einen Ordner oder geben Sie seinen vollständigen Pfad ein.",  // de
        u"Kohdekansio \"{folder}\" ei ole koko polku. Valitse kansio tai kirjoita sen koko polku.",  // fi
        u"La cartella di destinazione \"{folder}\" non è un percorso completo. Scegliere una cartella o digitarne il percorso completo.",  // it
        u"Le dossier de destination « {folder} » n'est pas un chemin complet. Veuillez choisir un dossier ou saisir son chemin complet.",  // fr
        u"A(z) „{folder}” kimeneti mappa nem teljes elérési út. Válasszon mappát, vagy írja be a teljes elérési útját.",  // hu
        u"Izhodna mapa »{folder}« ni celotna pot. Izberite mapo ali vnesite njeno celotno pot.",  // sl
        u"Výstupní složka „{folder}“ není úplná cesta. Vyberte složku nebo zadejte její úplnou cestu.",  // cs
        u"出力フォルダ「{folder}」は完全なパスではありません。フォルダを選択するか、完全なパスを入力してください。",  // ja
        u"Išvesties aplankas „{folder}“ nėra visas kelias. Pasirinkite aplanką arba įveskite visą jo kelią.",  // lt
        u"Folder docelowy „{folder}” nie jest pełną ścieżką. Wybierz folder lub wpisz jego pełną ścieżkę.",  // pl
        u"\"{folder}\" çıktı klasörü tam yol değil. Lütfen bir klasör seçin veya tam yolunu yazın.",  // tr
        u"Папка для збереження «{folder}» не є повним шляхом. Виберіть папку або введіть її повний шлях.",  // uk
        u"Папка для сохранения «{folder}» не является полным путём. Выберите папку или введите её полный путь.",  // ru
    }},
    {MessagePattern::ImpossibleClock, {  // a typed clock value that no calendar has; {field} is one of the Clock* below
        u"设置时间：{field} {value} 超出 {min}..{max} 的范围，未生成文件。",  // zh
        u"Set Clock: the {field} {value} is outside {min}..{max}. No file was written.",  // en
        u"Uhr stellen: {field} {value} liegt außerhalb von {min}..{max}. Es wurde keine Datei geschrieben.",  // de
        u"aseta aika: {field} {value} on välin {min}..{max} ulkopuolella. Tiedostoa ei kirjoitettu.",  // fi
        u"Imposta ora: {field} {value} è fuori da {min}..{max}. Nessun file è stato scritto.",  // it
        u"Reglage heure : {field} {value} est hors de {min}..{max}. Aucun fichier n'a été écrit.",  // fr
        u"Ora beallitasa: {field} {value} kívül esik a {min}..{max} tartományon. Nem készült fájl.",  // hu
        u"Nastavi uro: {field} {value} je zunaj {min}..{max}. Nobena datoteka ni bila zapisana.",  // sl
        u"Nastavit cas: {field} {value} je mimo {min}..{max}. Žádný soubor nebyl zapsán.",  // cs
        u"時刻設定: {field} {value} は {min}..{max} の範囲外です。ファイルは書き込まれていません。",  // ja
        u"Nustatyti laika: {field} {value} nepatenka į {min}..{max}. Failas neįrašytas.",  // lt
        u"Ustaw zegar: {field} {value} jest poza zakresem {min}..{max}. Nie zapisano pliku.",  // pl
        u"saati ayarla: {field} {value}, {min}..{max} aralığının dışında. Dosya yazılmadı.",  // tr
        u"Встановити час: {field} {value} поза межами {min}..{max}. Файл не записано.",  // uk
        u"Установка часов: {field} {value} вне диапазона {min}..{max}. Файл не записан.",  // ru
    }},
    {MessagePattern::ClockMonth, {
        u"月份",  // zh
        u"month",  // en
        u"Monat",  // de
        u"kuukausi",  // fi
        u"il mese",  // it
        u"le mois",  // fr
        u"a hónap",  // hu
        u"mesec",  // sl
        u"měsíc",  // cs
        u"月",  // ja
        u"mėnuo",  // lt
        u"miesiąc",  // pl
        u"ay",  // tr
        u"місяць",  // uk
        u"месяц",  // ru
    }},
    {MessagePattern::ClockDay, {
        u"日期",  // zh
        u"day",  // en
        u"Tag",  // de
        u"päivä",  // fi
        u"il giorno",  // it
        u"le jour",  // fr
        u"a nap",  // hu
        u"dan",  // sl
        u"den",  // cs
        u"日",  // ja
        u"diena",  // lt
        u"dzień",  // pl
        u"gün",  // tr
        u"день",  // uk
        u"день",  // ru
    }},
    {MessagePattern::ClockHour, {
        u"小时",  // zh
        u"hour",  // en
        u"Stunde",  // de
        u"tunti",  // fi
        u"l'ora",  // it
        u"l'heure",  // fr
        u"az óra",  // hu
        u"ura",  // sl
        u"hodina",  // cs
        u"時",  // ja
        u"valanda",  // lt
        u"godzina",  // pl
        u"saat",  // tr
        u"година",  // uk
        u"час",  // ru
    }},
    {MessagePattern::ClockMinute, {
        u"分钟",  // zh
        u"minute",  // en
        u"Minute",  // de
        u"minuutti",  // fi
        u"il minuto",  // it
        u"la minute",  // fr
        u"a perc",  // hu
        u"minuta",  // sl
        u"minuta",  // cs
        u"分",  // ja
        u"minutė",  // lt
        u"minuta",  // pl
        u"dakika",  // tr
        u"хвилина",  // uk
        u"минута",  // ru
    }},
    {MessagePattern::ClockSecond, {
        u"秒",  // zh
        u"second",  // en
        u"Sekunde",  // de
        u"sekunti",  // fi
        u"il secondo",  // it
        u"la seconde",  // fr
        u"a másodperc",  // hu
        u"sekunda",  // sl
        u"sekunda",  // cs
        u"秒",  // ja
        u"sekundė",  // lt
        u"sekunda",  // pl
        u"saniye",  // tr
        u"секунда",  // uk
        u"секунда",  // ru
    }},
    {MessagePattern::UnusableAddend, {  // a configuration value that cannot be used; {default} is used instead
        u"配置值 {name} = “{value}”（保存在 {location}）不是 0..65535 之间的十进制数或 0x 十六进制数；使用内置值 {default}。",  // zh
        u"The configuration value {name} = \"{value}\" (stored in {location}) is not a decimal or 0x hexadecimal number 0..65535; the built-in value {default} is used.",  // en
        u"Der Konfigurationswert {name} = „{value}“ (gespeichert in {location}) ist keine Dezimalzahl oder 0x-Hexadezimalzahl 0..65535; der eingebaute Wert {default} wird verwendet.",  // de
        u"Asetusarvo {name} = \"{value}\" (tallennettu kohteeseen {location}) ei ole desimaaliluku tai 0x-heksadesimaaliluku 0..65535; käytetään sisäistä arvoa {default}.",  // fi
        u"Il valore di configurazione {name} = \"{value}\" (memorizzato in {location}) non è un numero decimale o esadecimale 0x 0..65535; si usa il valore predefinito {default}.",  // it
        u"La valeur de configuration {name} = « {value} » (enregistrée dans {location}) n'est pas un nombre décimal ou hexadécimal 0x de 0..65535 ; la valeur intégrée {default} est utilisée.",  // fr
        u"A(z) {name} = „{value}” konfigurációs érték ({location} helyen tárolva) nem 0..65535 közötti decimális vagy 0x hexadecimális szám; a beépített {default} érték lesz használva.",  // hu
        u"Konfiguracijska vrednost {name} = »{value}« (shranjena v {location}) ni desetiško ali 0x šestnajstiško število 0..65535; uporabi se vgrajena vrednost {default}.",  // sl
        u"Konfigurační hodnota {name} = „{value}“ (uložená v {location}) není desítkové ani 0x šestnáctkové číslo 0..65535; použije se vestavěná hodnota {default}.",  // cs
        u"設定値 {name} = 「{value}」({location} に保存)は 0..65535 の十進数または 0x 十六進数ではありません。内蔵値 {default} を使用します。",  // ja
        u"Konfigūracijos reikšmė {name} = „{value}“ (saugoma {location}) nėra dešimtainis arba 0x šešioliktainis skaičius 0..65535; naudojama įtaisyta reikšmė {default}.",  // lt
        u"Wartość konfiguracji {name} = „{value}” (zapisana w {location}) nie jest liczbą dziesiętną ani szesnastkową 0x z zakresu 0..65535; użyto wbudowanej wartości {default}.",  // pl
        u"{name} = \"{value}\" yapılandırma değeri ({location} içinde saklı) 0..65535 arasında ondalık veya 0x onaltılık bir sayı değil; yerleşik {default} değeri kullanılıyor.",  // tr
        u"Значення конфігурації {name} = «{value}» (збережене в {location}) не є десятковим або 0x шістнадцятковим числом 0..65535; використано вбудоване значення {default}.",  // uk
        u"Значение конфигурации {name} = «{value}» (хранится в {location}) не является десятичным или 0x шестнадцатеричным числом 0..65535; используется встроенное значение {default}.",  // ru
    }},
    {MessagePattern::EqualAddends, {  // the two addends give the same value; the built-in ones are used instead
        u"配置值 {mmsName} 与 {smtpName}（保存在 {location}）都是 {value}，但二者必须不同；使用内置值 {mmsDefault} 和 {smtpDefault}。",  // zh
        u"The configuration values {mmsName} and {smtpName} (stored in {location}) are both {value}, but they must differ; the built-in values {mmsDefault} and {smtpDefault} are used.",  // en
        u"Die Konfigurationswerte {mmsName} und {smtpName} (gespeichert in {location}) sind beide {value}, müssen aber verschieden sein; die eingebauten Werte {mmsDefault} und {smtpDefault} werden verwendet.",  // de
        u"Asetusarvot {mmsName} ja {smtpName} (tallennettu kohteeseen {location}) ovat molemmat {value}, mutta niiden on oltava erit; käytetään sisäisiä arvoja {mmsDefault} ja {smtpDefault}.",  // fi
        u"I valori di configurazione {mmsName} e {smtpName} (memorizzati in {location}) sono entrambi {value}, ma devono essere diversi; si usano i valori predefiniti {mmsDefault} e {smtpDefault}.",  // it
        u"Les valeurs de configuration {mmsName} et {smtpName} (enregistrées dans {location}) valent toutes deux {value}, mais elles doivent différer ; les valeurs intégrées {mmsDefault} et {smtpDefault} sont utilisées.",  // fr
        u"A(z) {mmsName} és {smtpName} konfigurációs értékek ({location} helyen tárolva) egyaránt {value}, de különbözniük kell; a beépített {mmsDefault} és {smtpDefault} értékek lesznek használva.",  // hu
        u"Konfiguracijski vrednosti {mmsName} in {smtpName} (shranjeni v {location}) sta obe {value}, a morata biti različni; uporabita se vgrajeni vrednosti {mmsDefault} in {smtpDefault}.",  // sl
        u"Konfigurační hodnoty {mmsName} a {smtpName} (uložené v {location}) jsou obě {value}, ale musí se lišit; použijí se vestavěné hodnoty {mmsDefault} a {smtpDefault}.",  // cs
        u"設定値 {mmsName} と {smtpName}({location} に保存)はどちらも {value} ですが、異なる必要があります。内蔵値 {mmsDefault} と {smtpDefault} を使用します。",  // ja
        u"Konfigūracijos reikšmės {mmsName} ir {smtpName} (saugomos {location}) abi yra {value}, bet turi skirtis; naudojamos įtaisytos reikšmės {mmsDefault} ir {smtpDefault}.",  // lt
        u"Wartości konfiguracji {mmsName} i {smtpName} (zapisane w {location}) są obie równe {value}, a muszą się różnić; użyto wbudowanych wartości {mmsDefault} i {smtpDefault}.",  // pl
        u"{mmsName} ve {smtpName} yapılandırma değerleri ({location} içinde saklı) ikisi de {value}, ancak farklı olmaları gerekir; yerleşik {mmsDefault} ve {smtpDefault} değerleri kullanılıyor.",  // tr
        u"Значення конфігурації {mmsName} і {smtpName} (збережені в {location}) обидва дорівнюють {value}, але мають відрізнятися; використано вбудовані значення {mmsDefault} і {smtpDefault}.",  // uk
        u"Значения конфигурации {mmsName} и {smtpName} (хранятся в {location}) оба равны {value}, но должны различаться; используются встроенные значения {mmsDefault} и {smtpDefault}.",  // ru
    }},
    {MessagePattern::UnstorableText, {  // a typed text holding a character the file's code page cannot store
        u"{field}包含无法保存到相机文件中的字符：{character}",  // zh
        u"{field} contains a character that cannot be stored in the camera file: {character}",  // en
        u"{field} enthält ein Zeichen, das in der Kameradatei nicht gespeichert werden kann: {character}",  // de
        u"{field} sisältää merkin, jota ei voi tallentaa kameratiedostoon: {character}",  // fi
        u"{field} contiene un carattere che non può essere salvato nel file della fotocamera: {character}",  // it
        u"{field} contient un caractère qui ne peut pas être enregistré dans le fichier de la caméra : {character}",  // fr
        u"{field}: olyan karaktert tartalmaz, amely nem tárolható a kamerafájlban: {character}",  // hu
        u"{field} vsebuje znak, ki ga ni mogoče shraniti v datoteko kamere: {character}",  // sl
        u"{field} obsahuje znak, který nelze uložit do souboru fotopasti: {character}",  // cs
        u"{field} にカメラファイルに保存できない文字が含まれています: {character}",  // ja
        u"{field} yra simbolis, kurio negalima įrašyti į kameros failą: {character}",  // lt
        u"{field} zawiera znak, którego nie można zapisać w pliku kamery: {character}",  // pl
        u"{field} kamera dosyasına kaydedilemeyen bir karakter içeriyor: {character}",  // tr
        u"{field} містить символ, який неможливо зберегти у файлі камери: {character}",  // uk
        u"{field} содержит символ, который невозможно сохранить в файле камеры: {character}",  // ru
    }},
    {MessagePattern::UnstorableCharacter, {  // a printable character with its code point
        u"“{character}”（{code}）",  // zh
        u"\"{character}\" ({code})",  // en
        u"„{character}“ ({code})",  // de
        u"\"{character}\" ({code})",  // fi
        u"\"{character}\" ({code})",  // it
        u"« {character} » ({code})",  // fr
        u"„{character}” ({code})",  // hu
        u"»{character}« ({code})",  // sl
        u"„{character}“ ({code})",  // cs
        u"「{character}」({code})",  // ja
        u"„{character}“ ({code})",  // lt
        u"„{character}” ({code})",  // pl
        u"\"{character}\" ({code})",  // tr
        u"«{character}» ({code})",  // uk
        u"«{character}» ({code})",  // ru
    }},
    {MessagePattern::RuleOutsideRange, {  // {subject}: the field and its value
        u"{subject} 超出 {min}..{max} 的范围",  // zh
        u"{subject} is outside {min}..{max}",  // en
        u"{subject} liegt außerhalb von {min}..{max}",  // de
        u"{subject} on välin {min}..{max} ulkopuolella",  // fi
        u"{subject} è fuori da {min}..{max}",  // it
        u"{subject} est hors de {min}..{max}",  // fr
        u"{subject} kívül esik a {min}..{max} tartományon",  // hu
        u"{subject} je zunaj {min}..{max}",  // sl
        u"{subject} je mimo {min}..{max}",  // cs
        u"{subject} は {min}..{max} の範囲外です",  // ja
        u"{subject} nepatenka į {min}..{max}",  // lt
        u"{subject} jest poza zakresem {min}..{max}",  // pl
        u"{subject}, {min}..{max} aralığının dışında",  // tr
        u"{subject} поза межами {min}..{max}",  // uk
        u"{subject} вне диапазона {min}..{max}",  // ru
    }},
    {MessagePattern::RuleNoSuchOption, {
        u"{subject} 不在其列表中（{min}..{max}）",  // zh
        u"{subject} is no entry of its list ({min}..{max})",  // en
        u"{subject} ist kein Eintrag seiner Liste ({min}..{max})",  // de
        u"{subject} ei ole luettelon kohta ({min}..{max})",  // fi
        u"{subject} non è una voce del suo elenco ({min}..{max})",  // it
        u"{subject} n'est pas une entrée de sa liste ({min}..{max})",  // fr
        u"{subject} nem szerepel a listájában ({min}..{max})",  // hu
        u"{subject} ni element svojega seznama ({min}..{max})",  // sl
        u"{subject} není položkou svého seznamu ({min}..{max})",  // cs
        u"{subject} は一覧にない値です({min}..{max})",  // ja
        u"{subject} nėra sąrašo elementas ({min}..{max})",  // lt
        u"{subject} nie jest pozycją swojej listy ({min}..{max})",  // pl
        u"{subject} listesinde bir öğe değil ({min}..{max})",  // tr
        u"{subject} не є пунктом свого списку ({min}..{max})",  // uk
        u"{subject} не является пунктом своего списка ({min}..{max})",  // ru
    }},
    {MessagePattern::RuleTooLong, {
        u"{subject} 有 {count} 个字符，超过 {max} 个",  // zh
        u"{subject} has {count} characters, more than {max}",  // en
        u"{subject} hat {count} Zeichen, mehr als {max}",  // de
        u"{subject} on {count} merkkiä, enemmän kuin {max}",  // fi
        u"{subject} ha {count} caratteri, più di {max}",  // it
        u"{subject} a {count} caractères, plus de {max}",  // fr
        u"{subject} {count} karakter, több mint {max}",  // hu
        u"{subject} ima {count} znakov, več kot {max}",  // sl
        u"{subject} má {count} znaků, více než {max}",  // cs
        u"{subject} は {count} 文字で、{max} 文字を超えています",  // ja
        u"{subject} turi {count} simbolių, daugiau nei {max}",  // lt
        u"{subject} ma {count} znaków, więcej niż {max}",  // pl
        u"{subject} {count} karakter, {max} sınırından fazla",  // tr
        u"{subject} має {count} символів, більше ніж {max}",  // uk
        u"{subject} содержит {count} символов, больше {max}",  // ru
    }},
    {MessagePattern::RuleLocked, {  // {fields}: the fields that unlock it, joined by Or
        u"{subject} 已设置，但 {fields} 不足 {min} 个字符",  // zh
        u"{subject} is set without {fields} of {min} or more characters",  // en
        u"{subject} ist gesetzt ohne {fields} mit {min} oder mehr Zeichen",  // de
        u"{subject} on asetettu ilman kenttää {fields}, jossa on vähintään {min} merkkiä",  // fi
        u"{subject} è impostato senza {fields} di {min} o più caratteri",  // it
        u"{subject} est défini sans {fields} de {min} caractères ou plus",  // fr
        u"{subject} be van állítva, de nincs legalább {min} karakteres {fields}",  // hu
        u"{subject} je nastavljen brez {fields} z {min} ali več znaki",  // sl
        u"{subject} je nastaveno bez {fields} o {min} nebo více znacích",  // cs
        u"{subject} は設定されていますが、{min} 文字以上の {fields} がありません",  // ja
        u"{subject} nustatytas be {fields} iš {min} ar daugiau simbolių",  // lt
        u"{subject} jest ustawione bez {fields} o długości {min} lub więcej znaków",  // pl
        u"{subject} ayarlı, ancak {min} veya daha fazla karakterli {fields} yok",  // tr
        u"{subject} задано без {fields} із {min} або більше символів",  // uk
        u"{subject} задано без {fields} из {min} или более символов",  // ru
    }},
    {MessagePattern::RuleRefused, {  // {message}: the refusal Generate shows
        u"{subject}：生成时被拒绝（“{message}”）",  // zh
        u"{subject}: Generate refuses it (\"{message}\")",  // en
        u"{subject}: Generieren lehnt es ab („{message}“)",  // de
        u"{subject}: luo hylkää sen (\"{message}\")",  // fi
        u"{subject}: Invio lo rifiuta (\"{message}\")",  // it
        u"{subject} : Creer le refuse (« {message} »)",  // fr
        u"{subject}: a Generálása elutasítja („{message}”)",  // hu
        u"{subject}: Ustvari ga zavrne (»{message}«)",  // sl
        u"{subject}: Generovat jej odmítá („{message}“)",  // cs
        u"{subject}: ファイル作成で拒否されます(「{message}」)",  // ja
        u"{subject}: Issaugoti jį atmeta („{message}“)",  // lt
        u"{subject}: Generuj to odrzuca („{message}”)",  // pl
        u"{subject}: oluştur bunu reddediyor (\"{message}\")",  // tr
        u"{subject}: Создать це відхиляє («{message}»)",  // uk
        u"{subject}: Создать это отклоняет («{message}»)",  // ru
    }},
    {MessagePattern::DisallowedValue, {  // camera Generate: a value the editor does not allow, taken in by a read
        u"“{value}”是本编辑器不允许的值，未生成文件。",  // zh
        u"\"{value}\" is a value the editor does not allow. No file was written.",  // en
        u"„{value}“ ist ein Wert, den der Editor nicht zulässt. Es wurde keine Datei geschrieben.",  // de
        u"\"{value}\" on arvo, jota editori ei salli. Tiedostoa ei kirjoitettu.",  // fi
        u"\"{value}\" è un valore che l'editor non consente. Nessun file è stato scritto.",  // it
        u"« {value} » est une valeur que l'éditeur n'autorise pas. Aucun fichier n'a été écrit.",  // fr
        u"A(z) „{value}” olyan érték, amelyet a szerkesztő nem enged. Nem készült fájl.",  // hu
        u"»{value}« je vrednost, ki je urejevalnik ne dovoli. Nobena datoteka ni bila zapisana.",  // sl
        u"„{value}“ je hodnota, kterou editor nepovoluje. Žádný soubor nebyl zapsán.",  // cs
        u"「{value}」はエディターが許可しない値です。ファイルは書き込まれていません。",  // ja
        u"„{value}“ yra reikšmė, kurios redaktorius neleidžia. Failas neįrašytas.",  // lt
        u"„{value}” to wartość, której edytor nie dopuszcza. Nie zapisano pliku.",  // pl
        u"\"{value}\" düzenleyicinin izin vermediği bir değer. Dosya yazılmadı.",  // tr
        u"«{value}» — значення, якого редактор не дозволяє. Файл не записано.",  // uk
        u"«{value}» — значение, которое редактор не допускает. Файл не записан.",  // ru
    }},
    {MessagePattern::FileCauseWriteProtected, {  // why a file failed, instead of the system's words: the card's lock switch or a read-only mount
        u"存储卡已写保护，或其文件系统为只读",  // zh
        u"the card is write-protected or its file system is read-only",  // en
        u"die Karte ist schreibgeschützt oder ihr Dateisystem nur lesbar",  // de
        u"kortti on kirjoitussuojattu tai sen tiedostojärjestelmä on vain luku -tilassa",  // fi
        u"la scheda è protetta da scrittura o il suo file system è di sola lettura",  // it
        u"la carte est protégée en écriture ou son système de fichiers est en lecture seule",  // fr
        u"a kártya írásvédett, vagy a fájlrendszere csak olvasható",  // hu
        u"kartica je zaščitena pred pisanjem ali pa je njen datotečni sistem samo za branje",  // sl
        u"karta je chráněna proti zápisu nebo je její souborový systém jen pro čtení",  // cs
        u"カードが書き込み禁止になっているか、ファイルシステムが読み取り専用です",  // ja
        u"kortelė apsaugota nuo rašymo arba jos failų sistema tik skaitoma",  // lt
        u"karta jest zabezpieczona przed zapisem lub jej system plików jest tylko do odczytu",  // pl
        u"kart yazmaya karşı korumalı veya dosya sistemi salt okunur",  // tr
        u"картку захищено від запису або її файлова система лише для читання",  // uk
        u"карта защищена от записи или её файловая система только для чтения",  // ru
    }},
    {MessagePattern::FileCauseFull, {
        u"存储卡或磁盘已没有剩余空间",  // zh
        u"no space is left on the card or disk",  // en
        u"auf der Karte bzw. dem Datenträger ist kein Platz mehr frei",  // de
        u"kortilla tai levyllä ei ole enää tilaa",  // fi
        u"non c'è più spazio sulla scheda o sul disco",  // it
        u"il ne reste plus d'espace sur la carte ou le disque",  // fr
        u"nincs több szabad hely a kártyán vagy a lemezen",  // hu
        u"na kartici ali disku ni več prostora",  // sl
        u"na kartě nebo disku už není volné místo",  // cs
        u"カードまたはディスクに空き容量がありません",  // ja
        u"kortelėje ar diske nebeliko vietos",  // lt
        u"na karcie lub dysku nie ma już miejsca",  // pl
        u"kartta veya diskte yer kalmadı",  // tr
        u"на картці чи диску не залишилося місця",  // uk
        u"на карте или диске не осталось места",  // ru
    }},
    {MessagePattern::FileCauseNoRights, {  // no rights, or a file marked read-only
        u"访问被拒绝",  // zh
        u"access is denied",  // en
        u"der Zugriff wird verweigert",  // de
        u"käyttö on estetty",  // fi
        u"accesso negato",  // it
        u"l'accès est refusé",  // fr
        u"a hozzáférés megtagadva",  // hu
        u"dostop je zavrnjen",  // sl
        u"přístup byl odepřen",  // cs
        u"アクセスが拒否されました",  // ja
        u"prieiga uždrausta",  // lt
        u"odmowa dostępu",  // pl
        u"erişim reddedildi",  // tr
        u"доступ заборонено",  // uk
        u"доступ запрещён",  // ru
    }},
    {MessagePattern::FileCauseNotFound, {
        u"文件夹或文件不存在",  // zh
        u"the folder or file does not exist",  // en
        u"der Ordner oder die Datei existiert nicht",  // de
        u"kansiota tai tiedostoa ei ole olemassa",  // fi
        u"la cartella o il file non esiste",  // it
        u"le dossier ou le fichier n'existe pas",  // fr
        u"a mappa vagy a fájl nem létezik",  // hu
        u"mapa ali datoteka ne obstaja",  // sl
        u"složka nebo soubor neexistuje",  // cs
        u"フォルダまたはファイルが存在しません",  // ja
        u"aplanko ar failo nėra",  // lt
        u"folder lub plik nie istnieje",  // pl
        u"klasör veya dosya yok",  // tr
        u"папки або файлу не існує",  // uk
        u"папка или файл не существует",  // ru
    }},
    {MessagePattern::FileAdviceWriteProtected, {  // what to do, under a file that could not be written
        u"请将存储卡侧面的锁定开关推离 LOCK 位置，重新插入存储卡后再试一次，或选择其他文件夹。",  // zh
        u"Slide the lock switch on the side of the card away from LOCK, insert the card again and try again, or choose another folder.",  // en
        u"Schieben Sie den Sperrschalter an der Seite der Karte weg von LOCK, stecken Sie die Karte erneut ein und versuchen Sie es noch einmal, oder wählen Sie einen anderen Ordner.",  // de
        u"Siirrä kortin kyljessä oleva lukituskytkin pois LOCK-asennosta, aseta kortti uudelleen ja yritä uudelleen, tai valitse toinen kansio.",  // fi
        u"Spostare l'interruttore di blocco sul lato della scheda lontano da LOCK, reinserire la scheda e riprovare, oppure scegliere un'altra cartella.",  // it
        u"Faites glisser le verrou sur le côté de la carte hors de la position LOCK, réinsérez la carte et réessayez, ou choisissez un autre dossier.",  // fr
        u"Tolja el a kártya oldalán lévő zárkapcsolót a LOCK állásból, helyezze be újra a kártyát, és próbálja újra, vagy válasszon másik mappát.",  // hu
        u"Potisnite stikalo za zaklepanje ob strani kartice stran od LOCK, znova vstavite kartico in poskusite znova ali izberite drugo mapo.",  // sl
        u"Posuňte zámek na boku karty z polohy LOCK, vložte kartu znovu a zkuste to znovu, nebo vyberte jinou složku.",  // cs
        u"カード側面のロックスイッチを LOCK から外し、カードを挿し直してもう一度試すか、別のフォルダを選択してください。",  // ja
        u"Pastumkite kortelės šone esantį užrakto jungiklį nuo LOCK, iš naujo įdėkite kortelę ir bandykite dar kartą arba pasirinkite kitą aplanką.",  // lt
        u"Przesuń przełącznik blokady z boku karty z pozycji LOCK, włóż kartę ponownie i spróbuj jeszcze raz albo wybierz inny folder.",  // pl
        u"Kartın yanındaki kilit anahtarını LOCK konumundan çekin, kartı yeniden takıp tekrar deneyin veya başka bir klasör seçin.",  // tr
        u"Пересуньте перемикач блокування збоку картки з положення LOCK, вставте картку знову й повторіть спробу або виберіть іншу папку.",  // uk
        u"Сдвиньте переключатель блокировки сбоку карты из положения LOCK, вставьте карту снова и повторите попытку или выберите другую папку.",  // ru
    }},
    {MessagePattern::FileAdviceFull, {
        u"请腾出存储卡空间（例如删除已复制的照片）后再试一次，或选择其他文件夹。",  // zh
        u"Make room on the card, for example by deleting pictures you have already copied, and try again, or choose another folder.",  // en
        u"Schaffen Sie Platz auf der Karte, zum Beispiel indem Sie bereits kopierte Bilder löschen, und versuchen Sie es noch einmal, oder wählen Sie einen anderen Ordner.",  // de
        u"Vapauta tilaa kortilta esimerkiksi poistamalla jo kopioidut kuvat ja yritä uudelleen, tai valitse toinen kansio.",  // fi
        u"Liberare spazio sulla scheda, ad esempio eliminando le foto già copiate, e riprovare, oppure scegliere un'altra cartella.",  // it
        u"Libérez de la place sur la carte, par exemple en supprimant les photos déjà copiées, puis réessayez, ou choisissez un autre dossier.",  // fr
        u"Szabadítson fel helyet a kártyán, például a már átmásolt képek törlésével, és próbálja újra, vagy válasszon másik mappát.",  // hu
        u"Sprostite prostor na kartici, na primer tako, da izbrišete že kopirane slike, in poskusite znova ali izberite drugo mapo.",  // sl
        u"Uvolněte místo na kartě, například smazáním již zkopírovaných snímků, a zkuste to znovu, nebo vyberte jinou složku.",  // cs
        u"すでにコピーした写真を削除するなどしてカードの空き容量を増やしてからもう一度試すか、別のフォルダを選択してください。",  // ja
        u"Atlaisvinkite vietos kortelėje, pavyzdžiui, ištrindami jau nukopijuotas nuotraukas, ir bandykite dar kartą arba pasirinkite kitą aplanką.",  // lt
        u"Zwolnij miejsce na karcie, na przykład usuwając już skopiowane zdjęcia, i spróbuj ponownie albo wybierz inny folder.",  // pl
        u"Örneğin önceden kopyaladığınız fotoğrafları silerek kartta yer açın ve tekrar deneyin veya başka bir klasör seçin.",  // tr
        u"Звільніть місце на картці, наприклад видаліть уже скопійовані знімки, і повторіть спробу або виберіть іншу папку.",  // uk
        u"Освободите место на карте, например удалив уже скопированные снимки, и повторите попытку или выберите другую папку.",  // ru
    }},
    {MessagePattern::FileAdviceNoRights, {
        u"请选择您有写入权限的文件夹。标记为只读的文件不会被替换：请先取消该标记。",  // zh
        u"Choose a folder you may write to. A file marked read-only is not replaced: remove the mark first.",  // en
        u"Wählen Sie einen Ordner, in den Sie schreiben dürfen. Eine schreibgeschützte Datei wird nicht ersetzt: Heben Sie den Schreibschutz zuerst auf.",  // de
        u"Valitse kansio, johon sinulla on kirjoitusoikeus. Vain luku -merkittyä tiedostoa ei korvata: poista merkintä ensin.",  // fi
        u"Scegliere una cartella in cui si ha il permesso di scrivere. Un file contrassegnato come di sola lettura non viene sostituito: rimuovere prima il contrassegno.",  // it
        u"Choisissez un dossier dans lequel vous pouvez écrire. Un fichier marqué en lecture seule n'est pas remplacé : retirez d'abord cette marque.",  // fr
        u"Válasszon olyan mappát, amelybe írhat. Az írásvédettként megjelölt fájl nem lesz lecserélve: előbb szüntesse meg a jelölést.",  // hu
        u"Izberite mapo, v katero smete pisati. Datoteka, označena samo za branje, se ne zamenja: najprej odstranite oznako.",  // sl
        u"Vyberte složku, do které smíte zapisovat. Soubor označený jen pro čtení se nenahrazuje: nejprve označení zrušte.",  // cs
        u"書き込みが許可されているフォルダを選択してください。読み取り専用のファイルは置き換えられません。先にその設定を解除してください。",  // ja
        u"Pasirinkite aplanką, į kurį galite rašyti. Tik skaitomu pažymėtas failas nepakeičiamas: pirmiausia pašalinkite žymą.",  // lt
        u"Wybierz folder, do którego możesz zapisywać. Plik oznaczony jako tylko do odczytu nie jest zastępowany: najpierw usuń to oznaczenie.",  // pl
        u"Yazma izniniz olan bir klasör seçin. Salt okunur olarak işaretlenmiş bir dosya değiştirilmez: önce işareti kaldırın.",  // tr
        u"Виберіть папку, до якої маєте право запису. Файл, позначений лише для читання, не замінюється: спершу зніміть позначку.",  // uk
        u"Выберите папку, в которую у вас есть право записи. Файл, помеченный только для чтения, не заменяется: сначала снимите отметку.",  // ru
    }},
    {MessagePattern::FileAdviceNotFound, {
        u"请选择一个已存在的文件夹；如果它在存储卡上，请检查存储卡是否已插入。",  // zh
        u"Choose an existing folder; if it is on the card, check that the card is inserted.",  // en
        u"Wählen Sie einen vorhandenen Ordner; liegt er auf der Karte, prüfen Sie, ob die Karte eingesteckt ist.",  // de
        u"Valitse olemassa oleva kansio; jos se on kortilla, tarkista, että kortti on paikallaan.",  // fi
        u"Scegliere una cartella esistente; se si trova sulla scheda, verificare che la scheda sia inserita.",  // it
        u"Choisissez un dossier existant ; s'il se trouve sur la carte, vérifiez que la carte est insérée.",  // fr
        u"Válasszon létező mappát; ha a kártyán van, ellenőrizze, hogy a kártya be van-e helyezve.",  // hu
        u"Izberite obstoječo mapo; če je na kartici, preverite, ali je kartica vstavljena.",  // sl
        u"Vyberte existující složku; pokud je na kartě, zkontrolujte, že je karta vložená.",  // cs
        u"既存のフォルダを選択してください。カード上のフォルダの場合は、カードが挿入されているか確認してください。",  // ja
        u"Pasirinkite esamą aplanką; jei jis kortelėje, patikrinkite, ar kortelė įdėta.",  // lt
        u"Wybierz istniejący folder; jeśli jest na karcie, sprawdź, czy karta jest włożona.",  // pl
        u"Var olan bir klasör seçin; klasör karttaysa kartın takılı olduğunu kontrol edin.",  // tr
        u"Виберіть наявну папку; якщо вона на картці, перевірте, чи вставлено картку.",  // uk
        u"Выберите существующую папку; если она на карте, проверьте, вставлена ли карта.",  // ru
    }},
    {MessagePattern::ReadConfiguredAddend, {  // under a damaged setup.dat or smtp.dat when the configuration sets its addend
        u"程序配置（{location}）中设置了 {name}，因此用标准校验加数生成的文件不匹配。除非您的相机需要它，否则请在那里删除该项。",  // zh
        u"{name} is set in the program configuration ({location}), so a file written with the standard check addend does not match. Remove it there unless your cameras need it.",  // en
        u"{name} ist in der Programmkonfiguration ({location}) gesetzt, daher passt eine mit dem Standard-Prüfsummanden geschriebene Datei nicht. Entfernen Sie den Wert dort, sofern Ihre Kameras ihn nicht brauchen.",  // de
        u"{name} on asetettu ohjelman asetuksiin ({location}), joten vakiotarkistuslisäarvolla kirjoitettu tiedosto ei täsmää. Poista se sieltä, elleivät kamerasi tarvitse sitä.",  // fi
        u"{name} è impostato nella configurazione del programma ({location}), quindi un file scritto con l'addendo di controllo standard non corrisponde. Rimuoverlo da lì, a meno che le fotocamere non ne abbiano bisogno.",  // it
        u"{name} est défini dans la configuration du programme ({location}) : un fichier écrit avec l'addende de contrôle standard ne correspond donc pas. Supprimez-le à cet endroit, sauf si vos caméras en ont besoin.",  // fr
        u"A(z) {name} be van állítva a program konfigurációjában ({location}), ezért a szabványos ellenőrző összeadandóval írt fájl nem egyezik. Törölje onnan, hacsak a kamerái nem igénylik.",  // hu
        u"{name} je nastavljen v konfiguraciji programa ({location}), zato se datoteka, zapisana s standardnim kontrolnim prištevancem, ne ujema. Tam ga odstranite, razen če ga kamere potrebujejo.",  // sl
        u"{name} je nastaven v konfiguraci programu ({location}), proto soubor zapsaný se standardním kontrolním sčítancem nesouhlasí. Odstraňte ho tam, pokud ho vaše fotopasti nepotřebují.",  // cs
        u"プログラム設定（{location}）で {name} が設定されているため、標準のチェック加数で書き込まれたファイルは一致しません。カメラで必要な場合を除き、そこから削除してください。",  // ja
        u"{name} nustatytas programos konfigūracijoje ({location}), todėl su standartiniu kontroliniu dėmeniu įrašytas failas nesutampa. Pašalinkite jį ten, nebent jūsų kameroms jo reikia.",  // lt
        u"{name} jest ustawiony w konfiguracji programu ({location}), więc plik zapisany ze standardowym składnikiem kontrolnym się nie zgadza. Usuń go stamtąd, chyba że potrzebują go Twoje kamery.",  // pl
        u"{name} program yapılandırmasında ({location}) ayarlı; bu yüzden standart denetim toplananıyla yazılmış bir dosya uyuşmaz. Kameralarınız gerektirmiyorsa onu oradan kaldırın.",  // tr
        u"{name} задано в конфігурації програми ({location}), тому файл, записаний зі стандартним контрольним доданком, не збігається. Видаліть його там, якщо він не потрібен вашим камерам.",  // uk
        u"{name} задан в конфигурации программы ({location}), поэтому файл, записанный со стандартным контрольным слагаемым, не совпадает. Удалите его там, если он не нужен вашим камерам.",  // ru
    }},
    {MessagePattern::ConfiguredAddendWritten, {  // under the first messaging file of a run written with a configured addend
        u"{file} 使用程序配置中的校验加数 {value}（{location} 中的 {name}）生成，而不是标准的 {standard}：只有需要该值的相机才接受此文件。",  // zh
        u"{file} was written with the check addend {value} from the program configuration ({name} in {location}) instead of the standard {standard}: only cameras that expect it accept the file.",  // en
        u"{file} wurde mit dem Prüfsummanden {value} aus der Programmkonfiguration ({name} in {location}) statt des Standardwerts {standard} geschrieben: Nur Kameras, die ihn erwarten, nehmen die Datei an.",  // de
        u"{file} kirjoitettiin ohjelman asetusten tarkistuslisäarvolla {value} ({name} kohteessa {location}) vakioarvon {standard} sijaan: vain sitä odottavat kamerat hyväksyvät tiedoston.",  // fi
        u"{file} è stato scritto con l'addendo di controllo {value} della configurazione del programma ({name} in {location}) invece dello standard {standard}: solo le fotocamere che lo attendono accettano il file.",  // it
        u"{file} a été écrit avec l'addende de contrôle {value} de la configuration du programme ({name} dans {location}) au lieu de la valeur standard {standard} : seules les caméras qui l'attendent acceptent le fichier.",  // fr
        u"A(z) {file} a program konfigurációjának {value} ellenőrző összeadandójával készült ({name}, itt: {location}) a szabványos {standard} helyett: csak az ezt váró kamerák fogadják el a fájlt.",  // hu
        u"{file} je bila zapisana s kontrolnim prištevancem {value} iz konfiguracije programa ({name} v {location}) namesto standardnega {standard}: datoteko sprejmejo le kamere, ki ga pričakujejo.",  // sl
        u"{file} byl zapsán s kontrolním sčítancem {value} z konfigurace programu ({name} v {location}) místo standardního {standard}: soubor přijmou jen fotopasti, které ho očekávají.",  // cs
        u"{file} は標準の {standard} ではなく、プログラム設定のチェック加数 {value}（{location} の {name}）で書き込まれました。これを想定するカメラだけがファイルを受け付けます。",  // ja
        u"{file} įrašytas su programos konfigūracijos kontroliniu dėmeniu {value} ({name} vietoje {location}) vietoj standartinio {standard}: failą priims tik jo laukiančios kameros.",  // lt
        u"{file} zapisano ze składnikiem kontrolnym {value} z konfiguracji programu ({name} w {location}) zamiast standardowego {standard}: plik przyjmą tylko kamery, które go oczekują.",  // pl
        u"{file}, standart {standard} yerine program yapılandırmasındaki {value} denetim toplananıyla yazıldı ({location} içinde {name}): dosyayı yalnızca bunu bekleyen kameralar kabul eder.",  // tr
        u"{file} записано з контрольним доданком {value} з конфігурації програми ({name} у {location}) замість стандартного {standard}: файл приймуть лише камери, які його очікують.",  // uk
        u"{file} записан с контрольным слагаемым {value} из конфигурации программы ({name} в {location}) вместо стандартного {standard}: файл примут только камеры, которые его ожидают.",  // ru
    }},
    {MessagePattern::ConfiguredAddendsHeading, {  // the about box, above the configured addends
        u"程序配置中的校验加数：",  // zh
        u"Check addends from the program configuration:",  // en
        u"Prüfsummanden aus der Programmkonfiguration:",  // de
        u"Tarkistuslisäarvot ohjelman asetuksista:",  // fi
        u"Addendi di controllo dalla configurazione:",  // it
        u"Addendes de contrôle de la configuration :",  // fr
        u"Ellenőrző összeadandók a konfigurációból:",  // hu
        u"Kontrolni prištevanci iz konfiguracije:",  // sl
        u"Kontrolní sčítance z konfigurace programu:",  // cs
        u"プログラム設定のチェック加数:",  // ja
        u"Kontroliniai dėmenys iš konfigūracijos:",  // lt
        u"Składniki kontrolne z konfiguracji:",  // pl
        u"Yapılandırmadaki denetim toplananları:",  // tr
        u"Контрольні доданки з конфігурації:",  // uk
        u"Контрольные слагаемые из конфигурации:",  // ru
    }},
    {MessagePattern::ConfiguredAddendLine, {  // one configured addend that is not the standard one
        u"{name} {value}（标准值 {standard}）",  // zh
        u"{name} {value} (standard {standard})",  // en
        u"{name} {value} (Standard {standard})",  // de
        u"{name} {value} (vakio {standard})",  // fi
        u"{name} {value} (standard {standard})",  // it
        u"{name} {value} (standard {standard})",  // fr
        u"{name} {value} (szabványos: {standard})",  // hu
        u"{name} {value} (standardno {standard})",  // sl
        u"{name} {value} (standardně {standard})",  // cs
        u"{name} {value}（標準 {standard}）",  // ja
        u"{name} {value} (standartinis {standard})",  // lt
        u"{name} {value} (standardowo {standard})",  // pl
        u"{name} {value} (standart {standard})",  // tr
        u"{name} {value} (стандартно {standard})",  // uk
        u"{name} {value} (стандартно {standard})",  // ru
    }},
    {MessagePattern::AlsoFitsModels, {  // added to ReadDone: other models whose editors read the file otherwise
        u"\n此文件也适用于 {models}，请检查各项数值。",  // zh
        u"\nThis file fits the {models} too; check the values.",  // en
        u"\nDiese Datei passt auch zur {models}; prüfen Sie die Werte.",  // de
        u"\nTämä tiedosto sopii myös malliin {models}; tarkista arvot.",  // fi
        u"\nQuesto file è adatto anche a {models}; controllare i valori.",  // it
        u"\nCe fichier convient aussi à {models} ; vérifiez les valeurs.",  // fr
        u"\nEz a fájl ehhez is illik: {models}; ellenőrizze az értékeket.",  // hu
        u"\nTa datoteka ustreza tudi za {models}; preverite vrednosti.",  // sl
        u"\nTento soubor odpovídá také modelu {models}; zkontrolujte hodnoty.",  // cs
        u"\nこのファイルは {models} にも当てはまります。値を確認してください。",  // ja
        u"\nŠis failas tinka ir {models}; patikrinkite reikšmes.",  // lt
        u"\nTen plik pasuje także do {models}; sprawdź wartości.",  // pl
        u"\nBu dosya {models} için de uygun; değerleri kontrol edin.",  // tr
        u"\nЦей файл підходить і для {models}; перевірте значення.",  // uk
        u"\nЭтот файл подходит и для {models}; проверьте значения.",  // ru
    }},
    {MessagePattern::NamedField, {  // an explanation that names the field it is about
        u"{field}：{text}",  // zh
        u"{field}: {text}",  // en
        u"{field}: {text}",  // de
        u"{field}: {text}",  // fi
        u"{field}: {text}",  // it
        u"{field} : {text}",  // fr
        u"{field}: {text}",  // hu
        u"{field}: {text}",  // sl
        u"{field}: {text}",  // cs
        u"{field}: {text}",  // ja
        u"{field}: {text}",  // lt
        u"{field}: {text}",  // pl
        u"{field}: {text}",  // tr
        u"{field}: {text}",  // uk
        u"{field}: {text}",  // ru
    }},
    {MessagePattern::DigitLimitInternational, {  // under DigitLimit: a Domestic phone1 that starts with + or 00
        u"以 + 或 00 开头的号码是国际号码：请在号码旁选择“{format}”，最多允许 {digits} 位。",  // zh
        u"A number that starts with + or 00 is international: choose \"{format}\" beside it, which allows up to {digits} digits.",  // en
        u"Eine Nummer, die mit + oder 00 beginnt, ist international: Wählen Sie daneben „{format}“, das bis zu {digits} Ziffern erlaubt.",  // de
        u"Numero, joka alkaa merkillä + tai 00, on kansainvälinen: valitse sen vierestä \"{format}\", joka sallii enintään {digits} numeroa.",  // fi
        u"Un numero che inizia con + o 00 è internazionale: scegliere accanto \"{format}\", che consente fino a {digits} cifre.",  // it
        u"Un numéro qui commence par + ou 00 est international : choisissez « {format} » à côté, qui permet jusqu'à {digits} chiffres.",  // fr
        u"A + vagy 00 kezdetű szám nemzetközi: válassza mellette a(z) „{format}” formátumot, amely legfeljebb {digits} számjegyet enged.",  // hu
        u"Številka, ki se začne z + ali 00, je mednarodna: poleg nje izberite »{format}«, ki dovoli do {digits} števk.",  // sl
        u"Číslo začínající + nebo 00 je mezinárodní: vedle něj zvolte „{format}“, který povoluje až {digits} číslic.",  // cs
        u"+ または 00 で始まる番号は国際番号です。横の「{format}」を選択してください。最大 {digits} 桁まで入力できます。",  // ja
        u"Numeris, prasidedantis + arba 00, yra tarptautinis: šalia pasirinkite „{format}“, kuris leidžia iki {digits} skaitmenų.",  // lt
        u"Numer zaczynający się od + lub 00 jest międzynarodowy: wybierz obok „{format}”, który dopuszcza do {digits} cyfr.",  // pl
        u"+ veya 00 ile başlayan bir numara uluslararasıdır: yanındaki \"{format}\" seçeneğini seçin; en fazla {digits} haneye izin verir.",  // tr
        u"Номер, що починається з + або 00, є міжнародним: виберіть поруч «{format}», що дозволяє до {digits} цифр.",  // uk
        u"Номер, начинающийся с + или 00, является международным: выберите рядом «{format}», что допускает до {digits} цифр.",  // ru
    }},
};
// clang-format on

}  // namespace

std::span<const PatternRow> MessagePatternRows() {
    return kRows;
}

std::u16string_view PatternText(MessagePattern pattern, MessageLanguage language) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [pattern](const PatternRow& r) { return r.pattern == pattern; });
    if (row == std::end(kRows)) return {};
    return TextIn(row->texts, language);
}

}  // namespace quorvel
