// The explanations under the messages that name only a field or a code, in the 15
// interface languages (zh = 1 ... ru = 15).

#include <algorithm>

#include "common/message_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr MessageRow kRows[] = {
    {Message::PhoneError01, {  // phone1 of 1 to 4 characters
        u"手机号码1少于5个字符。请输入完整号码，或留空。",  // zh
        u"Phone number 1 has fewer than 5 characters. Enter the full number, or leave it empty.",  // en
        u"Telefonnr. 1 hat weniger als 5 Zeichen. Geben Sie die ganze Nummer ein oder lassen Sie das Feld leer.",  // de
        u"Puhelinnumerossa 1 on alle 5 merkkiä. Syötä koko numero tai jätä kenttä tyhjäksi.",  // fi
        u"Il numero di telefono 1 ha meno di 5 caratteri. Inserire il numero completo o lasciarlo vuoto.",  // it
        u"Le numéro de téléphone 1 a moins de 5 caractères. Saisissez le numéro complet ou laissez-le vide.",  // fr
        u"Az 1. telefonszám 5 karakternél rövidebb. Adja meg a teljes számot, vagy hagyja üresen.",  // hu
        u"Telefonska številka 1 ima manj kot 5 znakov. Vnesite celotno številko ali pustite prazno.",  // sl
        u"Telefonní číslo 1 má méně než 5 znaků. Zadejte celé číslo, nebo pole nechte prázdné.",  // cs
        u"電話番号1が5文字未満です。番号をすべて入力するか、空欄にしてください。",  // ja
        u"Telefono numeris 1 turi mažiau nei 5 simbolius. Įveskite visą numerį arba palikite tuščią.",  // lt
        u"Numer telefonu 1 ma mniej niż 5 znaków. Wpisz pełny numer lub pozostaw pole puste.",  // pl
        u"Telefon numarası 1, 5 karakterden kısa. Numaranın tamamını girin veya boş bırakın.",  // tr
        u"Номер телефону 1 має менше 5 символів. Введіть повний номер або залиште поле порожнім.",  // uk
        u"Номер телефона 1 содержит меньше 5 символов. Введите полный номер или оставьте поле пустым.",  // ru
    }},
    {Message::PhoneError01SetPhone1, {  // SMS remote control on without phone1
        u"短信远程控制需要至少5个字符的手机号码1。请输入该号码，或将短信远程控制设为关闭。",  // zh
        u"SMS Remote Control needs phone number 1 of 5 or more characters. Enter it, or set SMS Remote Control to Off.",  // en
        u"SMS-Fernsteuerung braucht Telefonnr. 1 mit 5 oder mehr Zeichen. Geben Sie sie ein oder stellen Sie SMS-Fernsteuerung auf Aus.",  // de
        u"SMS-etaohjaus tarvitsee puhelinnumeron 1, jossa on vähintään 5 merkkiä. Syötä se tai aseta SMS-etaohjaus pois.",  // fi
        u"Controllo SMS richiede il numero di telefono 1 di almeno 5 caratteri. Inserirlo o impostare Controllo SMS su OFF.",  // it
        u"Commande SMS nécessite le numéro de téléphone 1 d'au moins 5 caractères. Saisissez-le ou réglez Commande SMS sur Arret.",  // fr
        u"Az SMS taviranyitas legalább 5 karakteres 1. telefonszámot igényel. Adja meg, vagy állítsa az SMS taviranyitast Ki értékre.",  // hu
        u"SMS upravljanje potrebuje telefonsko številko 1 s 5 ali več znaki. Vnesite jo ali nastavite SMS upravljanje na izklop.",  // sl
        u"SMS ovladani potřebuje telefonní číslo 1 s alespoň 5 znaky. Zadejte ho, nebo nastavte SMS ovladani na Vypnuto.",  // cs
        u"SMSリモート操作には5文字以上の電話番号1が必要です。入力するか、SMSリモート操作をオフにしてください。",  // ja
        u"SMS valdymui reikia telefono numerio 1 iš 5 ar daugiau simbolių. Įveskite jį arba išjunkite SMS valdymą.",  // lt
        u"Sterowanie SMS wymaga numeru telefonu 1 o długości co najmniej 5 znaków. Wpisz go lub wyłącz Sterowanie SMS.",  // pl
        u"SMS ile kontrol için en az 5 karakterli telefon numarası 1 gerekir. Numarayı girin veya SMS ile kontrolü kapatın.",  // tr
        u"SMS-керування потребує номера телефону 1 з 5 або більше символів. Введіть його або вимкніть SMS-керування.",  // uk
        u"SMS-управление требует номер телефона 1 из 5 или более символов. Введите его или выключите SMS-управление.",  // ru
    }},
    {Message::PhoneError02, {  // phone2 of 1 to 4 characters
        u"收件人2少于5个字符。请输入完整的手机号码或邮件地址，或留空。",  // zh
        u"Recipient 2 has fewer than 5 characters. Enter the full phone number or email address, or leave it empty.",  // en
        u"Empfänger 2 hat weniger als 5 Zeichen. Geben Sie die ganze Telefonnummer oder E-Mail-Adresse ein oder lassen Sie das Feld leer.",  // de
        u"Vastaanottajassa 2 on alle 5 merkkiä. Syötä koko puhelinnumero tai sähköpostiosoite tai jätä kenttä tyhjäksi.",  // fi
        u"Il destinatario 2 ha meno di 5 caratteri. Inserire il numero di telefono o l'indirizzo email completo o lasciarlo vuoto.",  // it
        u"Le destinataire 2 a moins de 5 caractères. Saisissez le numéro de téléphone ou l'adresse e-mail complet, ou laissez-le vide.",  // fr
        u"A 2. címzett 5 karakternél rövidebb. Adja meg a teljes telefonszámot vagy e-mail-címet, vagy hagyja üresen.",  // hu
        u"Prejemnik 2 ima manj kot 5 znakov. Vnesite celotno telefonsko številko ali e-poštni naslov ali pustite prazno.",  // sl
        u"Příjemce 2 má méně než 5 znaků. Zadejte celé telefonní číslo nebo e-mailovou adresu, nebo pole nechte prázdné.",  // cs
        u"受信者2が5文字未満です。電話番号またはメールアドレスをすべて入力するか、空欄にしてください。",  // ja
        u"Gavėjas 2 turi mažiau nei 5 simbolius. Įveskite visą telefono numerį arba el. pašto adresą arba palikite tuščią.",  // lt
        u"Odbiorca 2 ma mniej niż 5 znaków. Wpisz pełny numer telefonu lub adres e-mail albo pozostaw pole puste.",  // pl
        u"Alıcı 2, 5 karakterden kısa. Telefon numarasının veya e-posta adresinin tamamını girin ya da boş bırakın.",  // tr
        u"Одержувач 2 має менше 5 символів. Введіть повний номер телефону або адресу ел. пошти чи залиште поле порожнім.",  // uk
        u"Получатель 2 содержит меньше 5 символов. Введите полный номер телефона или адрес эл. почты либо оставьте поле пустым.",  // ru
    }},
    {Message::PhoneError03, {  // phone3 of 1 to 4 characters
        u"收件人3少于5个字符。请输入完整的手机号码或邮件地址，或留空。",  // zh
        u"Recipient 3 has fewer than 5 characters. Enter the full phone number or email address, or leave it empty.",  // en
        u"Empfänger 3 hat weniger als 5 Zeichen. Geben Sie die ganze Telefonnummer oder E-Mail-Adresse ein oder lassen Sie das Feld leer.",  // de
        u"Vastaanottajassa 3 on alle 5 merkkiä. Syötä koko puhelinnumero tai sähköpostiosoite tai jätä kenttä tyhjäksi.",  // fi
        u"Il destinatario 3 ha meno di 5 caratteri. Inserire il numero di telefono o l'indirizzo email completo o lasciarlo vuoto.",  // it
        u"Le destinataire 3 a moins de 5 caractères. Saisissez le numéro de téléphone ou l'adresse e-mail complet, ou laissez-le vide.",  // fr
        u"A 3. címzett 5 karakternél rövidebb. Adja meg a teljes telefonszámot vagy e-mail-címet, vagy hagyja üresen.",  // hu
        u"Prejemnik 3 ima manj kot 5 znakov. Vnesite celotno telefonsko številko ali e-poštni naslov ali pustite prazno.",  // sl
        u"Příjemce 3 má méně než 5 znaků. Zadejte celé telefonní číslo nebo e-mailovou adresu, nebo pole nechte prázdné.",  // cs
        u"受信者3が5文字未満です。電話番号またはメールアドレスをすべて入力するか、空欄にしてください。",  // ja
        u"Gavėjas 3 turi mažiau nei 5 simbolius. Įveskite visą telefono numerį arba el. pašto adresą arba palikite tuščią.",  // lt
        u"Odbiorca 3 ma mniej niż 5 znaków. Wpisz pełny numer telefonu lub adres e-mail albo pozostaw pole puste.",  // pl
        u"Alıcı 3, 5 karakterden kısa. Telefon numarasının veya e-posta adresinin tamamını girin ya da boş bırakın.",  // tr
        u"Одержувач 3 має менше 5 символів. Введіть повний номер телефону або адресу ел. пошти чи залиште поле порожнім.",  // uk
        u"Получатель 3 содержит меньше 5 символов. Введите полный номер телефона или адрес эл. почты либо оставьте поле пустым.",  // ru
    }},
    {Message::PhoneEmailError0, {  // neither phone1 nor the email
        u"手机号码1和邮箱都为空。请至少输入其中之一。",  // zh
        u"Neither phone number 1 nor the email is given. Enter at least one of them.",  // en
        u"Weder Telefonnr. 1 noch E-Mail ist angegeben. Geben Sie mindestens eines davon ein.",  // de
        u"Puhelinnumeroa 1 tai sähköpostia ei ole annettu. Syötä vähintään toinen niistä.",  // fi
        u"Non è indicato né il numero di telefono 1 né l'email. Inserirne almeno uno.",  // it
        u"Ni le numéro de téléphone 1 ni l'e-mail ne sont indiqués. Saisissez au moins l'un des deux.",  // fr
        u"Sem az 1. telefonszám, sem az e-mail nincs megadva. Adjon meg legalább egyet.",  // hu
        u"Ni podana ne telefonska številka 1 ne e-pošta. Vnesite vsaj eno od njiju.",  // sl
        u"Není zadáno telefonní číslo 1 ani e-mail. Zadejte alespoň jedno z nich.",  // cs
        u"電話番号1もメールも入力されていません。少なくともどちらか一方を入力してください。",  // ja
        u"Nenurodytas nei telefono numeris 1, nei el. paštas. Įveskite bent vieną iš jų.",  // lt
        u"Nie podano ani numeru telefonu 1, ani e-maila. Wpisz co najmniej jedno z nich.",  // pl
        u"Ne telefon numarası 1 ne de e-posta girildi. En az birini girin.",  // tr
        u"Не вказано ні номер телефону 1, ні ел. пошту. Введіть хоча б одне з них.",  // uk
        u"Не указан ни номер телефона 1, ни эл. почта. Введите хотя бы одно из них.",  // ru
    }},
    {Message::UrlError0, {  // Manual mode, empty URL
        u"网址为空。在手动模式下请输入运营商的彩信网址，例如 http://mms.example.com。",  // zh
        u"The URL is empty. In Manual mode enter the operator's MMS address, e.g. http://mms.example.com.",  // en
        u"Die URL ist leer. Geben Sie im Modus Manuell die MMS-Adresse des Netzbetreibers ein, z. B. http://mms.example.com.",  // de
        u"URL puuttuu. Syötä manuaalitilassa operaattorin MMS-osoite, esim. http://mms.example.com.",  // fi
        u"L'URL è vuoto. In modalità Manuale inserire l'indirizzo MMS dell'operatore, ad es. http://mms.example.com.",  // it
        u"L'URL est vide. En mode Manuel, saisissez l'adresse MMS de l'opérateur, p. ex. http://mms.example.com.",  // fr
        u"Az URL üres. Kezi módban adja meg a szolgáltató MMS-címét, pl. http://mms.example.com.",  // hu
        u"URL je prazen. V načinu Rocno vnesite naslov MMS operaterja, npr. http://mms.example.com.",  // sl
        u"URL je prázdná. V režimu Rucne zadejte adresu MMS operátora, např. http://mms.example.com.",  // cs
        u"URLが空です。マニュアルモードでは通信事業者のMMSアドレスを入力してください(例: http://mms.example.com)。",  // ja
        u"URL tuščias. Rankiniu režimu įveskite operatoriaus MMS adresą, pvz., http://mms.example.com.",  // lt
        u"URL jest pusty. W trybie ręcznym wpisz adres MMS operatora, np. http://mms.example.com.",  // pl
        u"URL boş. Elle modunda operatörün MMS adresini girin, ör. http://mms.example.com.",  // tr
        u"URL порожній. У ручному режимі введіть MMS-адресу оператора, напр. http://mms.example.com.",  // uk
        u"URL пуст. В ручном режиме введите MMS-адрес оператора, напр. http://mms.example.com.",  // ru
    }},
    {Message::ApnError0, {  // Manual mode, empty APN
        u"APN为空。在手动模式下请输入运营商的接入点名称。",  // zh
        u"The APN is empty. In Manual mode enter the operator's access point name.",  // en
        u"Der APN ist leer. Geben Sie im Modus Manuell den Zugangspunkt (APN) des Netzbetreibers ein.",  // de
        u"APN puuttuu. Syötä manuaalitilassa operaattorin yhteysosoite (APN).",  // fi
        u"L'APN è vuoto. In modalità Manuale inserire il nome del punto di accesso dell'operatore.",  // it
        u"L'APN est vide. En mode Manuel, saisissez le nom du point d'accès de l'opérateur.",  // fr
        u"Az APN üres. Kezi módban adja meg a szolgáltató hozzáférési pontjának nevét.",  // hu
        u"APN je prazen. V načinu Rocno vnesite ime dostopne točke operaterja.",  // sl
        u"APN je prázdný. V režimu Rucne zadejte název přístupového bodu operátora.",  // cs
        u"APNが空です。マニュアルモードでは通信事業者のアクセスポイント名を入力してください。",  // ja
        u"APN tuščias. Rankiniu režimu įveskite operatoriaus prieigos taško pavadinimą.",  // lt
        u"APN jest pusty. W trybie ręcznym wpisz nazwę punktu dostępu operatora.",  // pl
        u"APN boş. Elle modunda operatörün erişim noktası adını girin.",  // tr
        u"APN порожній. У ручному режимі введіть назву точки доступу оператора.",  // uk
        u"APN пуст. В ручном режиме введите имя точки доступа оператора.",  // ru
    }},
    {Message::GatewayError0, {  // Manual mode, empty gateway
        u"网关为空。在手动模式下请输入运营商的彩信网关，例如 10.0.0.172。",  // zh
        u"The gateway is empty. In Manual mode enter the operator's MMS gateway, e.g. 10.0.0.172.",  // en
        u"Das Gateway ist leer. Geben Sie im Modus Manuell das MMS-Gateway des Netzbetreibers ein, z. B. 10.0.0.172.",  // de
        u"Yhdyskäytävä puuttuu. Syötä manuaalitilassa operaattorin MMS-yhdyskäytävä, esim. 10.0.0.172.",  // fi
        u"Il gateway è vuoto. In modalità Manuale inserire il gateway MMS dell'operatore, ad es. 10.0.0.172.",  // it
        u"La passerelle est vide. En mode Manuel, saisissez la passerelle MMS de l'opérateur, p. ex. 10.0.0.172.",  // fr
        u"Az átjáró üres. Kezi módban adja meg a szolgáltató MMS-átjáróját, pl. 10.0.0.172.",  // hu
        u"Prehod je prazen. V načinu Rocno vnesite prehod MMS operaterja, npr. 10.0.0.172.",  // sl
        u"Brána je prázdná. V režimu Rucne zadejte bránu MMS operátora, např. 10.0.0.172.",  // cs
        u"ゲートウェイが空です。マニュアルモードでは通信事業者のMMSゲートウェイを入力してください(例: 10.0.0.172)。",  // ja
        u"Sietuvas tuščias. Rankiniu režimu įveskite operatoriaus MMS sietuvą, pvz., 10.0.0.172.",  // lt
        u"Brama jest pusta. W trybie ręcznym wpisz bramę MMS operatora, np. 10.0.0.172.",  // pl
        u"Ağ geçidi boş. Elle modunda operatörün MMS ağ geçidini girin, ör. 10.0.0.172.",  // tr
        u"Шлюз порожній. У ручному режимі введіть MMS-шлюз оператора, напр. 10.0.0.172.",  // uk
        u"Шлюз пуст. В ручном режиме введите MMS-шлюз оператора, напр. 10.0.0.172.",  // ru
    }},
    {Message::PortError0, {  // Manual mode, empty port
        u"端口为空。在手动模式下请输入网关的端口，例如 80。",  // zh
        u"The port is empty. In Manual mode enter the gateway's port, e.g. 80.",  // en
        u"Der Port ist leer. Geben Sie im Modus Manuell den Port des Gateways ein, z. B. 80.",  // de
        u"Portti puuttuu. Syötä manuaalitilassa yhdyskäytävän portti, esim. 80.",  // fi
        u"La porta è vuota. In modalità Manuale inserire la porta del gateway, ad es. 80.",  // it
        u"Le port est vide. En mode Manuel, saisissez le port de la passerelle, p. ex. 80.",  // fr
        u"A port üres. Kezi módban adja meg az átjáró portját, pl. 80.",  // hu
        u"Vrata so prazna. V načinu Rocno vnesite vrata prehoda, npr. 80.",  // sl
        u"Port je prázdný. V režimu Rucne zadejte port brány, např. 80.",  // cs
        u"ポートが空です。マニュアルモードではゲートウェイのポートを入力してください(例: 80)。",  // ja
        u"Prievadas tuščias. Rankiniu režimu įveskite sietuvo prievadą, pvz., 80.",  // lt
        u"Port jest pusty. W trybie ręcznym wpisz port bramy, np. 80.",  // pl
        u"Port boş. Elle modunda ağ geçidinin portunu girin, ör. 80.",  // tr
        u"Порт порожній. У ручному режимі введіть порт шлюзу, напр. 80.",  // uk
        u"Порт пуст. В ручном режиме введите порт шлюза, напр. 80.",  // ru
    }},
    {Message::GatewayErrorDotKb, {  // a gateway without a dot
        u"网关中没有点。请输入 IP 地址或主机名，例如 10.0.0.172。",  // zh
        u"The gateway has no dot. Enter an IP address or a host name, e.g. 10.0.0.172.",  // en
        u"Das Gateway enthält keinen Punkt. Geben Sie eine IP-Adresse oder einen Hostnamen ein, z. B. 10.0.0.172.",  // de
        u"Yhdyskäytävässä ei ole pistettä. Syötä IP-osoite tai palvelimen nimi, esim. 10.0.0.172.",  // fi
        u"Il gateway non contiene punti. Inserire un indirizzo IP o un nome host, ad es. 10.0.0.172.",  // it
        u"La passerelle ne contient pas de point. Saisissez une adresse IP ou un nom d'hôte, p. ex. 10.0.0.172.",  // fr
        u"Az átjáróban nincs pont. Adjon meg IP-címet vagy gépnevet, pl. 10.0.0.172.",  // hu
        u"Prehod nima pike. Vnesite naslov IP ali ime gostitelja, npr. 10.0.0.172.",  // sl
        u"Brána neobsahuje tečku. Zadejte IP adresu nebo název hostitele, např. 10.0.0.172.",  // cs
        u"ゲートウェイにドットがありません。IPアドレスまたはホスト名を入力してください(例: 10.0.0.172)。",  // ja
        u"Sietuve nėra taško. Įveskite IP adresą arba pagrindinio kompiuterio vardą, pvz., 10.0.0.172.",  // lt
        u"Brama nie zawiera kropki. Wpisz adres IP lub nazwę hosta, np. 10.0.0.172.",  // pl
        u"Ağ geçidinde nokta yok. Bir IP adresi veya ana bilgisayar adı girin, ör. 10.0.0.172.",  // tr
        u"Шлюз не містить крапки. Введіть IP-адресу або ім'я хоста, напр. 10.0.0.172.",  // uk
        u"В шлюзе нет точки. Введите IP-адрес или имя хоста, напр. 10.0.0.172.",  // ru
    }},
    {Message::EmailErrorAt, {  // an email address without "@"; named by its field
        u"地址中没有 @。请输入完整地址，例如 name@example.com。",  // zh
        u"The address has no @. Enter the whole address, e.g. name@example.com.",  // en
        u"Die Adresse enthält kein @. Geben Sie die ganze Adresse ein, z. B. name@example.com.",  // de
        u"Osoitteessa ei ole @-merkkiä. Syötä koko osoite, esim. name@example.com.",  // fi
        u"L'indirizzo non contiene @. Inserire l'indirizzo completo, ad es. name@example.com.",  // it
        u"L'adresse ne contient pas de @. Saisissez l'adresse complète, p. ex. name@example.com.",  // fr
        u"A címben nincs @. Adja meg a teljes címet, pl. name@example.com.",  // hu
        u"Naslov nima znaka @. Vnesite celoten naslov, npr. name@example.com.",  // sl
        u"Adresa neobsahuje @. Zadejte celou adresu, např. name@example.com.",  // cs
        u"アドレスに @ がありません。アドレスをすべて入力してください(例: name@example.com)。",  // ja
        u"Adrese nėra @. Įveskite visą adresą, pvz., name@example.com.",  // lt
        u"Adres nie zawiera @. Wpisz pełny adres, np. name@example.com.",  // pl
        u"Adreste @ yok. Adresin tamamını girin, ör. name@example.com.",  // tr
        u"Адреса не містить @. Введіть повну адресу, напр. name@example.com.",  // uk
        u"В адресе нет @. Введите полный адрес, напр. name@example.com.",  // ru
    }},
    {Message::EmailErrorDot, {  // an email address without "."; named by its field
        u"地址中没有点。请输入完整地址，例如 name@example.com。",  // zh
        u"The address has no dot. Enter the whole address, e.g. name@example.com.",  // en
        u"Die Adresse enthält keinen Punkt. Geben Sie die ganze Adresse ein, z. B. name@example.com.",  // de
        u"Osoitteessa ei ole pistettä. Syötä koko osoite, esim. name@example.com.",  // fi
        u"L'indirizzo non contiene punti. Inserire l'indirizzo completo, ad es. name@example.com.",  // it
        u"L'adresse ne contient pas de point. Saisissez l'adresse complète, p. ex. name@example.com.",  // fr
        u"A címben nincs pont. Adja meg a teljes címet, pl. name@example.com.",  // hu
        u"Naslov nima pike. Vnesite celoten naslov, npr. name@example.com.",  // sl
        u"Adresa neobsahuje tečku. Zadejte celou adresu, např. name@example.com.",  // cs
        u"アドレスにドットがありません。アドレスをすべて入力してください(例: name@example.com)。",  // ja
        u"Adrese nėra taško. Įveskite visą adresą, pvz., name@example.com.",  // lt
        u"Adres nie zawiera kropki. Wpisz pełny adres, np. name@example.com.",  // pl
        u"Adreste nokta yok. Adresin tamamını girin, ör. name@example.com.",  // tr
        u"Адреса не містить крапки. Введіть повну адресу, напр. name@example.com.",  // uk
        u"В адресе нет точки. Введите полный адрес, напр. name@example.com.",  // ru
    }},
    {Message::GprsApn, {  // Manual mode, a GPRS APN of fewer than 2 characters
        u"GPRS APN 少于2个字符。在手动模式下请输入运营商的接入点名称。",  // zh
        u"The GPRS APN has fewer than 2 characters. In Manual mode enter the operator's access point name.",  // en
        u"Der GPRS APN hat weniger als 2 Zeichen. Geben Sie im Modus Manuell den Zugangspunkt des Netzbetreibers ein.",  // de
        u"GPRS APN:ssa on alle 2 merkkiä. Syötä manuaalitilassa operaattorin yhteysosoite.",  // fi
        u"L'APN GPRS ha meno di 2 caratteri. In modalità Manuale inserire il nome del punto di accesso dell'operatore.",  // it
        u"L'APN GPRS a moins de 2 caractères. En mode Manuel, saisissez le nom du point d'accès de l'opérateur.",  // fr
        u"A GPRS APN 2 karakternél rövidebb. Kezi módban adja meg a szolgáltató hozzáférési pontjának nevét.",  // hu
        u"GPRS APN ima manj kot 2 znaka. V načinu Rocno vnesite ime dostopne točke operaterja.",  // sl
        u"GPRS APN má méně než 2 znaky. V režimu Rucne zadejte název přístupového bodu operátora.",  // cs
        u"GPRS APNが2文字未満です。マニュアルモードでは通信事業者のアクセスポイント名を入力してください。",  // ja
        u"GPRS APN turi mažiau nei 2 simbolius. Rankiniu režimu įveskite operatoriaus prieigos taško pavadinimą.",  // lt
        u"GPRS APN ma mniej niż 2 znaki. W trybie ręcznym wpisz nazwę punktu dostępu operatora.",  // pl
        u"GPRS APN 2 karakterden kısa. Elle modunda operatörün erişim noktası adını girin.",  // tr
        u"GPRS APN має менше 2 символів. У ручному режимі введіть назву точки доступу оператора.",  // uk
        u"GPRS APN содержит меньше 2 символов. В ручном режиме введите имя точки доступа оператора.",  // ru
    }},
    {Message::SmtpServer, {  // an SMTP server of fewer than 2 characters
        u"SMTP 服务器为空或过短。请输入邮件服务器的名称或地址，例如 smtp.example.com。",  // zh
        u"The SMTP server is empty or too short. Enter the name or address of the mail server, e.g. smtp.example.com.",  // en
        u"Der SMTP-Server ist leer oder zu kurz. Geben Sie den Namen oder die Adresse des Mailservers ein, z. B. smtp.example.com.",  // de
        u"SMTP-palvelin puuttuu tai on liian lyhyt. Syötä postipalvelimen nimi tai osoite, esim. smtp.example.com.",  // fi
        u"Il server SMTP è vuoto o troppo corto. Inserire il nome o l'indirizzo del server di posta, ad es. smtp.example.com.",  // it
        u"Le serveur SMTP est vide ou trop court. Saisissez le nom ou l'adresse du serveur de messagerie, p. ex. smtp.example.com.",  // fr
        u"Az SMTP szerver üres vagy túl rövid. Adja meg a levelezőszerver nevét vagy címét, pl. smtp.example.com.",  // hu
        u"SMTP strežnik je prazen ali prekratek. Vnesite ime ali naslov poštnega strežnika, npr. smtp.example.com.",  // sl
        u"Server SMTP je prázdný nebo příliš krátký. Zadejte název nebo adresu poštovního serveru, např. smtp.example.com.",  // cs
        u"SMTPサーバーが空か短すぎます。メールサーバーの名前またはアドレスを入力してください(例: smtp.example.com)。",  // ja
        u"SMTP serveris tuščias arba per trumpas. Įveskite pašto serverio pavadinimą arba adresą, pvz., smtp.example.com.",  // lt
        u"Serwer SMTP jest pusty lub za krótki. Wpisz nazwę lub adres serwera poczty, np. smtp.example.com.",  // pl
        u"SMTP sunucusu boş veya çok kısa. Posta sunucusunun adını veya adresini girin, ör. smtp.example.com.",  // tr
        u"Сервер SMTP порожній або закороткий. Введіть ім'я або адресу поштового сервера, напр. smtp.example.com.",  // uk
        u"Сервер SMTP пуст или слишком короткий. Введите имя или адрес почтового сервера, напр. smtp.example.com.",  // ru
    }},
    {Message::Port, {  // an SMTP port of fewer than 2 characters
        u"SMTP 端口少于2个字符。请输入邮件服务器的端口，例如 25、465 或 587。",  // zh
        u"The SMTP port has fewer than 2 characters. Enter the mail server's port, e.g. 25, 465 or 587.",  // en
        u"Der SMTP-Port hat weniger als 2 Zeichen. Geben Sie den Port des Mailservers ein, z. B. 25, 465 oder 587.",  // de
        u"SMTP-portissa on alle 2 merkkiä. Syötä postipalvelimen portti, esim. 25, 465 tai 587.",  // fi
        u"La porta SMTP ha meno di 2 caratteri. Inserire la porta del server di posta, ad es. 25, 465 o 587.",  // it
        u"Le port SMTP a moins de 2 caractères. Saisissez le port du serveur de messagerie, p. ex. 25, 465 ou 587.",  // fr
        u"Az SMTP port 2 karakternél rövidebb. Adja meg a levelezőszerver portját, pl. 25, 465 vagy 587.",  // hu
        u"SMTP vrata imajo manj kot 2 znaka. Vnesite vrata poštnega strežnika, npr. 25, 465 ali 587.",  // sl
        u"Port SMTP má méně než 2 znaky. Zadejte port poštovního serveru, např. 25, 465 nebo 587.",  // cs
        u"SMTPポートが2文字未満です。メールサーバーのポートを入力してください(例: 25、465、587)。",  // ja
        u"SMTP prievadas turi mažiau nei 2 simbolius. Įveskite pašto serverio prievadą, pvz., 25, 465 arba 587.",  // lt
        u"Port SMTP ma mniej niż 2 znaki. Wpisz port serwera poczty, np. 25, 465 lub 587.",  // pl
        u"SMTP portu 2 karakterden kısa. Posta sunucusunun portunu girin, ör. 25, 465 veya 587.",  // tr
        u"Порт SMTP має менше 2 символів. Введіть порт поштового сервера, напр. 25, 465 або 587.",  // uk
        u"Порт SMTP содержит меньше 2 символов. Введите порт почтового сервера, напр. 25, 465 или 587.",  // ru
    }},
    {Message::PleaseInputEmail, {  // a sender or recipient email of fewer than 2 characters; named by its field
        u"地址少于2个字符。请输入完整地址，例如 name@example.com。",  // zh
        u"The address has fewer than 2 characters. Enter the whole address, e.g. name@example.com.",  // en
        u"Die Adresse hat weniger als 2 Zeichen. Geben Sie die ganze Adresse ein, z. B. name@example.com.",  // de
        u"Osoitteessa on alle 2 merkkiä. Syötä koko osoite, esim. name@example.com.",  // fi
        u"L'indirizzo ha meno di 2 caratteri. Inserire l'indirizzo completo, ad es. name@example.com.",  // it
        u"L'adresse a moins de 2 caractères. Saisissez l'adresse complète, p. ex. name@example.com.",  // fr
        u"A cím 2 karakternél rövidebb. Adja meg a teljes címet, pl. name@example.com.",  // hu
        u"Naslov ima manj kot 2 znaka. Vnesite celoten naslov, npr. name@example.com.",  // sl
        u"Adresa má méně než 2 znaky. Zadejte celou adresu, např. name@example.com.",  // cs
        u"アドレスが2文字未満です。アドレスをすべて入力してください(例: name@example.com)。",  // ja
        u"Adresas turi mažiau nei 2 simbolius. Įveskite visą adresą, pvz., name@example.com.",  // lt
        u"Adres ma mniej niż 2 znaki. Wpisz pełny adres, np. name@example.com.",  // pl
        u"Adres 2 karakterden kısa. Adresin tamamını girin, ör. name@example.com.",  // tr
        u"Адреса має менше 2 символів. Введіть повну адресу, напр. name@example.com.",  // uk
        u"Адрес содержит меньше 2 символов. Введите полный адрес, напр. name@example.com.",  // ru
    }},
    {Message::SenderEmailPassword, {  // a sender password of fewer than 2 characters
        u"发送人密码少于2个字符。请输入发送人邮箱账户的密码。",  // zh
        u"The sender's password has fewer than 2 characters. Enter the password of the sender's email account.",  // en
        u"Das Passwort des Absenders hat weniger als 2 Zeichen. Geben Sie das Passwort des E-Mail-Kontos des Absenders ein.",  // de
        u"Lähettäjän salasanassa on alle 2 merkkiä. Syötä lähettäjän sähköpostitilin salasana.",  // fi
        u"La password del mittente ha meno di 2 caratteri. Inserire la password dell'account email del mittente.",  // it
        u"Le mot de passe de l'expéditeur a moins de 2 caractères. Saisissez le mot de passe du compte e-mail de l'expéditeur.",  // fr
        u"A feladó jelszava 2 karakternél rövidebb. Adja meg a feladó e-mail-fiókjának jelszavát.",  // hu
        u"Geslo pošiljatelja ima manj kot 2 znaka. Vnesite geslo e-poštnega računa pošiljatelja.",  // sl
        u"Heslo odesílatele má méně než 2 znaky. Zadejte heslo e-mailového účtu odesílatele.",  // cs
        u"送信者パスワードが2文字未満です。送信者のメールアカウントのパスワードを入力してください。",  // ja
        u"Siuntėjo slaptažodis turi mažiau nei 2 simbolius. Įveskite siuntėjo el. pašto paskyros slaptažodį.",  // lt
        u"Hasło nadawcy ma mniej niż 2 znaki. Wpisz hasło konta e-mail nadawcy.",  // pl
        u"Gönderen şifresi 2 karakterden kısa. Gönderenin e-posta hesabının şifresini girin.",  // tr
        u"Пароль відправника має менше 2 символів. Введіть пароль облікового запису ел. пошти відправника.",  // uk
        u"Пароль отправителя содержит меньше 2 символов. Введите пароль учётной записи эл. почты отправителя.",  // ru
    }},
    {Message::PhoneNoError, {  // a phone number of fewer than 5 characters
        u"手机号码少于5个字符。请输入完整号码，或留空并将短信远程控制设为关闭。",  // zh
        u"The phone number has fewer than 5 characters. Enter the full number, or leave it empty with SMS Remote Control set to Off.",  // en
        u"Die Telefonnr. hat weniger als 5 Zeichen. Geben Sie die ganze Nummer ein oder lassen Sie sie leer, mit SMS-Fernsteuerung auf Aus.",  // de
        u"Puhelinnumerossa on alle 5 merkkiä. Syötä koko numero tai jätä se tyhjäksi ja aseta SMS-etaohjaus pois.",  // fi
        u"Il numero di telefono ha meno di 5 caratteri. Inserire il numero completo o lasciarlo vuoto con Controllo SMS su OFF.",  // it
        u"Le numéro de téléphone a moins de 5 caractères. Saisissez le numéro complet, ou laissez-le vide avec Commande SMS sur Arret.",  // fr
        u"A telefonszám 5 karakternél rövidebb. Adja meg a teljes számot, vagy hagyja üresen, és állítsa az SMS taviranyitast Ki értékre.",  // hu
        u"Telefonska številka ima manj kot 5 znakov. Vnesite celotno številko ali jo pustite prazno in izklopite SMS upravljanje.",  // sl
        u"Telefonní číslo má méně než 5 znaků. Zadejte celé číslo, nebo ho nechte prázdné a SMS ovladani nastavte na Vypnuto.",  // cs
        u"電話番号が5文字未満です。番号をすべて入力するか、空欄にしてSMSリモート操作をオフにしてください。",  // ja
        u"Telefono numeris turi mažiau nei 5 simbolius. Įveskite visą numerį arba palikite tuščią ir išjunkite SMS valdymą.",  // lt
        u"Numer telefonu ma mniej niż 5 znaków. Wpisz pełny numer lub pozostaw pole puste i wyłącz Sterowanie SMS.",  // pl
        u"Telefon numarası 5 karakterden kısa. Numaranın tamamını girin veya boş bırakıp SMS ile kontrolü kapatın.",  // tr
        u"Номер телефону має менше 5 символів. Введіть повний номер або залиште поле порожнім і вимкніть SMS-керування.",  // uk
        u"Номер телефона содержит меньше 5 символов. Введите полный номер или оставьте поле пустым и выключите SMS-управление.",  // ru
    }},

};

// Where the model sends SMS only, phone2 and phone3 take phone numbers, no addresses.
constexpr MessageRow kSmsOnlyRows[] = {
    {Message::PhoneError02, {  // phone2 of 1 to 4 characters where SMS goes to phone numbers only
        u"收件人2少于5个字符。短信只能发送到手机号码：请输入完整号码，或留空。",  // zh
        u"Recipient 2 has fewer than 5 characters. SMS goes to phone numbers only: enter the full number, or leave it empty.",  // en
        u"Empfänger 2 hat weniger als 5 Zeichen. SMS gehen nur an Telefonnummern: Geben Sie die ganze Nummer ein oder lassen Sie das Feld leer.",  // de
        u"Vastaanottajassa 2 on alle 5 merkkiä. Tekstiviestit lähtevät vain puhelinnumeroihin: syötä koko numero tai jätä kenttä tyhjäksi.",  // fi
        u"Il destinatario 2 ha meno di 5 caratteri. Gli SMS vanno solo a numeri di telefono: inserire il numero completo o lasciarlo vuoto.",  // it
        u"Le destinataire 2 a moins de 5 caractères. Les SMS ne vont qu'à des numéros de téléphone : saisissez le numéro complet ou laissez-le vide.",  // fr
        u"A 2. címzett 5 karakternél rövidebb. SMS csak telefonszámra megy: adja meg a teljes számot, vagy hagyja üresen.",  // hu
        u"Prejemnik 2 ima manj kot 5 znakov. SMS gre samo na telefonske številke: vnesite celotno številko ali pustite prazno.",  // sl
        u"Příjemce 2 má méně než 5 znaků. SMS jdou jen na telefonní čísla: zadejte celé číslo, nebo pole nechte prázdné.",  // cs
        u"受信者2が5文字未満です。SMSは電話番号にのみ送信されます。番号をすべて入力するか、空欄にしてください。",  // ja
        u"Gavėjas 2 turi mažiau nei 5 simbolius. SMS siunčiamos tik telefono numeriais: įveskite visą numerį arba palikite tuščią.",  // lt
        u"Odbiorca 2 ma mniej niż 5 znaków. SMS-y trafiają tylko na numery telefonów: wpisz pełny numer lub pozostaw pole puste.",  // pl
        u"Alıcı 2, 5 karakterden kısa. SMS yalnızca telefon numaralarına gider: numaranın tamamını girin veya boş bırakın.",  // tr
        u"Одержувач 2 має менше 5 символів. SMS надсилаються лише на номери телефонів: введіть повний номер або залиште поле порожнім.",  // uk
        u"Получатель 2 содержит меньше 5 символов. SMS отправляются только на номера телефонов: введите полный номер или оставьте поле пустым.",  // ru
    }},
    {Message::PhoneError03, {
        u"收件人3少于5个字符。短信只能发送到手机号码：请输入完整号码，或留空。",  // zh
        u"Recipient 3 has fewer than 5 characters. SMS goes to phone numbers only: enter the full number, or leave it empty.",  // en
        u"Empfänger 3 hat weniger als 5 Zeichen. SMS gehen nur an Telefonnummern: Geben Sie die ganze Nummer ein oder lassen Sie das Feld leer.",  // de
        u"Vastaanottajassa 3 on alle 5 merkkiä. Tekstiviestit lähtevät vain puhelinnumeroihin: syötä koko numero tai jätä kenttä tyhjäksi.",  // fi
        u"Il destinatario 3 ha meno di 5 caratteri. Gli SMS vanno solo a numeri di telefono: inserire il numero completo o lasciarlo vuoto.",  // it
        u"Le destinataire 3 a moins de 5 caractères. Les SMS ne vont qu'à des numéros de téléphone : saisissez le numéro complet ou laissez-le vide.",  // fr
        u"A 3. címzett 5 karakternél rövidebb. SMS csak telefonszámra megy: adja meg a teljes számot, vagy hagyja üresen.",  // hu
        u"Prejemnik 3 ima manj kot 5 znakov. SMS gre samo na telefonske številke: vnesite celotno številko ali pustite prazno.",  // sl
        u"Příjemce 3 má méně než 5 znaků. SMS jdou jen na telefonní čísla: zadejte celé číslo, nebo pole nechte prázdné.",  // cs
        u"受信者3が5文字未満です。SMSは電話番号にのみ送信されます。番号をすべて入力するか、空欄にしてください。",  // ja
        u"Gavėjas 3 turi mažiau nei 5 simbolius. SMS siunčiamos tik telefono numeriais: įveskite visą numerį arba palikite tuščią.",  // lt
        u"Odbiorca 3 ma mniej niż 5 znaków. SMS-y trafiają tylko na numery telefonów: wpisz pełny numer lub pozostaw pole puste.",  // pl
        u"Alıcı 3, 5 karakterden kısa. SMS yalnızca telefon numaralarına gider: numaranın tamamını girin veya boş bırakın.",  // tr
        u"Одержувач 3 має менше 5 символів. SMS надсилаються лише на номери телефонів: введіть повний номер або залиште поле порожнім.",  // uk
        u"Получатель 3 содержит меньше 5 символов. SMS отправляются только на номера телефонов: введите полный номер или оставьте поле пустым.",  // ru
    }},
};
// clang-format on

const MessageRow* FindRow(std::span<const MessageRow> rows, Message message) {
    // The scan runs front to back and stops at the first row whose message matches, so the place
    // of a row in its table has no effect on the result as long as each message occurs once there.
    // Both tables keep to that now. If a second row were added for a message already listed, it
    // would compile and never be reached. The language plays no part here: a row carries the texts
    // of all 15 languages, and the caller picks one afterwards. For PhoneError02 the search takes
    // three comparisons in kRows and one in kSmsOnlyRows.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [message](const MessageRow& r) { return r.message == message; });
    // A message without a row gives a null pointer, which both callers test before they read
    // texts. The end test has to come first, because the end iterator refers to no element and
    // must not be dereferenced. &*row turns the span's iterator, whose type is up to the library,
    // into a plain pointer. That pointer leads into the caller's table and not into the span,
    // which is only a view passed by value, so it stays valid after this function returns. The
    // tables exist for the whole run of the program, and so do their rows.
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

// Gives read access to the whole general table in the order it is written, for code that walks the
// rows instead of asking for one message. The rows are not the full set of messages that
// MessageDetail can explain: GatewayErrorDotGeneric has no row here and gets its text through the
// GatewayErrorDotKb row. Code that compares this list with the Message values has to allow for
// that alias, and for messages that have no explanation at all.
std::span<const MessageRow> MessageDetailRows() {
    // The array converts to a span that takes its length from the array type, so a row added to
    // kRows is included without a count to update. Nothing is copied. The span points at an array
    // with static storage, so a caller may keep it, and the elements are const, so it can't change
    // the texts.
    return kRows;
}

// Gives read access to the replacement texts alone, which are now the rows for PhoneError02 and
// PhoneError03. This is not a complete table for models that send SMS only: a message missing here
// still has its general explanation in MessageDetailRows. Code that wants the text shown for such
// a model should call SmsOnlyMessageDetail, which combines the two tables, and not search this
// list by itself.
std::span<const MessageRow> SmsOnlyDetailRows() {
    // As with the general table, the span's length follows the array, and the view stays valid for
    // the whole run. Both messages listed here also have a row in kRows, so the two spans overlap
    // by message. Joining them into one list would give PhoneError02 and PhoneError03 twice, with
    // different texts.
    return kSmsOnlyRows;
}

// Looks up the general explanation of a message in one language. The message is first reduced to
// the one that owns the row, then the row is searched in kRows, and last the text is taken from
// that row. Having no explanation is a normal result and not an error: the caller gets an empty
// view and can show the message without one. For Message::Port in English the result is the text
// that begins "The SMTP port has fewer than 2 characters". Models that send SMS only go through
// SmsOnlyMessageDetail, which comes back here for messages it has no own text for.
std::u16string_view MessageDetail(Message message, MessageLanguage language) {
    // Both editors' gateway messages mean the same thing; one explanation serves both.
    if (message == Message::GatewayErrorDotGeneric) message = Message::GatewayErrorDotKb;
    // The search has to follow the gateway replacement above. With the original value
    // GatewayErrorDotGeneric it would find no row, and the user would get no explanation for a
    // gateway without a dot. The replacement changes only this function's own copy of the
    // parameter, so the caller still holds the message it passed in. Another pair of messages that
    // share one explanation can be joined in the same way, before this line, without repeating 15
    // texts in the table.
    const MessageRow* row = FindRow(kRows, message);
    // The null test guards the access to row->texts, since FindRow returns null for a message that
    // isn't in the table. The empty view has length zero, so callers can tell "no explanation"
    // from a text with empty(). The language matters only in the second branch: for a message
    // without a row the result is empty whatever language is asked for. TextIn relies on the order
    // of the texts inside a row, which is the interface language order from zh to ru, so a new or
    // edited row must keep that order.
    return row == nullptr ? std::u16string_view() : TextIn(row->texts, language);
}

// Gives the explanation for a model that sends SMS only. The general texts for recipients 2 and 3
// invite the user to enter an email address, which such a model can't use, so those two messages
// get their own wording, and the others keep the general one. The caller decides which kind of
// model it has and calls this function or MessageDetail accordingly; neither function checks the
// model. The two take the same arguments and both return an empty view when there is no
// explanation, so a caller can switch between them freely.
std::u16string_view SmsOnlyMessageDetail(Message message, MessageLanguage language) {
    // The special table is searched first because PhoneError02 and PhoneError03 are in both
    // tables. Asking the general table first would always find them there, and the SMS wording
    // would never appear. The message is used here as it was passed in, before MessageDetail
    // replaces GatewayErrorDotGeneric with GatewayErrorDotKb. A row for GatewayErrorDotKb added to
    // kSmsOnlyRows would therefore not serve GatewayErrorDotGeneric, which would still get the
    // general text.
    const MessageRow* row = FindRow(kSmsOnlyRows, message);
    // A missing row means that this message needs no special wording, so the lookup goes on in the
    // general table, including its handling of the two gateway messages. PhoneError02 is found
    // here and gives "SMS goes to phone numbers only" in English; PhoneError01 isn't, and gets the
    // general text about phone number 1. The result is empty only if MessageDetail has no row
    // either. The choice between the tables is made by message and not by language, so a row in
    // kSmsOnlyRows needs all 15 texts: a gap in one language would not be filled from kRows.
    return row == nullptr ? MessageDetail(message, language) : TextIn(row->texts, language);
}

}  // namespace quorvel
