// Message box texts: each message in the 15 interface languages (zh = 1 ... ru = 15).
// The English and Chinese texts are fixed word for word; tests assert them.

#include <algorithm>
#include <iterator>

#include "common/message_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
// The factory message of the generic, KD, KJ and KL editors differs from that of KB and KF
// only by a blank before the Chinese text.
constexpr std::u16string_view kFactoryChineseWithBlank = u" 相机菜单出厂设置文件已经生成";
constexpr LanguageTexts kFactoryGeneratedTexts = {
    kFactoryChineseWithBlank.substr(1),  // zh
    u"Camera menu factory settings file has been generated",  // en
    u"Die Datei mit den Werkseinstellungen des Kameramenüs wurde erstellt",  // de
    u"Kameravalikon tehdasasetustiedosto on luotu",  // fi
    u"Il file delle impostazioni di fabbrica del menu della fotocamera è stato creato",  // it
    u"Le fichier des réglages d'usine du menu de la caméra a été créé",  // fr
    u"A kameramenü gyári beállításainak fájlja elkészült",  // hu
    u"Datoteka s tovarniškimi nastavitvami menija kamere je ustvarjena",  // sl
    u"Soubor s továrním nastavením menu fotopasti byl vytvořen",  // cs
    u"カメラメニューの工場出荷時設定ファイルを作成しました",  // ja
    u"Kameros meniu gamyklinių nustatymų failas sukurtas",  // lt
    u"Plik ustawień fabrycznych menu kamery został utworzony",  // pl
    u"Kamera menüsü fabrika ayarları dosyası oluşturuldu",  // tr
    u"Файл заводських налаштувань меню камери створено",  // uk
    u"Файл заводских настроек меню камеры создан",  // ru
};

constexpr LanguageTexts WithChinese(LanguageTexts texts, std::u16string_view chinese) {
    texts[static_cast<std::size_t>(MessageLanguage::Chinese) - 1] = chinese;
    return texts;
}

constexpr MessageRow kRows[] = {
    {Message::CameraMenuGenerated, {  // generic, KD, KJ, KL
        u"相机菜单设置文件已经生成",  // zh
        u"Camera menu configuration file is generated",  // en
        u"Die Einstellungsdatei für das Kameramenü wurde erstellt",  // de
        u"Kameravalikon asetustiedosto on luotu",  // fi
        u"Il file di configurazione del menu della fotocamera è stato creato",  // it
        u"Le fichier de configuration du menu de la caméra a été créé",  // fr
        u"A kameramenü beállítási fájlja elkészült",  // hu
        u"Datoteka z nastavitvami menija kamere je ustvarjena",  // sl
        u"Soubor s nastavením menu fotopasti byl vytvořen",  // cs
        u"カメラメニューの設定ファイルを作成しました",  // ja
        u"Kameros meniu nustatymų failas sukurtas",  // lt
        u"Plik ustawień menu kamery został utworzony",  // pl
        u"Kamera menüsü ayar dosyası oluşturuldu",  // tr
        u"Файл налаштувань меню камери створено",  // uk
        u"Файл настроек меню камеры создан",  // ru
    }},
    {Message::ConfigurationGenerated, {  // KB, KF
        u"相机菜单设置文件已经生成",  // zh
        u"Configuration file is generated",  // en
        u"Die Einstellungsdatei wurde erstellt",  // de
        u"Asetustiedosto on luotu",  // fi
        u"Il file di configurazione è stato creato",  // it
        u"Le fichier de configuration a été créé",  // fr
        u"A beállítási fájl elkészült",  // hu
        u"Datoteka z nastavitvami je ustvarjena",  // sl
        u"Soubor s nastavením byl vytvořen",  // cs
        u"設定ファイルを作成しました",  // ja
        u"Nustatymų failas sukurtas",  // lt
        u"Plik ustawień został utworzony",  // pl
        u"Ayar dosyası oluşturuldu",  // tr
        u"Файл налаштувань створено",  // uk
        u"Файл настроек создан",  // ru
    }},
    {Message::FactoryGeneratedLeadingBlank,  // generic, KD, KJ, KL
     WithChinese(kFactoryGeneratedTexts, kFactoryChineseWithBlank)},
    {Message::FactoryGenerated, kFactoryGeneratedTexts},  // KB, KF
    {Message::PhoneError01, {  // MMS editors
        u"手机号码错误(01)",  // zh
        u"Phone No. Error(01)",  // en
        u"Fehler in Telefonnr. (01)",  // de
        u"Virhe: puhelinnumero (01)",  // fi
        u"Errore N. telefono (01)",  // it
        u"Erreur No téléphone (01)",  // fr
        u"Telefonszám hiba (01)",  // hu
        u"Napaka tel. številke (01)",  // sl
        u"Chyba tel. čísla (01)",  // cs
        u"電話番号エラー(01)",  // ja
        u"Tel. numerio klaida (01)",  // lt
        u"Błąd nr telefonu (01)",  // pl
        u"Telefon no hatası (01)",  // tr
        u"Помилка номера телефону (01)",  // uk
        u"Ошибка номера телефона (01)",  // ru
    }},
    {Message::PhoneError01SetPhone1, {  // the English text names the error, the Chinese asks for phone number 1
        u"请设置手机号码1",  // zh
        u"Phone No. Error(01)",  // en
        u"Fehler in Telefonnr. (01)",  // de
        u"Virhe: puhelinnumero (01)",  // fi
        u"Errore N. telefono (01)",  // it
        u"Erreur No téléphone (01)",  // fr
        u"Telefonszám hiba (01)",  // hu
        u"Napaka tel. številke (01)",  // sl
        u"Chyba tel. čísla (01)",  // cs
        u"電話番号エラー(01)",  // ja
        u"Tel. numerio klaida (01)",  // lt
        u"Błąd nr telefonu (01)",  // pl
        u"Telefon no hatası (01)",  // tr
        u"Помилка номера телефону (01)",  // uk
        u"Ошибка номера телефона (01)",  // ru
    }},
    {Message::PhoneError02, {
        u"手机号码错误(02)",  // zh
        u"Phone No. Error(02)",  // en
        u"Fehler in Telefonnr. (02)",  // de
        u"Virhe: puhelinnumero (02)",  // fi
        u"Errore N. telefono (02)",  // it
        u"Erreur No téléphone (02)",  // fr
        u"Telefonszám hiba (02)",  // hu
        u"Napaka tel. številke (02)",  // sl
        u"Chyba tel. čísla (02)",  // cs
        u"電話番号エラー(02)",  // ja
        u"Tel. numerio klaida (02)",  // lt
        u"Błąd nr telefonu (02)",  // pl
        u"Telefon no hatası (02)",  // tr
        u"Помилка номера телефону (02)",  // uk
        u"Ошибка номера телефона (02)",  // ru
    }},
    {Message::PhoneError03, {
        u"手机号码错误(03)",  // zh
        u"Phone No. Error(03)",  // en
        u"Fehler in Telefonnr. (03)",  // de
        u"Virhe: puhelinnumero (03)",  // fi
        u"Errore N. telefono (03)",  // it
        u"Erreur No téléphone (03)",  // fr
        u"Telefonszám hiba (03)",  // hu
        u"Napaka tel. številke (03)",  // sl
        u"Chyba tel. čísla (03)",  // cs
        u"電話番号エラー(03)",  // ja
        u"Tel. numerio klaida (03)",  // lt
        u"Błąd nr telefonu (03)",  // pl
        u"Telefon no hatası (03)",  // tr
        u"Помилка номера телефону (03)",  // uk
        u"Ошибка номера телефона (03)",  // ru
    }},
    {Message::OnlyNumbersAllowed, {
        u"手机号码只允许数字(+)",  // zh
        u"Only numbers(+) are allowed phone number",  // en
        u"Die Telefonnr. darf nur Ziffern (+) enthalten",  // de
        u"Puhelinnumerossa saa olla vain numeroita (+)",  // fi
        u"Il numero di telefono può contenere solo cifre (+)",  // it
        u"Le numéro de téléphone ne peut contenir que des chiffres (+)",  // fr
        u"A telefonszám csak számjegyeket (+) tartalmazhat",  // hu
        u"Telefonska številka sme vsebovati le številke (+)",  // sl
        u"Telefonní číslo smí obsahovat jen číslice (+)",  // cs
        u"電話番号には数字(+)のみ使用できます",  // ja
        u"Telefono numeryje leidžiami tik skaitmenys (+)",  // lt
        u"Numer telefonu może zawierać tylko cyfry (+)",  // pl
        u"Telefon numarasında yalnızca rakamlar (+) kullanılabilir",  // tr
        u"Номер телефону може містити лише цифри (+)",  // uk
        u"Номер телефона может содержать только цифры (+)",  // ru
    }},
    {Message::RecheckPhone, {
        u"请重新检查手机号码是否输入正确",  // zh
        u"Please re-check the phone number is entered correctly",  // en
        u"Bitte prüfen Sie, ob die Telefonnummer richtig eingegeben ist",  // de
        u"Tarkista, että puhelinnumero on syötetty oikein",  // fi
        u"Controllare che il numero di telefono sia inserito correttamente",  // it
        u"Veuillez vérifier que le numéro de téléphone est saisi correctement",  // fr
        u"Ellenőrizze, hogy a telefonszámot helyesen adta-e meg",  // hu
        u"Preverite, ali je telefonska številka pravilno vnesena",  // sl
        u"Zkontrolujte, zda je telefonní číslo zadáno správně",  // cs
        u"電話番号が正しく入力されているか確認してください",  // ja
        u"Patikrinkite, ar telefono numeris įvestas teisingai",  // lt
        u"Sprawdź, czy numer telefonu został wpisany poprawnie",  // pl
        u"Lütfen telefon numarasının doğru girildiğini kontrol edin",  // tr
        u"Перевірте, чи правильно введено номер телефону",  // uk
        u"Проверьте, правильно ли введён номер телефона",  // ru
    }},
    {Message::PhoneEmailError0, {
        u"手机号码和Email错误(0)",  // zh
        u"Phone & Email Error(0)",  // en
        u"Fehler Telefon & E-Mail (0)",  // de
        u"Puhelin- ja sähköpostivirhe (0)",  // fi
        u"Errore telefono ed email (0)",  // it
        u"Erreur téléphone et e-mail (0)",  // fr
        u"Telefon és e-mail hiba (0)",  // hu
        u"Napaka telefona in e-pošte (0)",  // sl
        u"Chyba telefonu a e-mailu (0)",  // cs
        u"電話番号とメールのエラー(0)",  // ja
        u"Telefono ir el. pašto klaida (0)",  // lt
        u"Błąd telefonu i e-maila (0)",  // pl
        u"Telefon ve e-posta hatası (0)",  // tr
        u"Помилка телефону та ел. пошти (0)",  // uk
        u"Ошибка телефона и эл. почты (0)",  // ru
    }},
    {Message::RecheckPhoneOrEmail, {
        u"请重新检查手机号码或者email地址是否输入正确",  // zh
        u"Please re-check the phone number or email address is entered correctly",  // en
        u"Bitte prüfen Sie, ob die Telefonnummer oder E-Mail-Adresse richtig eingegeben ist",  // de
        u"Tarkista, että puhelinnumero tai sähköpostiosoite on syötetty oikein",  // fi
        u"Controllare che il numero di telefono o l'indirizzo email sia inserito correttamente",  // it
        u"Veuillez vérifier que le numéro de téléphone ou l'adresse e-mail est saisi correctement",  // fr
        u"Ellenőrizze, hogy a telefonszámot vagy az e-mail-címet helyesen adta-e meg",  // hu
        u"Preverite, ali je telefonska številka ali e-poštni naslov pravilno vnesen",  // sl
        u"Zkontrolujte, zda je telefonní číslo nebo e-mailová adresa zadána správně",  // cs
        u"電話番号またはメールアドレスが正しく入力されているか確認してください",  // ja
        u"Patikrinkite, ar telefono numeris arba el. pašto adresas įvestas teisingai",  // lt
        u"Sprawdź, czy numer telefonu lub adres e-mail został wpisany poprawnie",  // pl
        u"Lütfen telefon numarasının veya e-posta adresinin doğru girildiğini kontrol edin",  // tr
        u"Перевірте, чи правильно введено номер телефону або адресу ел. пошти",  // uk
        u"Проверьте, правильно ли введён номер телефона или адрес эл. почты",  // ru
    }},
    {Message::UrlError0, {
        u"彩信网址错误(0)",  // zh
        u"URL Error(0)",  // en
        u"URL-Fehler (0)",  // de
        u"URL-virhe (0)",  // fi
        u"Errore URL (0)",  // it
        u"Erreur URL (0)",  // fr
        u"URL hiba (0)",  // hu
        u"Napaka URL (0)",  // sl
        u"Chyba URL (0)",  // cs
        u"URLエラー(0)",  // ja
        u"URL klaida (0)",  // lt
        u"Błąd URL (0)",  // pl
        u"URL hatası (0)",  // tr
        u"Помилка URL (0)",  // uk
        u"Ошибка URL (0)",  // ru
    }},
    {Message::ApnError0, {
        u"APN 错误(0)",  // zh
        u"APN Error(0)",  // en
        u"APN-Fehler (0)",  // de
        u"APN-virhe (0)",  // fi
        u"Errore APN (0)",  // it
        u"Erreur APN (0)",  // fr
        u"APN hiba (0)",  // hu
        u"Napaka APN (0)",  // sl
        u"Chyba APN (0)",  // cs
        u"APNエラー(0)",  // ja
        u"APN klaida (0)",  // lt
        u"Błąd APN (0)",  // pl
        u"APN hatası (0)",  // tr
        u"Помилка APN (0)",  // uk
        u"Ошибка APN (0)",  // ru
    }},
    {Message::GatewayError0, {
        u"彩信网关错误(0)",  // zh
        u"GateWay Error(0)",  // en
        u"Gateway-Fehler (0)",  // de
        u"Yhdyskäytävävirhe (0)",  // fi
        u"Errore gateway (0)",  // it
        u"Erreur passerelle (0)",  // fr
        u"Átjáró hiba (0)",  // hu
        u"Napaka prehoda (0)",  // sl
        u"Chyba brány (0)",  // cs
        u"ゲートウェイエラー(0)",  // ja
        u"Sietuvo klaida (0)",  // lt
        u"Błąd bramy (0)",  // pl
        u"Ağ geçidi hatası (0)",  // tr
        u"Помилка шлюзу (0)",  // uk
        u"Ошибка шлюза (0)",  // ru
    }},
    {Message::PortError0, {
        u"彩信端口错误(0)",  // zh
        u"Port Error(0)",  // en
        u"Port-Fehler (0)",  // de
        u"Porttivirhe (0)",  // fi
        u"Errore porta (0)",  // it
        u"Erreur port (0)",  // fr
        u"Port hiba (0)",  // hu
        u"Napaka vrat (0)",  // sl
        u"Chyba portu (0)",  // cs
        u"ポートエラー(0)",  // ja
        u"Prievado klaida (0)",  // lt
        u"Błąd portu (0)",  // pl
        u"Port hatası (0)",  // tr
        u"Помилка порту (0)",  // uk
        u"Ошибка порта (0)",  // ru
    }},
    {Message::GatewayErrorDotKb, {  // CQuorvelKBMMS
        u"网关错误(.)",  // zh
        u"GateWay Error(.)",  // en
        u"Gateway-Fehler (.)",  // de
        u"Yhdyskäytävävirhe (.)",  // fi
        u"Errore gateway (.)",  // it
        u"Erreur passerelle (.)",  // fr
        u"Átjáró hiba (.)",  // hu
        u"Napaka prehoda (.)",  // sl
        u"Chyba brány (.)",  // cs
        u"ゲートウェイエラー(.)",  // ja
        u"Sietuvo klaida (.)",  // lt
        u"Błąd bramy (.)",  // pl
        u"Ağ geçidi hatası (.)",  // tr
        u"Помилка шлюзу (.)",  // uk
        u"Ошибка шлюза (.)",  // ru
    }},
    {Message::GatewayErrorDotGeneric, {  // CQuorvelMMS
        u"彩信网关错误(.)",  // zh
        u"GateWay Error(.)",  // en
        u"Gateway-Fehler (.)",  // de
        u"Yhdyskäytävävirhe (.)",  // fi
        u"Errore gateway (.)",  // it
        u"Erreur passerelle (.)",  // fr
        u"Átjáró hiba (.)",  // hu
        u"Napaka prehoda (.)",  // sl
        u"Chyba brány (.)",  // cs
        u"ゲートウェイエラー(.)",  // ja
        u"Sietuvo klaida (.)",  // lt
        u"Błąd bramy (.)",  // pl
        u"Ağ geçidi hatası (.)",  // tr
        u"Помилка шлюзу (.)",  // uk
        u"Ошибка шлюза (.)",  // ru
    }},
    {Message::MmsGenerated, {
        u"MMS配置文件已生成",  // zh
        u"MMS configuration file (URL|APN|Gateway|Port ...) has been generated",  // en
        u"Die MMS-Einstellungsdatei (URL|APN|Gateway|Port ...) wurde erstellt",  // de
        u"MMS-asetustiedosto (URL|APN|yhdyskäytävä|portti ...) on luotu",  // fi
        u"Il file di configurazione MMS (URL|APN|Gateway|Porta ...) è stato creato",  // it
        u"Le fichier de configuration MMS (URL|APN|Passerelle|Port ...) a été créé",  // fr
        u"Az MMS beállítási fájl (URL|APN|Átjáró|Port ...) elkészült",  // hu
        u"Datoteka z nastavitvami MMS (URL|APN|Prehod|Vrata ...) je ustvarjena",  // sl
        u"Soubor s nastavením MMS (URL|APN|Brána|Port ...) byl vytvořen",  // cs
        u"MMS設定ファイル(URL|APN|ゲートウェイ|ポート ...)を作成しました",  // ja
        u"MMS nustatymų failas (URL|APN|Sietuvas|Prievadas ...) sukurtas",  // lt
        u"Plik ustawień MMS (URL|APN|Brama|Port ...) został utworzony",  // pl
        u"MMS ayar dosyası (URL|APN|Ağ geçidi|Port ...) oluşturuldu",  // tr
        u"Файл налаштувань MMS (URL|APN|Шлюз|Порт ...) створено",  // uk
        u"Файл настроек MMS (URL|APN|Шлюз|Порт ...) создан",  // ru
    }},
    {Message::PhoneNotDisplayed, {
        u"手机号码将不能在相机设置菜单显示",  // zh
        u"Phone number will not be displayed in the camera setup menu",  // en
        u"Die Telefonnummer wird im Einstellungsmenü der Kamera nicht angezeigt",  // de
        u"Puhelinnumeroa ei näytetä kameran asetusvalikossa",  // fi
        u"Il numero di telefono non verrà mostrato nel menu di impostazione della fotocamera",  // it
        u"Le numéro de téléphone ne sera pas affiché dans le menu de réglage de la caméra",  // fr
        u"A telefonszám nem jelenik meg a kamera beállítási menüjében",  // hu
        u"Telefonska številka ne bo prikazana v meniju nastavitev kamere",  // sl
        u"Telefonní číslo se v menu nastavení fotopasti nezobrazí",  // cs
        u"電話番号はカメラの設定メニューに表示されません",  // ja
        u"Telefono numeris nebus rodomas kameros nustatymų meniu",  // lt
        u"Numer telefonu nie będzie wyświetlany w menu ustawień kamery",  // pl
        u"Telefon numarası kamera ayar menüsünde gösterilmeyecek",  // tr
        u"Номер телефону не відображатиметься в меню налаштувань камери",  // uk
        u"Номер телефона не будет отображаться в меню настроек камеры",  // ru
    }},
    {Message::MmsPresetIncomplete, {  // Auto mode with an operator whose preset lacks the URL or the APN
        u"没有该运营商的彩信设置(网址和APN)。请选择手动并输入这些设置",  // zh
        u"No MMS settings (URL and APN) are known for this operator. Please choose Manual and enter the values",  // en
        u"Für diesen Netzbetreiber sind keine MMS-Einstellungen (URL und APN) bekannt. Bitte wählen Sie Manuell und geben Sie die Werte ein",  // de
        u"Tälle operaattorille ei tunneta MMS-asetuksia (URL ja APN). Valitse manuaali ja syötä arvot",  // fi
        u"Per questo operatore non sono note impostazioni MMS (URL e APN). Scegliere Manuale e inserire i valori",  // it
        u"Aucun réglage MMS (URL et APN) n'est connu pour cet opérateur. Veuillez choisir Manuel et saisir les valeurs",  // fr
        u"Ehhez a szolgáltatóhoz nem ismertek MMS-beállítások (URL és APN). Válassza a Kezi módot, és adja meg az értékeket",  // hu
        u"Za tega operaterja nastavitve MMS (URL in APN) niso znane. Izberite Rocno in vnesite vrednosti",  // sl
        u"Pro tohoto operátora nejsou známa nastavení MMS (URL a APN). Zvolte Rucne a zadejte hodnoty",  // cs
        u"この通信事業者のMMS設定(URLとAPN)は不明です。マニュアルを選択して値を入力してください",  // ja
        u"Šiam operatoriui MMS nustatymai (URL ir APN) nežinomi. Pasirinkite Manual ir įveskite reikšmes",  // lt
        u"Dla tego operatora nie są znane ustawienia MMS (URL i APN). Wybierz Manual i wpisz wartości",  // pl
        u"Bu operatör için MMS ayarları (URL ve APN) bilinmiyor. Lütfen elle seçeneğini seçip değerleri girin",  // tr
        u"Для цього оператора налаштування MMS (URL і APN) невідомі. Виберіть «Вручную» та введіть значення",  // uk
        u"Для этого оператора настройки MMS (URL и APN) неизвестны. Выберите «Ручная» и введите значения",  // ru
    }},
    {Message::EmailErrorAt, {  // MMS and SMTP editors
        u"Email 错误(@)",  // zh
        u"Email Error(@)",  // en
        u"E-Mail-Fehler (@)",  // de
        u"Sähköpostivirhe (@)",  // fi
        u"Errore email (@)",  // it
        u"Erreur e-mail (@)",  // fr
        u"E-mail hiba (@)",  // hu
        u"Napaka e-pošte (@)",  // sl
        u"Chyba e-mailu (@)",  // cs
        u"メールエラー(@)",  // ja
        u"El. pašto klaida (@)",  // lt
        u"Błąd e-maila (@)",  // pl
        u"E-posta hatası (@)",  // tr
        u"Помилка ел. пошти (@)",  // uk
        u"Ошибка эл. почты (@)",  // ru
    }},
    {Message::EmailErrorDot, {
        u"Email 错误(.)",  // zh
        u"Email Error(.)",  // en
        u"E-Mail-Fehler (.)",  // de
        u"Sähköpostivirhe (.)",  // fi
        u"Errore email (.)",  // it
        u"Erreur e-mail (.)",  // fr
        u"E-mail hiba (.)",  // hu
        u"Napaka e-pošte (.)",  // sl
        u"Chyba e-mailu (.)",  // cs
        u"メールエラー(.)",  // ja
        u"El. pašto klaida (.)",  // lt
        u"Błąd e-maila (.)",  // pl
        u"E-posta hatası (.)",  // tr
        u"Помилка ел. пошти (.)",  // uk
        u"Ошибка эл. почты (.)",  // ru
    }},
    {Message::GprsApn, {  // SMTP editors
        u"请输入GPRS APN",  // zh
        u"GPRS APN",  // en
        u"Bitte GPRS APN eingeben",  // de
        u"Syötä GPRS APN",  // fi
        u"Inserire l'APN GPRS",  // it
        u"Veuillez saisir l'APN GPRS",  // fr
        u"Adja meg a GPRS APN-t",  // hu
        u"Vnesite GPRS APN",  // sl
        u"Zadejte GPRS APN",  // cs
        u"GPRS APNを入力してください",  // ja
        u"Įveskite GPRS APN",  // lt
        u"Wpisz GPRS APN",  // pl
        u"Lütfen GPRS APN girin",  // tr
        u"Введіть GPRS APN",  // uk
        u"Введите GPRS APN",  // ru
    }},
    {Message::SmtpServer, {
        u"请输入Smtp Server地址",  // zh
        u"Smtp Server",  // en
        u"Bitte SMTP-Server eingeben",  // de
        u"Syötä SMTP-palvelin",  // fi
        u"Inserire il server SMTP",  // it
        u"Veuillez saisir le serveur SMTP",  // fr
        u"Adja meg az SMTP szervert",  // hu
        u"Vnesite SMTP strežnik",  // sl
        u"Zadejte server SMTP",  // cs
        u"SMTPサーバーを入力してください",  // ja
        u"Įveskite SMTP serverį",  // lt
        u"Wpisz serwer SMTP",  // pl
        u"Lütfen SMTP sunucusunu girin",  // tr
        u"Введіть сервер SMTP",  // uk
        u"Введите сервер SMTP",  // ru
    }},
    {Message::Port, {
        u"请设置端口",  // zh
        u"Port",  // en
        u"Bitte Port eingeben",  // de
        u"Syötä portti",  // fi
        u"Inserire la porta",  // it
        u"Veuillez saisir le port",  // fr
        u"Adja meg a portot",  // hu
        u"Vnesite vrata",  // sl
        u"Zadejte port",  // cs
        u"ポートを入力してください",  // ja
        u"Įveskite prievadą",  // lt
        u"Wpisz port",  // pl
        u"Lütfen portu girin",  // tr
        u"Введіть порт",  // uk
        u"Введите порт",  // ru
    }},
    {Message::PleaseInputEmail, {
        u"请输入Email",  // zh
        u"Please Input Email",  // en
        u"Bitte E-Mail eingeben",  // de
        u"Syötä sähköposti",  // fi
        u"Inserire l'email",  // it
        u"Veuillez saisir l'e-mail",  // fr
        u"Adja meg az e-mailt",  // hu
        u"Vnesite e-pošto",  // sl
        u"Zadejte e-mail",  // cs
        u"メールを入力してください",  // ja
        u"Įveskite el. paštą",  // lt
        u"Wpisz e-mail",  // pl
        u"Lütfen e-posta girin",  // tr
        u"Введіть ел. пошту",  // uk
        u"Введите эл. почту",  // ru
    }},
    {Message::SenderEmailPassword, {
        u"请输入发送者邮箱密码",  // zh
        u"Sender Email Password",  // en
        u"Bitte Passwort der Absender-E-Mail eingeben",  // de
        u"Syötä lähettäjän sähköpostin salasana",  // fi
        u"Inserire la password dell'email mittente",  // it
        u"Veuillez saisir le mot de passe de l'e-mail expéditeur",  // fr
        u"Adja meg a feladó e-mail jelszavát",  // hu
        u"Vnesite geslo e-pošte pošiljatelja",  // sl
        u"Zadejte heslo e-mailu odesílatele",  // cs
        u"送信者メールのパスワードを入力してください",  // ja
        u"Įveskite siuntėjo el. pašto slaptažodį",  // lt
        u"Wpisz hasło e-maila nadawcy",  // pl
        u"Lütfen gönderen e-posta şifresini girin",  // tr
        u"Введіть пароль ел. пошти відправника",  // uk
        u"Введите пароль эл. почты отправителя",  // ru
    }},
    {Message::PhoneNoError, {
        u"手机号码错误",  // zh
        u"Phone No. Error",  // en
        u"Fehler in Telefonnr.",  // de
        u"Virhe: puhelinnumero",  // fi
        u"Errore N. telefono",  // it
        u"Erreur No téléphone",  // fr
        u"Telefonszám hiba",  // hu
        u"Napaka tel. številke",  // sl
        u"Chyba tel. čísla",  // cs
        u"電話番号エラー",  // ja
        u"Tel. numerio klaida",  // lt
        u"Błąd nr telefonu",  // pl
        u"Telefon no hatası",  // tr
        u"Помилка номера телефону",  // uk
        u"Ошибка номера телефона",  // ru
    }},
    {Message::GprsPresetIncomplete, {  // Auto mode with an operator whose preset lacks the APN
        u"没有该运营商的GPRS APN。请选择手动并输入这些设置",  // zh
        u"No GPRS APN is known for this operator. Please choose Manual and enter the values",  // en
        u"Für diesen Netzbetreiber ist keine GPRS APN bekannt. Bitte wählen Sie Manuell und geben Sie die Werte ein",  // de
        u"Tälle operaattorille ei tunneta GPRS APN:ää. Valitse Manuaali ja syötä arvot",  // fi
        u"Per questo operatore non è noto alcun APN GPRS. Scegliere Manuale e inserire i valori",  // it
        u"Aucun APN GPRS n'est connu pour cet opérateur. Veuillez choisir Manuale et saisir les valeurs",  // fr
        u"Ehhez a szolgáltatóhoz nem ismert GPRS APN. Válassza a Kezi módot, és adja meg az értékeket",  // hu
        u"Za tega operaterja GPRS APN ni znan. Izberite Rocno in vnesite vrednosti",  // sl
        u"Pro tohoto operátora není znám GPRS APN. Zvolte Rucne a zadejte hodnoty",  // cs
        u"この通信事業者のGPRS APNは不明です。マニュアルを選択して値を入力してください",  // ja
        u"Šiam operatoriui GPRS APN nežinomas. Pasirinkite Manual ir įveskite reikšmes",  // lt
        u"Dla tego operatora nie jest znany GPRS APN. Wybierz Ręcznie i wpisz wartości",  // pl
        u"Bu operatör için GPRS APN bilinmiyor. Lütfen elle seçeneğini seçip değerleri girin",  // tr
        u"Для цього оператора GPRS APN невідомий. Виберіть «Вручную» та введіть значення",  // uk
        u"Для этого оператора GPRS APN неизвестен. Выберите «Ручная» и введите значения",  // ru
    }},
    {Message::SmtpGenerated, {
        u"SMTP配置文件已生成",  // zh
        u"SMTP configuration file has been generated",  // en
        u"Die SMTP-Einstellungsdatei wurde erstellt",  // de
        u"SMTP-asetustiedosto on luotu",  // fi
        u"Il file di configurazione SMTP è stato creato",  // it
        u"Le fichier de configuration SMTP a été créé",  // fr
        u"Az SMTP beállítási fájl elkészült",  // hu
        u"Datoteka z nastavitvami SMTP je ustvarjena",  // sl
        u"Soubor s nastavením SMTP byl vytvořen",  // cs
        u"SMTP設定ファイルを作成しました",  // ja
        u"SMTP nustatymų failas sukurtas",  // lt
        u"Plik ustawień SMTP został utworzony",  // pl
        u"SMTP ayar dosyası oluşturuldu",  // tr
        u"Файл налаштувань SMTP створено",  // uk
        u"Файл настроек SMTP создан",  // ru
    }},
    {Message::OutputFolderMissing, {  // Every editor
        u"未指定输出文件夹。请选择文件夹或输入其完整路径。",  // zh
        u"No output folder is given. Please choose a folder or type its full path.",  // en
        u"Kein Ausgabeordner angegeben. Bitte wählen Sie einen Ordner oder geben Sie seinen vollständigen Pfad ein.",  // de
        u"Kohdekansiota ei ole annettu. Valitse kansio tai kirjoita sen koko polku.",  // fi
        u"Nessuna cartella di destinazione indicata. Scegliere una cartella o digitarne il percorso completo.",  // it
        u"Aucun dossier de destination n'est indiqué. Veuillez choisir un dossier ou saisir son chemin complet.",  // fr
        u"Nincs megadva kimeneti mappa. Válasszon mappát, vagy írja be a teljes elérési útját.",  // hu
        u"Izhodna mapa ni podana. Izberite mapo ali vnesite njeno celotno pot.",  // sl
        u"Není zadána výstupní složka. Vyberte složku nebo zadejte její úplnou cestu.",  // cs
        u"出力フォルダが指定されていません。フォルダを選択するか、完全なパスを入力してください。",  // ja
        u"Nenurodytas išvesties aplankas. Pasirinkite aplanką arba įveskite visą jo kelią.",  // lt
        u"Nie podano folderu docelowego. Wybierz folder lub wpisz jego pełną ścieżkę.",  // pl
        u"Çıktı klasörü belirtilmedi. Lütfen bir klasör seçin veya tam yolunu yazın.",  // tr
        u"Папку для збереження не вказано. Виберіть папку або введіть її повний шлях.",  // uk
        u"Папка для сохранения не указана. Выберите папку или введите её полный путь.",  // ru
    }},
    {Message::ChoiceOutsideList, {  // a list position no editor offers, e.g. from another program's file
        u"有一项选择超出其列表范围。未生成文件。",  // zh
        u"A choice lies outside its list. Nothing was written.",  // en
        u"Eine Auswahl liegt außerhalb ihrer Liste. Es wurde nichts geschrieben.",  // de
        u"Valinta on luettelonsa ulkopuolella. Mitään ei kirjoitettu.",  // fi
        u"Una scelta è fuori dal suo elenco. Non è stato scritto nulla.",  // it
        u"Un choix est hors de sa liste. Rien n'a été écrit.",  // fr
        u"Egy választás kívül esik a listáján. Semmi sem lett kiírva.",  // hu
        u"Izbira je zunaj svojega seznama. Nič ni bilo zapisano.",  // sl
        u"Volba leží mimo svůj seznam. Nic nebylo zapsáno.",  // cs
        u"選択肢が一覧の範囲外です。何も書き込まれていません。",  // ja
        u"Pasirinkimas yra už sąrašo ribų. Nieko neįrašyta.",  // lt
        u"Wybór jest spoza listy. Nic nie zostało zapisane.",  // pl
        u"Bir seçim listesinin dışında. Hiçbir şey yazılmadı.",  // tr
        u"Вибір поза межами списку. Нічого не записано.",  // uk
        u"Выбор вне своего списка. Ничего не записано.",  // ru
    }},
    {Message::NoBrowser, {  // Main window: the address follows
        u"无法启动网页浏览器。最新更新的网址：",  // zh
        u"No web browser could be started. The latest updates are at:",  // en
        u"Es konnte kein Webbrowser gestartet werden. Die neuesten Updates finden Sie unter:",  // de
        u"Verkkoselainta ei voitu käynnistää. Uusimmat päivitykset ovat osoitteessa:",  // fi
        u"Impossibile avviare un browser web. Gli ultimi aggiornamenti sono su:",  // it
        u"Aucun navigateur web n'a pu être lancé. Les dernières mises à jour sont à l'adresse :",  // fr
        u"Nem sikerült webböngészőt indítani. A legújabb frissítések itt találhatók:",  // hu
        u"Spletnega brskalnika ni bilo mogoče zagnati. Najnovejše posodobitve so na:",  // sl
        u"Nepodařilo se spustit webový prohlížeč. Nejnovější aktualizace jsou na:",  // cs
        u"Webブラウザを起動できませんでした。最新の更新はこちらです:",  // ja
        u"Nepavyko paleisti interneto naršyklės. Naujausi atnaujinimai yra čia:",  // lt
        u"Nie udało się uruchomić przeglądarki. Najnowsze aktualizacje są pod adresem:",  // pl
        u"Web tarayıcısı başlatılamadı. En son güncellemeler şu adreste:",  // tr
        u"Не вдалося запустити веб-браузер. Останні оновлення за адресою:",  // uk
        u"Не удалось запустить веб-браузер. Последние обновления по адресу:",  // ru
    }},
};
// clang-format on

}  // namespace

std::span<const MessageRow> MessageRows() {
    return kRows;
}

std::u16string_view MessageText(Message message, MessageLanguage language) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [message](const MessageRow& r) { return r.message == message; });
    if (row == std::end(kRows)) return {};
    return TextIn(row->texts, language);
}

}  // namespace quorvel
