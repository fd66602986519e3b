// Texts of the e-mail account check, one text per language (zh = 1 ... ru = 15).

#include "common/mail_check_texts.hpp"

#include <array>

#include "common/text_pattern.hpp"
#include "common/utf.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr std::array<LanguageTexts, 9> kWindowRows = {{
    {  // Button
        u"测试电子邮件帐户...",                // zh
        u"Test e-mail account...",             // en
        u"E-Mail-Konto testen...",             // de
        u"Testaa sähköpostitili...",           // fi
        u"Prova account e-mail...",            // it
        u"Tester le compte e-mail...",         // fr
        u"E-mail fiók tesztelése...",          // hu
        u"Preizkusi e-poštni račun...",        // sl
        u"Otestovat e-mailový účet...",        // cs
        u"メールアカウントをテスト...",        // ja
        u"Tikrinti el. pašto paskyrą...",      // lt
        u"Testuj konto e-mail...",             // pl
        u"E-posta hesabını sına...",           // tr
        u"Перевірити поштовий обліковий запис...", // uk
        u"Проверить почтовую учётную запись...",   // ru
    },
    {  // Title
        u"测试电子邮件帐户",
        u"Test e-mail account",
        u"E-Mail-Konto testen",
        u"Sähköpostitilin testi",
        u"Prova dell'account e-mail",
        u"Test du compte e-mail",
        u"E-mail fiók tesztelése",
        u"Preizkus e-poštnega računa",
        u"Test e-mailového účtu",
        u"メールアカウントのテスト",
        u"El. pašto paskyros patikra",
        u"Test konta e-mail",
        u"E-posta hesabı sınaması",
        u"Перевірка поштового облікового запису",
        u"Проверка почтовой учётной записи",
    },
    {  // Question; {recipient}
        u"是否向 {recipient} 发送一封测试邮件？\n“是”发送测试邮件，“否”仅测试登录。",
        u"Send a test e-mail to {recipient}?\nYes sends it; No only logs in.",
        u"Eine Test-E-Mail an {recipient} senden?\nJa sendet sie, Nein meldet sich nur an.",
        u"Lähetetäänkö testiviesti osoitteeseen {recipient}?\nKyllä lähettää sen, Ei vain kirjautuu.",
        u"Inviare un'e-mail di prova a {recipient}?\nSì la invia, No esegue solo l'accesso.",
        u"Envoyer un e-mail de test à {recipient} ?\nOui l'envoie, Non se connecte seulement.",
        u"Küldjön teszt e-mailt ide: {recipient}?\nIgen: elküldi, Nem: csak bejelentkezik.",
        u"Pošljem preizkusno e-pošto na {recipient}?\nDa jo pošlje, Ne se samo prijavi.",
        u"Odeslat zkušební e-mail na {recipient}?\nAno jej odešle, Ne se pouze přihlásí.",
        u"{recipient} にテストメールを送信しますか？\n「はい」で送信、「いいえ」でログインのみ確認します。",
        u"Siųsti bandomąjį laišką adresu {recipient}?\nTaip – išsiunčia, Ne – tik prisijungia.",
        u"Wysłać testowy e-mail do {recipient}?\nTak go wysyła, Nie tylko się loguje.",
        u"{recipient} adresine deneme e-postası gönderilsin mi?\nEvet gönderir, Hayır yalnızca oturum açar.",
        u"Надіслати тестовий лист на {recipient}?\nТак надсилає його, Ні лише входить.",
        u"Отправить тестовое письмо на {recipient}?\nДа отправляет его, Нет только выполняет вход.",
    },
    {  // Running
        u"正在检查...",
        u"Checking...",
        u"Wird geprüft...",
        u"Tarkistetaan...",
        u"Verifica in corso...",
        u"Vérification...",
        u"Ellenőrzés...",
        u"Preverjanje...",
        u"Probíhá kontrola...",
        u"確認中...",
        u"Tikrinama...",
        u"Sprawdzanie...",
        u"Denetleniyor...",
        u"Перевірка...",
        u"Проверка...",
    },
    {  // Passed
        u"检查通过：该帐户可以从这台电脑发送邮件。",
        u"The check passed: the account sends from this computer.",
        u"Prüfung bestanden: Das Konto sendet von diesem Computer.",
        u"Tarkistus onnistui: tili lähettää tältä tietokoneelta.",
        u"Verifica superata: l'account invia da questo computer.",
        u"Vérification réussie : le compte envoie depuis cet ordinateur.",
        u"Sikeres ellenőrzés: a fiók küld erről a számítógépről.",
        u"Preverjanje uspešno: račun pošilja s tega računalnika.",
        u"Kontrola prošla: účet odesílá z tohoto počítače.",
        u"確認に成功しました：このコンピューターからは送信できます。",
        u"Patikra sėkminga: paskyra siunčia iš šio kompiuterio.",
        u"Sprawdzenie udane: konto wysyła z tego komputera.",
        u"Denetim başarılı: hesap bu bilgisayardan gönderiyor.",
        u"Перевірку пройдено: обліковий запис надсилає з цього комп'ютера.",
        u"Проверка пройдена: учётная запись отправляет с этого компьютера.",
    },
    {  // Failed
        u"检查未通过。",
        u"The check did not pass.",
        u"Die Prüfung ist fehlgeschlagen.",
        u"Tarkistus epäonnistui.",
        u"La verifica non è riuscita.",
        u"La vérification a échoué.",
        u"Az ellenőrzés sikertelen.",
        u"Preverjanje ni uspelo.",
        u"Kontrola neprošla.",
        u"確認に失敗しました。",
        u"Patikra nepavyko.",
        u"Sprawdzenie nie powiodło się.",
        u"Denetim başarısız oldu.",
        u"Перевірку не пройдено.",
        u"Проверка не пройдена.",
    },
    {  // Limits: two lines
        u"此检查从这台电脑进行。\n相机通过自己的移动网络发送邮件，此检查无法测试该网络。",
        u"This check runs from this computer.\nThe camera sends over its own mobile connection, which the check cannot test.",
        u"Diese Prüfung läuft auf diesem Computer.\nDie Kamera sendet über ihre eigene Mobilfunkverbindung, die die Prüfung nicht testen kann.",
        u"Tarkistus tehdään tältä tietokoneelta.\nKamera lähettää oman mobiiliyhteytensä kautta, jota tarkistus ei voi testata.",
        u"Questa verifica parte da questo computer.\nLa fotocamera invia tramite la propria connessione mobile, che la verifica non può provare.",
        u"Cette vérification part de cet ordinateur.\nL'appareil envoie par sa propre connexion mobile, que la vérification ne peut pas tester.",
        u"Az ellenőrzés erről a számítógépről fut.\nA kamera a saját mobilkapcsolatán küld, ezt az ellenőrzés nem tudja tesztelni.",
        u"Preverjanje teče s tega računalnika.\nKamera pošilja prek svoje mobilne povezave, ki je preverjanje ne more preizkusiti.",
        u"Kontrola probíhá z tohoto počítače.\nFotoaparát odesílá přes vlastní mobilní připojení, které kontrola otestovat nemůže.",
        u"この確認はこのコンピューターから行います。\nカメラは自身のモバイル回線で送信するため、その回線は確認できません。",
        u"Patikra vykdoma iš šio kompiuterio.\nKamera siunčia per savo mobilųjį ryšį, kurio patikra išbandyti negali.",
        u"Sprawdzenie odbywa się z tego komputera.\nAparat wysyła przez własne połączenie komórkowe, którego sprawdzenie nie może przetestować.",
        u"Bu denetim bu bilgisayardan yapılır.\nKamera kendi mobil bağlantısıyla gönderir; denetim bu bağlantıyı sınayamaz.",
        u"Перевірка виконується з цього комп'ютера.\nКамера надсилає через власне мобільне з'єднання, яке перевірка випробувати не може.",
        u"Проверка выполняется с этого компьютера.\nКамера отправляет через собственное мобильное соединение, которое проверка испытать не может.",
    },
    {  // Cancel
        u"取消", u"Cancel", u"Abbrechen", u"Peruuta", u"Annulla", u"Annuler", u"Mégse",
        u"Prekliči", u"Zrušit", u"キャンセル", u"Atšaukti", u"Anuluj", u"İptal", u"Скасувати",
        u"Отмена",
    },
    {  // Close
        u"关闭", u"Close", u"Schließen", u"Sulje", u"Chiudi", u"Fermer", u"Bezárás",
        u"Zapri", u"Zavřít", u"閉じる", u"Uždaryti", u"Zamknij", u"Kapat", u"Закрити",
        u"Закрыть",
    },
}};

// One sentence per MailCheckReason, in its order; {detail} is the address or the port.
constexpr std::array<LanguageTexts, 24> kStepRows = {{
    {  // NameResolved
        u"已找到服务器名称：{detail}", u"Server name found: {detail}",
        u"Servername gefunden: {detail}", u"Palvelimen nimi löytyi: {detail}",
        u"Nome del server trovato: {detail}", u"Nom du serveur trouvé : {detail}",
        u"Kiszolgálónév megtalálva: {detail}", u"Ime strežnika najdeno: {detail}",
        u"Název serveru nalezen: {detail}", u"サーバー名が見つかりました: {detail}",
        u"Serverio vardas rastas: {detail}", u"Znaleziono nazwę serwera: {detail}",
        u"Sunucu adı bulundu: {detail}", u"Ім'я сервера знайдено: {detail}",
        u"Имя сервера найдено: {detail}",
    },
    {  // Connected
        u"已连接到端口 {detail}", u"Connected on port {detail}",
        u"Verbunden an Port {detail}", u"Yhdistetty porttiin {detail}",
        u"Connesso sulla porta {detail}", u"Connecté sur le port {detail}",
        u"Kapcsolódva a(z) {detail} porton", u"Povezano na vratih {detail}",
        u"Připojeno na portu {detail}", u"ポート {detail} に接続しました",
        u"Prisijungta prie prievado {detail}", u"Połączono na porcie {detail}",
        u"{detail} numaralı bağlantı noktasına bağlanıldı", u"З'єднано на порту {detail}",
        u"Подключено к порту {detail}",
    },
    {  // ImplicitTls
        u"连接已加密（SSL/TLS）", u"Connection encrypted (SSL/TLS)",
        u"Verbindung verschlüsselt (SSL/TLS)", u"Yhteys salattu (SSL/TLS)",
        u"Connessione cifrata (SSL/TLS)", u"Connexion chiffrée (SSL/TLS)",
        u"Titkosított kapcsolat (SSL/TLS)", u"Povezava šifrirana (SSL/TLS)",
        u"Spojení šifrováno (SSL/TLS)", u"接続は暗号化されています (SSL/TLS)",
        u"Ryšys užšifruotas (SSL/TLS)", u"Połączenie szyfrowane (SSL/TLS)",
        u"Bağlantı şifreli (SSL/TLS)", u"З'єднання зашифровано (SSL/TLS)",
        u"Соединение зашифровано (SSL/TLS)",
    },
    {  // StartTls
        u"连接已加密（STARTTLS）", u"Connection encrypted (STARTTLS)",
        u"Verbindung verschlüsselt (STARTTLS)", u"Yhteys salattu (STARTTLS)",
        u"Connessione cifrata (STARTTLS)", u"Connexion chiffrée (STARTTLS)",
        u"Titkosított kapcsolat (STARTTLS)", u"Povezava šifrirana (STARTTLS)",
        u"Spojení šifrováno (STARTTLS)", u"接続は暗号化されています (STARTTLS)",
        u"Ryšys užšifruotas (STARTTLS)", u"Połączenie szyfrowane (STARTTLS)",
        u"Bağlantı şifreli (STARTTLS)", u"З'єднання зашифровано (STARTTLS)",
        u"Соединение зашифровано (STARTTLS)",
    },
    {  // NoEncryption
        u"服务器不提供加密：密码以明文传输",
        u"The server offers no encryption: the password travels unencrypted",
        u"Der Server bietet keine Verschlüsselung: Das Passwort wird unverschlüsselt übertragen",
        u"Palvelin ei tarjoa salausta: salasana kulkee salaamattomana",
        u"Il server non offre cifratura: la password viaggia in chiaro",
        u"Le serveur n'offre aucun chiffrement : le mot de passe circule en clair",
        u"A kiszolgáló nem kínál titkosítást: a jelszó titkosítatlanul utazik",
        u"Strežnik ne ponuja šifriranja: geslo potuje nešifrirano",
        u"Server nenabízí šifrování: heslo putuje nešifrovaně",
        u"サーバーは暗号化を提供していません：パスワードは暗号化されずに送られます",
        u"Serveris nesiūlo šifravimo: slaptažodis siunčiamas nešifruotas",
        u"Serwer nie oferuje szyfrowania: hasło jest przesyłane jawnie",
        u"Sunucu şifreleme sunmuyor: parola şifresiz iletiliyor",
        u"Сервер не пропонує шифрування: пароль передається незашифрованим",
        u"Сервер не предлагает шифрования: пароль передаётся незашифрованным",
    },
    {  // LoginAccepted
        u"登录成功", u"Login accepted", u"Anmeldung angenommen", u"Kirjautuminen hyväksytty",
        u"Accesso accettato", u"Connexion acceptée", u"Bejelentkezés elfogadva",
        u"Prijava sprejeta", u"Přihlášení přijato", u"ログインが受け付けられました",
        u"Prisijungimas priimtas", u"Logowanie przyjęte", u"Oturum açma kabul edildi",
        u"Вхід прийнято", u"Вход принят",
    },
    {  // NoLoginAsked
        u"服务器未要求登录", u"The server asked for no login",
        u"Der Server verlangt keine Anmeldung", u"Palvelin ei pyytänyt kirjautumista",
        u"Il server non ha chiesto l'accesso", u"Le serveur n'a demandé aucune connexion",
        u"A kiszolgáló nem kért bejelentkezést", u"Strežnik ni zahteval prijave",
        u"Server nepožadoval přihlášení", u"サーバーはログインを求めませんでした",
        u"Serveris neprašė prisijungti", u"Serwer nie zażądał logowania",
        u"Sunucu oturum açma istemedi", u"Сервер не вимагав входу",
        u"Сервер не потребовал входа",
    },
    {  // AccountUsable
        u"帐户可用", u"The account is usable", u"Das Konto ist nutzbar", u"Tili on käytettävissä",
        u"L'account è utilizzabile", u"Le compte est utilisable", u"A fiók használható",
        u"Račun je uporaben", u"Účet je použitelný", u"アカウントは使用できます",
        u"Paskyra tinkama", u"Konto jest gotowe do użycia", u"Hesap kullanılabilir",
        u"Обліковий запис придатний", u"Учётная запись пригодна",
    },
    {  // TestMailAccepted
        u"服务器已接受发给收件人的测试邮件", u"The server accepted the test e-mail for the recipient",
        u"Der Server hat die Test-E-Mail für den Empfänger angenommen",
        u"Palvelin hyväksyi testiviestin vastaanottajalle",
        u"Il server ha accettato l'e-mail di prova per il destinatario",
        u"Le serveur a accepté l'e-mail de test pour le destinataire",
        u"A kiszolgáló elfogadta a teszt e-mailt a címzettnek",
        u"Strežnik je sprejel preizkusno e-pošto za prejemnika",
        u"Server přijal zkušební e-mail pro příjemce",
        u"サーバーは受信者宛てのテストメールを受け付けました",
        u"Serveris priėmė bandomąjį laišką gavėjui",
        u"Serwer przyjął testowy e-mail dla odbiorcy",
        u"Sunucu alıcı için deneme e-postasını kabul etti",
        u"Сервер прийняв тестовий лист для одержувача",
        u"Сервер принял тестовое письмо для получателя",
    },
    {  // ServerNameInvalid
        u"服务器名称无效", u"The server name is not valid", u"Der Servername ist ungültig",
        u"Palvelimen nimi ei kelpaa", u"Il nome del server non è valido",
        u"Le nom du serveur n'est pas valide", u"A kiszolgálónév érvénytelen",
        u"Ime strežnika ni veljavno", u"Název serveru není platný", u"サーバー名が無効です",
        u"Serverio vardas netinkamas", u"Nazwa serwera jest nieprawidłowa",
        u"Sunucu adı geçersiz", u"Ім'я сервера недійсне", u"Имя сервера недопустимо",
    },
    {  // PortInvalid
        u"端口必须是 1 到 65535 之间的数字", u"The port must be a number from 1 to 65535",
        u"Der Port muss eine Zahl von 1 bis 65535 sein", u"Portin on oltava luku 1–65535",
        u"La porta deve essere un numero da 1 a 65535", u"Le port doit être un nombre de 1 à 65535",
        u"A port 1 és 65535 közötti szám legyen", u"Vrata morajo biti število od 1 do 65535",
        u"Port musí být číslo od 1 do 65535", u"ポートは 1 から 65535 までの数値にしてください",
        u"Prievadas turi būti skaičius nuo 1 iki 65535", u"Port musi być liczbą od 1 do 65535",
        u"Bağlantı noktası 1 ile 65535 arasında bir sayı olmalıdır",
        u"Порт має бути числом від 1 до 65535", u"Порт должен быть числом от 1 до 65535",
    },
    {  // AddressInvalid
        u"电子邮件地址包含无法发送的字符",
        u"An e-mail address holds characters that cannot be sent",
        u"Eine E-Mail-Adresse enthält Zeichen, die nicht gesendet werden können",
        u"Sähköpostiosoitteessa on merkkejä, joita ei voi lähettää",
        u"Un indirizzo e-mail contiene caratteri che non si possono inviare",
        u"Une adresse e-mail contient des caractères impossibles à envoyer",
        u"Egy e-mail cím nem küldhető karaktereket tartalmaz",
        u"E-poštni naslov vsebuje znake, ki jih ni mogoče poslati",
        u"E-mailová adresa obsahuje znaky, které nelze odeslat",
        u"メールアドレスに送信できない文字が含まれています",
        u"El. pašto adrese yra simbolių, kurių negalima išsiųsti",
        u"Adres e-mail zawiera znaki, których nie można wysłać",
        u"Bir e-posta adresi gönderilemeyen karakterler içeriyor",
        u"Адреса електронної пошти містить символи, які неможливо надіслати",
        u"Адрес электронной почты содержит символы, которые нельзя отправить",
    },
    {  // NameNotFound
        u"找不到服务器名称", u"The server name was not found", u"Der Servername wurde nicht gefunden",
        u"Palvelimen nimeä ei löytynyt", u"Il nome del server non è stato trovato",
        u"Le nom du serveur est introuvable", u"A kiszolgálónév nem található",
        u"Imena strežnika ni mogoče najti", u"Název serveru nebyl nalezen",
        u"サーバー名が見つかりません", u"Serverio vardas nerastas",
        u"Nie znaleziono nazwy serwera", u"Sunucu adı bulunamadı",
        u"Ім'я сервера не знайдено", u"Имя сервера не найдено",
    },
    {  // PortClosed
        u"服务器拒绝了此端口上的连接", u"The server refused a connection on this port",
        u"Der Server lehnt Verbindungen an diesem Port ab",
        u"Palvelin hylkäsi yhteyden tähän porttiin",
        u"Il server ha rifiutato la connessione su questa porta",
        u"Le serveur a refusé la connexion sur ce port",
        u"A kiszolgáló elutasította a kapcsolatot ezen a porton",
        u"Strežnik je zavrnil povezavo na teh vratih",
        u"Server odmítl spojení na tomto portu",
        u"サーバーはこのポートへの接続を拒否しました",
        u"Serveris atmetė ryšį šiuo prievadu",
        u"Serwer odrzucił połączenie na tym porcie",
        u"Sunucu bu bağlantı noktasındaki bağlantıyı reddetti",
        u"Сервер відхилив з'єднання на цьому порту",
        u"Сервер отклонил подключение к этому порту",
    },
    {  // TimedOut
        u"服务器在时限内没有应答", u"The server did not answer within the time limit",
        u"Der Server hat nicht rechtzeitig geantwortet",
        u"Palvelin ei vastannut määräajassa",
        u"Il server non ha risposto entro il tempo limite",
        u"Le serveur n'a pas répondu dans le délai imparti",
        u"A kiszolgáló nem válaszolt az időkorláton belül",
        u"Strežnik ni odgovoril v časovni omejitvi",
        u"Server neodpověděl v časovém limitu",
        u"サーバーが制限時間内に応答しませんでした",
        u"Serveris neatsakė per nustatytą laiką",
        u"Serwer nie odpowiedział w wyznaczonym czasie",
        u"Sunucu süre sınırı içinde yanıt vermedi",
        u"Сервер не відповів у межах часу",
        u"Сервер не ответил за отведённое время",
    },
    {  // LineDropped
        u"服务器断开了连接", u"The server ended the connection",
        u"Der Server hat die Verbindung beendet", u"Palvelin katkaisi yhteyden",
        u"Il server ha chiuso la connessione", u"Le serveur a mis fin à la connexion",
        u"A kiszolgáló bontotta a kapcsolatot", u"Strežnik je prekinil povezavo",
        u"Server ukončil spojení", u"サーバーが接続を切断しました",
        u"Serveris nutraukė ryšį", u"Serwer zakończył połączenie",
        u"Sunucu bağlantıyı kesti", u"Сервер розірвав з'єднання",
        u"Сервер разорвал соединение",
    },
    {  // CertificateInvalid
        u"服务器的证书对此服务器名称无效，检查已停止",
        u"The server's certificate is not valid for this server name; the check stopped",
        u"Das Zertifikat des Servers gilt nicht für diesen Servernamen; die Prüfung wurde beendet",
        u"Palvelimen varmenne ei kelpaa tälle palvelinnimelle; tarkistus keskeytettiin",
        u"Il certificato del server non è valido per questo nome; la verifica si è fermata",
        u"Le certificat du serveur n'est pas valide pour ce nom ; la vérification s'est arrêtée",
        u"A kiszolgáló tanúsítványa nem érvényes erre a névre; az ellenőrzés leállt",
        u"Potrdilo strežnika ni veljavno za to ime; preverjanje se je ustavilo",
        u"Certifikát serveru pro tento název neplatí; kontrola byla zastavena",
        u"サーバーの証明書はこのサーバー名に対して有効ではないため、確認を中止しました",
        u"Serverio sertifikatas šiam vardui negalioja; patikra sustabdyta",
        u"Certyfikat serwera nie jest ważny dla tej nazwy; sprawdzanie przerwano",
        u"Sunucunun sertifikası bu ad için geçerli değil; denetim durduruldu",
        u"Сертифікат сервера недійсний для цього імені; перевірку зупинено",
        u"Сертификат сервера недействителен для этого имени; проверка остановлена",
    },
    {  // EncryptionFailed
        u"无法建立加密连接", u"The encrypted connection could not be set up",
        u"Die verschlüsselte Verbindung kam nicht zustande",
        u"Salattua yhteyttä ei voitu muodostaa",
        u"Non è stato possibile stabilire la connessione cifrata",
        u"La connexion chiffrée n'a pas pu être établie",
        u"A titkosított kapcsolat nem jött létre",
        u"Šifrirane povezave ni bilo mogoče vzpostaviti",
        u"Šifrované spojení se nepodařilo navázat",
        u"暗号化された接続を確立できませんでした",
        u"Nepavyko užmegzti šifruoto ryšio",
        u"Nie udało się nawiązać szyfrowanego połączenia",
        u"Şifreli bağlantı kurulamadı",
        u"Не вдалося встановити зашифроване з'єднання",
        u"Не удалось установить зашифрованное соединение",
    },
    {  // LoginRefused
        u"服务器拒绝了登录", u"The server refused the login",
        u"Der Server hat die Anmeldung abgelehnt", u"Palvelin hylkäsi kirjautumisen",
        u"Il server ha rifiutato l'accesso", u"Le serveur a refusé la connexion au compte",
        u"A kiszolgáló elutasította a bejelentkezést", u"Strežnik je zavrnil prijavo",
        u"Server odmítl přihlášení", u"サーバーはログインを拒否しました",
        u"Serveris atmetė prisijungimą", u"Serwer odrzucił logowanie",
        u"Sunucu oturum açmayı reddetti", u"Сервер відхилив вхід",
        u"Сервер отклонил вход",
    },
    {  // SenderRefused
        u"服务器拒绝了发件人地址", u"The server refused the sender address",
        u"Der Server hat die Absenderadresse abgelehnt", u"Palvelin hylkäsi lähettäjän osoitteen",
        u"Il server ha rifiutato l'indirizzo del mittente",
        u"Le serveur a refusé l'adresse de l'expéditeur",
        u"A kiszolgáló elutasította a feladó címét", u"Strežnik je zavrnil naslov pošiljatelja",
        u"Server odmítl adresu odesílatele", u"サーバーは送信者アドレスを拒否しました",
        u"Serveris atmetė siuntėjo adresą", u"Serwer odrzucił adres nadawcy",
        u"Sunucu gönderen adresini reddetti", u"Сервер відхилив адресу відправника",
        u"Сервер отклонил адрес отправителя",
    },
    {  // RecipientRefused
        u"服务器拒绝了收件人地址", u"The server refused the recipient address",
        u"Der Server hat die Empfängeradresse abgelehnt", u"Palvelin hylkäsi vastaanottajan osoitteen",
        u"Il server ha rifiutato l'indirizzo del destinatario",
        u"Le serveur a refusé l'adresse du destinataire",
        u"A kiszolgáló elutasította a címzett címét", u"Strežnik je zavrnil naslov prejemnika",
        u"Server odmítl adresu příjemce", u"サーバーは受信者アドレスを拒否しました",
        u"Serveris atmetė gavėjo adresą", u"Serwer odrzucił adres odbiorcy",
        u"Sunucu alıcı adresini reddetti", u"Сервер відхилив адресу одержувача",
        u"Сервер отклонил адрес получателя",
    },
    {  // Cancelled
        u"检查已取消", u"The check was cancelled", u"Die Prüfung wurde abgebrochen",
        u"Tarkistus peruutettiin", u"La verifica è stata annullata",
        u"La vérification a été annulée", u"Az ellenőrzés megszakítva",
        u"Preverjanje je bilo preklicano", u"Kontrola byla zrušena", u"確認を取り消しました",
        u"Patikra atšaukta", u"Sprawdzanie anulowano", u"Denetim iptal edildi",
        u"Перевірку скасовано", u"Проверка отменена",
    },
    {  // CheckFailed
        u"检查失败", u"The check failed", u"Die Prüfung ist gescheitert",
        u"Tarkistus epäonnistui", u"La verifica non è riuscita", u"La vérification a échoué",
        u"Az ellenőrzés sikertelen", u"Preverjanje ni uspelo", u"Kontrola selhala",
        u"確認に失敗しました", u"Patikra nepavyko", u"Sprawdzanie nie powiodło się",
        u"Denetim başarısız", u"Перевірка не вдалася", u"Проверка не удалась",
    },
    {  // CheckUnavailable
        u"无法启动检查程序 quorvel-mail-check",
        u"The check program quorvel-mail-check could not be started",
        u"Das Prüfprogramm quorvel-mail-check konnte nicht gestartet werden",
        u"Tarkistusohjelmaa quorvel-mail-check ei voitu käynnistää",
        u"Impossibile avviare il programma di verifica quorvel-mail-check",
        u"Le programme de vérification quorvel-mail-check n'a pas pu démarrer",
        u"A quorvel-mail-check ellenőrző program nem indítható",
        u"Programa za preverjanje quorvel-mail-check ni bilo mogoče zagnati",
        u"Kontrolní program quorvel-mail-check nelze spustit",
        u"確認プログラム quorvel-mail-check を起動できませんでした",
        u"Nepavyko paleisti patikros programos quorvel-mail-check",
        u"Nie można uruchomić programu sprawdzającego quorvel-mail-check",
        u"Denetim programı quorvel-mail-check başlatılamadı",
        u"Не вдалося запустити програму перевірки quorvel-mail-check",
        u"Не удалось запустить программу проверки quorvel-mail-check",
    },
}};
// clang-format on

}  // namespace

std::u16string_view MailCheckTextOf(MailCheckText key, Language language) {
    return TextIn(kWindowRows[static_cast<std::size_t>(key)], language);
}

std::u16string MailCheckQuestion(std::u16string_view recipient, Language language) {
    return FillPattern(MailCheckTextOf(MailCheckText::Question, language),
                       {{u"recipient", recipient}});
}

bool ShowsDetailBelow(MailCheckReason reason) {
    return reason != MailCheckReason::NameResolved && reason != MailCheckReason::Connected;
}

std::u16string MailCheckStepSentence(const MailCheckStep& step, Language language) {
    const std::u16string_view pattern =
        TextIn(kStepRows[static_cast<std::size_t>(step.reason)], language);
    if (ShowsDetailBelow(step.reason)) return std::u16string(pattern);
    const std::u16string detail = FromUtf8(step.detail);
    return FillPattern(pattern, {{u"detail", detail}});
}

std::vector<std::u16string> MailCheckStepLines(const MailCheckStep& step,
                                               Language language) {
    std::vector<std::u16string> lines{MailCheckStepSentence(step, language)};
    if (ShowsDetailBelow(step.reason) && !step.detail.empty()) {
        lines.push_back(u"    " + FromUtf8(step.detail));
    }
    return lines;
}

std::span<const LanguageTexts> MailCheckWindowTextRows() {
    return kWindowRows;
}

std::span<const LanguageTexts> MailCheckStepTextRows() {
    return kStepRows;
}

}  // namespace quorvel
