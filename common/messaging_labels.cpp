// Labels of the MMS and SMTP editors, one text per language (zh = 1 ... ru = 15).

#include "common/label_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr LabelRow kRows[] = {
    {Label::PicturesPerDay, {
        u"拍摄张数/每天",     // zh
        u"Picture No./ day",  // en
        u"Bilder/Tag",        // de
        u"kuvaa/paiva",       // fi
        u"Foto/giorno",       // it
        u"Photos/jour",       // fr
        u"Kep/nap",           // hu
        u"Slik/dan",          // sl
        u"Fotek/den",         // cs
        u"撮影枚数/日",       // ja
        u"Nuotr./diena",      // lt
        u"Zdjęć/dzień",       // pl
        u"fotoğraf/gün",      // tr
        u"Фото/день",         // uk
        u"Фото/день",         // ru
    }},
    {Label::NoteUnlimited, {
        u"注： 0 = 无限制",      // zh
        u"Note: 0 = Unlimited",  // en
        u"0 = unbegrenzt",       // de
        u"huom: 0 = rajaton",    // fi
        u"Nota: 0 = illim.",     // it
        u"Note: 0 = illimite",   // fr
        u"0 = korlatlan",        // hu
        u"Op.: 0 = neomejeno",   // sl
        u"0 = bez omezeni",      // cs
        u"注: 0 = 無制限",       // ja
        u"0 = neribota",         // lt
        u"0 = bez limitu",       // pl
        u"not: 0 = sınırsız",    // tr
        u"0 = без обмежень",     // uk
        u"0 = без огранич.",     // ru
    }},
    {Label::Country, {
        u"国家",     // zh
        u"Country",  // en
        u"Land",     // de
        u"maa",      // fi
        u"Paese",    // it
        u"Pays",     // fr
        u"Orszag",   // hu
        u"Drzava",   // sl
        u"Zeme",     // cs
        u"国",       // ja
        u"Salis",    // lt
        u"Kraj",     // pl
        u"ülke",     // tr
        u"Країна",   // uk
        u"Страна",   // ru
    }},
    {Label::Operator, {
        u"运营商",         // zh
        u"Operator",       // en
        u"Netzbetreiber",  // de
        u"operaattori",    // fi
        u"Operatore",      // it
        u"Operateur",      // fr
        u"Szolgaltato",    // hu
        u"Operater",       // sl
        u"Operator",       // cs
        u"通信事業者",     // ja
        u"Operatorius",    // lt
        u"Operator",       // pl
        u"operatör",       // tr
        u"Оператор",       // uk
        u"Оператор",       // ru
    }},
    {Label::SmsRemoteControl, {
        u"短信远程控制",        // zh
        u"SMS Remote Control",  // en
        u"SMS-Fernsteuerung",   // de
        u"SMS-etaohjaus",       // fi
        u"Controllo SMS",       // it
        u"Commande SMS",        // fr
        u"SMS taviranyitas",    // hu
        u"SMS upravljanje",     // sl
        u"SMS ovladani",        // cs
        u"SMSリモート操作",     // ja
        u"SMS valdymas",        // lt
        u"Sterowanie SMS",      // pl
        u"SMS ile kontrol",     // tr
        u"SMS-керування",       // uk
        u"SMS-управление",      // ru
    }},
    {Label::H, {
        u"H",  // zh
        u"H",  // en
        u"H",  // de
        u"H",  // fi
        u"H",  // it
        u"H",  // fr
        u"H",  // hu
        u"H",  // sl
        u"H",  // cs
        u"H",  // ja
        u"H",  // lt
        u"H",  // pl
        u"H",  // tr
        u"H",  // uk
        u"H",  // ru
    }},
    {Label::Account, {
        u"帐号",             // zh
        u"Account",          // en
        u"Konto",            // de
        u"kayttajatunnus",   // fi
        u"Utente",           // it
        u"Compte",           // fr
        u"Felhasznalo",      // hu
        u"Racun",            // sl
        u"Ucet",             // cs
        u"アカウント",       // ja
        u"Paskyra",          // lt
        u"Konto",            // pl
        u"hesap",            // tr
        u"Обліковий запис",  // uk
        u"Учётная запись",   // ru
    }},
    {Label::PasswordAccount, {
        u"密码",          // zh
        u"Password",      // en
        u"Passwort",      // de
        u"salasana",      // fi
        u"Password",      // it
        u"Mot de passe",  // fr
        u"Jelszo",        // hu
        u"Geslo",         // sl
        u"Heslo",         // cs
        u"パスワード",    // ja
        u"Slaptazodis",   // lt
        u"Hasło",         // pl
        u"şifre",         // tr
        u"Пароль",        // uk
        u"Пароль",        // ru
    }},
    {Label::PhoneNo, {
        u"手机号码",        // zh
        u"Phone No",        // en
        u"Telefonnr.",      // de
        u"puhelinnumero",   // fi
        u"N. telefono",     // it
        u"No telephone",    // fr
        u"Telefonszam",     // hu
        u"Tel. stevilka",   // sl
        u"Tel. cislo",      // cs
        u"電話番号",        // ja
        u"Tel. numeris",    // lt
        u"Nr telefonu",     // pl
        u"telefon no",      // tr
        u"Номер телефону",  // uk
        u"Номер телефона",  // ru
    }},
    {Label::Apn, {
        u"APN",  // zh
        u"APN",  // en
        u"APN",  // de
        u"APN",  // fi
        u"APN",  // it
        u"APN",  // fr
        u"APN",  // hu
        u"APN",  // sl
        u"APN",  // cs
        u"APN",  // ja
        u"APN",  // lt
        u"APN",  // pl
        u"APN",  // tr
        u"APN",  // uk
        u"APN",  // ru
    }},
    {Label::Connection, {
        u"连接方式",     // zh
        u"Connection",   // en
        u"Verbindung",   // de
        u"Yhteys",       // fi
        u"Connessione",  // it
        u"Connexion",    // fr
        u"Kapcsolat",    // hu
        u"Povezava",     // sl
        u"Připojení",    // cs
        u"接続方式",     // ja
        u"Ryšys",        // lt
        u"Połączenie",   // pl
        u"Bağlantı",     // tr
        u"Зʼєднання",    // uk
        u"Соединение",   // ru
    }},
    {Label::Mms, {
        u"彩信",  // zh
        u"MMS",   // en
        u"MMS",   // de
        u"MMS",   // fi
        u"MMS",   // it
        u"MMS",   // fr
        u"MMS",   // hu
        u"MMS",   // sl
        u"MMS",   // cs
        u"MMS",   // ja
        u"MMS",   // lt
        u"MMS",   // pl
        u"MMS",   // tr
        u"MMS",   // uk
        u"MMS",   // ru
    }},
    {Label::MmsMode, {
        u"MMS 模式",     // zh
        u"MMS Mode",     // en
        u"MMS-Modus",    // de
        u"MMS-tila",     // fi
        u"Modo MMS",     // it
        u"Mode MMS",     // fr
        u"MMS mod",      // hu
        u"MMS nacin",    // sl
        u"Rezim MMS",    // cs
        u"MMSモード",    // ja
        u"MMS rezimas",  // lt
        u"Tryb MMS",     // pl
        u"MMS modu",     // tr
        u"Режим MMS",    // uk
        u"Режим MMS",    // ru
    }},
    {Label::MmsStatus, {
        u"MMS 发送",        // zh
        u"MMS Status",      // en
        u"MMS-Versand",     // de
        u"MMS-lahetys",     // fi
        u"Invio MMS",       // it
        u"Envoi MMS",       // fr
        u"MMS kuldes",      // hu
        u"MMS posiljanje",  // sl
        u"Odesilani MMS",   // cs
        u"MMS送信",         // ja
        u"MMS siuntimas",   // lt
        u"Wysyłanie MMS",   // pl
        u"MMS gönderimi",   // tr
        u"Надсилання MMS",  // uk
        u"Отправка MMS",    // ru
    }},
    {Label::Url, {
        u"彩信网址",  // zh
        u"URL",       // en
        u"URL",       // de
        u"URL",       // fi
        u"URL",       // it
        u"URL",       // fr
        u"URL",       // hu
        u"URL",       // sl
        u"URL",       // cs
        u"URL",       // ja
        u"URL",       // lt
        u"URL",       // pl
        u"URL",       // tr
        u"URL",       // uk
        u"URL",       // ru
    }},
    {Label::Gateway, {
        u"彩信网关",      // zh
        u"Gateway",       // en
        u"Gateway",       // de
        u"yhdyskaytava",  // fi
        u"Gateway",       // it
        u"Passerelle",    // fr
        u"Atjaro",        // hu
        u"Prehod",        // sl
        u"Brana",         // cs
        u"ゲートウェイ",  // ja
        u"Sietuvas",      // lt
        u"Brama",         // pl
        u"ağ geçidi",     // tr
        u"Шлюз",          // uk
        u"Шлюз",          // ru
    }},
    {Label::PortMms, {
        u"彩信端口",   // zh
        u"Port",       // en
        u"Port",       // de
        u"portti",     // fi
        u"Porta",      // it
        u"Port",       // fr
        u"Port",       // hu
        u"Vrata",      // sl
        u"Port",       // cs
        u"ポート",     // ja
        u"Prievadas",  // lt
        u"Port",       // pl
        u"port",       // tr
        u"Порт",       // uk
        u"Порт",       // ru
    }},
    {Label::Email, {
        u"邮箱",        // zh
        u"Email",       // en
        u"E-Mail",      // de
        u"sahkoposti",  // fi
        u"Email",       // it
        u"E-mail",      // fr
        u"E-mail",      // hu
        u"E-posta",     // sl
        u"E-mail",      // cs
        u"メール",      // ja
        u"El. pastas",  // lt
        u"E-mail",      // pl
        u"e-posta",     // tr
        u"Ел. пошта",   // uk
        u"Эл. почта",   // ru
    }},
    {Label::PhoneOrEmail, {
        u"手机号码或邮件",     // zh
        u"Phone or Email",     // en
        u"Telefon/E-Mail",     // de
        u"puhelin/s-posti",    // fi
        u"Telefono/Email",     // it
        u"Tel. ou e-mail",     // fr
        u"Telefon/E-mail",     // hu
        u"Telefon/E-posta",    // sl
        u"Telefon/E-mail",     // cs
        u"電話番号/メール",    // ja
        u"Tel./el. pastas",    // lt
        u"Telefon/e-mail",     // pl
        u"telefon/e-posta",    // tr
        u"Телефон/ел. пошта",  // uk
        u"Телефон/эл. почта",  // ru
    }},
    {Label::SmtpMode, {
        u"Smtp 模式",     // zh
        u"Smtp Mode",     // en
        u"SMTP-Modus",    // de
        u"SMTP-tila",     // fi
        u"Modo SMTP",     // it
        u"Mode SMTP",     // fr
        u"SMTP mod",      // hu
        u"SMTP nacin",    // sl
        u"Rezim SMTP",    // cs
        u"SMTPモード",    // ja
        u"SMTP rezimas",  // lt
        u"Tryb SMTP",     // pl
        u"SMTP modu",     // tr
        u"Режим SMTP",    // uk
        u"Режим SMTP",    // ru
    }},
    {Label::SmtpStatus, {
        u"Smtp 发送状态",    // zh
        u"Smtp Status",      // en
        u"SMTP-Versand",     // de
        u"SMTP-lahetys",     // fi
        u"Invio SMTP",       // it
        u"Envoi SMTP",       // fr
        u"SMTP kuldes",      // hu
        u"SMTP posiljanje",  // sl
        u"Odesilani SMTP",   // cs
        u"SMTP送信",         // ja
        u"SMTP siuntimas",   // lt
        u"Wysyłanie SMTP",   // pl
        u"SMTP gönderimi",   // tr
        u"Надсилання SMTP",  // uk
        u"Отправка SMTP",    // ru
    }},
    {Label::GprsSetting, {
        u"GPRS 设置",          // zh
        u"GPRS Setting",       // en
        u"GPRS-Einstellung",   // de
        u"GPRS-asetukset",     // fi
        u"Impost. GPRS",       // it
        u"Reglage GPRS",       // fr
        u"GPRS beallitas",     // hu
        u"GPRS nastavitve",    // sl
        u"Nastaveni GPRS",     // cs
        u"GPRS設定",           // ja
        u"GPRS nustat.",       // lt
        u"Ustawienia GPRS",    // pl
        u"GPRS ayarı",         // tr
        u"Налаштування GPRS",  // uk
        u"Настройки GPRS",     // ru
    }},
    {Label::Sender, {
        u"发送端",       // zh
        u"Sender",       // en
        u"Absender",     // de
        u"lahettaja",    // fi
        u"Mittente",     // it
        u"Expediteur",   // fr
        u"Felado",       // hu
        u"Posiljatelj",  // sl
        u"Odesilatel",   // cs
        u"送信者",       // ja
        u"Siuntejas",    // lt
        u"Nadawca",      // pl
        u"gönderen",     // tr
        u"Відправник",   // uk
        u"Отправитель",  // ru
    }},
    {Label::Recipients, {
        u"收件人",          // zh
        u"Recipients",      // en
        u"Empfänger",       // de
        u"vastaanottajat",  // fi
        u"Destinatari",     // it
        u"Destinataires",   // fr
        u"Cimzettek",       // hu
        u"Prejemniki",      // sl
        u"Prijemci",        // cs
        u"受信者",          // ja
        u"Gavejai",         // lt
        u"Odbiorcy",        // pl
        u"alıcılar",        // tr
        u"Одержувачі",      // uk
        u"Получатели",      // ru
    }},
    {Label::SmtpServer, {
        u"Smtp 服务器",    // zh
        u"Smtp Server",    // en
        u"SMTP-Server",    // de
        u"SMTP-palvelin",  // fi
        u"Server SMTP",    // it
        u"Serveur SMTP",   // fr
        u"SMTP szerver",   // hu
        u"SMTP streznik",  // sl
        u"Server SMTP",    // cs
        u"SMTPサーバー",   // ja
        u"SMTP serveris",  // lt
        u"Serwer SMTP",    // pl
        u"SMTP sunucusu",  // tr
        u"Сервер SMTP",    // uk
        u"Сервер SMTP",    // ru
    }},
    {Label::PortSmtp, {
        u"Smtp端口",   // zh
        u"Port",       // en
        u"Port",       // de
        u"portti",     // fi
        u"Porta",      // it
        u"Port",       // fr
        u"Port",       // hu
        u"Vrata",      // sl
        u"Port",       // cs
        u"ポート",     // ja
        u"Prievadas",  // lt
        u"Port",       // pl
        u"port",       // tr
        u"Порт",       // uk
        u"Порт",       // ru
    }},
    {Label::SenderEmail, {
        u"发送人邮箱",        // zh
        u"Sender Email",      // en
        u"Absender-E-Mail",   // de
        u"lahett. s-posti",   // fi
        u"Email mittente",    // it
        u"E-mail exped.",     // fr
        u"Felado e-mail",     // hu
        u"E-posta posilj.",   // sl
        u"E-mail odesil.",    // cs
        u"送信者メール",      // ja
        u"Siuntejo el. p.",   // lt
        u"E-mail nadawcy",    // pl
        u"gönderen e-posta",  // tr
        u"Ел. пошта відпр.",  // uk
        u"Эл. почта отпр.",   // ru
    }},
    {Label::PasswordSender, {
        u"发送人密码",        // zh
        u"Password",          // en
        u"Passwort",          // de
        u"salasana",          // fi
        u"Password",          // it
        u"Mot de passe",      // fr
        u"Jelszo",            // hu
        u"Geslo",             // sl
        u"Heslo",             // cs
        u"送信者パスワード",  // ja
        u"Slaptazodis",       // lt
        u"Hasło",             // pl
        u"şifre",             // tr
        u"Пароль",            // uk
        u"Пароль",            // ru
    }},
    {Label::Email01, {
        u"邮箱 01",        // zh
        u"Email 01",       // en
        u"E-Mail 01",      // de
        u"sahkoposti 01",  // fi
        u"Email 01",       // it
        u"E-mail 01",      // fr
        u"E-mail 01",      // hu
        u"E-posta 01",     // sl
        u"E-mail 01",      // cs
        u"メール 01",      // ja
        u"El. pastas 01",  // lt
        u"E-mail 01",      // pl
        u"e-posta 01",     // tr
        u"Ел. пошта 01",   // uk
        u"Эл. почта 01",   // ru
    }},
    {Label::Sms, {
        u"短信",  // zh
        u"SMS",   // en
        u"SMS",   // de
        u"SMS",   // fi
        u"SMS",   // it
        u"SMS",   // fr
        u"SMS",   // hu
        u"SMS",   // sl
        u"SMS",   // cs
        u"SMS",   // ja
        u"SMS",   // lt
        u"SMS",   // pl
        u"SMS",   // tr
        u"SMS",   // uk
        u"SMS",   // ru
    }},
};
// clang-format on

}  // namespace

std::span<const LabelRow> MessagingLabelRows() {
    return kRows;
}

}  // namespace quorvel
