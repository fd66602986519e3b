// The explanations under the messages that name only a field or a code, in the 15
// interface languages (zh = 1 ... ru = 15).

#include <algorithm>
#include <iterator>

#include "common/message_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr MessageRow kRows[] = {
    {Message::SmtpServer, {
        u"SMTP 服务器为空。请输入邮件服务器的名称或地址，例如 smtp.example.com。",  // zh
        u"The SMTP server is empty. Enter the name or address of the mail server, e.g. smtp.example.com.",  // en
        u"Der SMTP-Server ist leer. Geben Sie den Namen oder die Adresse des Mailservers ein, z. B. smtp.example.com.",  // de
        u"SMTP-palvelin puuttuu. Syötä postipalvelimen nimi tai osoite, esim. smtp.example.com.",  // fi
        u"Il server SMTP è vuoto. Inserire il nome o l'indirizzo del server di posta, ad es. smtp.example.com.",  // it
        u"Le serveur SMTP est vide. Saisissez le nom ou l'adresse du serveur de messagerie, p. ex. smtp.example.com.",  // fr
        u"Az SMTP szerver üres. Adja meg a levelezőszerver nevét vagy címét, pl. smtp.example.com.",  // hu
        u"SMTP strežnik je prazen. Vnesite ime ali naslov poštnega strežnika, npr. smtp.example.com.",  // sl
        u"Server SMTP je prázdný. Zadejte název nebo adresu poštovního serveru, např. smtp.example.com.",  // cs
        u"SMTPサーバーが空です。メールサーバーの名前またはアドレスを入力してください(例: smtp.example.com)。",  // ja
        u"SMTP serveris tuščias. Įveskite pašto serverio pavadinimą arba adresą, pvz., smtp.example.com.",  // lt
        u"Serwer SMTP jest pusty. Wpisz nazwę lub adres serwera poczty, np. smtp.example.com.",  // pl
        u"SMTP sunucusu boş. Posta sunucusunun adını veya adresini girin, ör. smtp.example.com.",  // tr
        u"Сервер SMTP порожній. Введіть ім'я або адресу поштового сервера, напр. smtp.example.com.",  // uk
        u"Сервер SMTP пуст. Введите имя или адрес почтового сервера, напр. smtp.example.com.",  // ru
    }},
};
// clang-format on

}  // namespace

std::span<const MessageRow> MessageDetailRows() {
    return kRows;
}

std::u16string_view MessageDetail(Message message, MessageLanguage language) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [message](const MessageRow& r) { return r.message == message; });
    if (row == std::end(kRows)) return {};
    return TextIn(row->texts, language);
}

}  // namespace quorvel
