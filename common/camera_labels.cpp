// Labels of the camera menu editors, one text per language (zh = 1 ... ru = 15).

#include "common/label_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr LabelRow kRows[] = {
    {Label::ImageSize, {
        u"图像尺寸",         // zh
        u"Image Size",       // en
        u"Bildgröße",        // de
        u"kuvakoko",         // fi
        u"Dim. immagine",    // it
        u"Taille image",     // fr
        u"Kepmeret",         // hu
        u"Velikost slike",   // sl
        u"Velikost foto",    // cs
        u"画像サイズ",       // ja
        u"Nuotr. dydis",     // lt
        u"Rozmiar zdjęcia",  // pl
        u"resim boyutu",     // tr
        u"Розмір фото",      // uk
        u"Размер фото",      // ru
    }},
    {Label::VideoSize, {
        u"录像尺寸",        // zh
        u"Video Size",      // en
        u"Videogröße",      // de
        u"videokoko",       // fi
        u"Dim. video",      // it
        u"Taille video",    // fr
        u"Videomeret",      // hu
        u"Velikost videa",  // sl
        u"Velikost videa",  // cs
        u"動画サイズ",      // ja
        u"Vaizdo dydis",    // lt
        u"Rozmiar wideo",   // pl
        u"video boyutu",    // tr
        u"Розмір відео",    // uk
        u"Размер видео",    // ru
    }},
    {Label::PictureNo, {
        u"拍摄张数",         // zh
        u"Picture No.",      // en
        u"Bildanzahl",       // de
        u"kuvamaara",        // fi
        u"N. foto",          // it
        u"Nb photos",        // fr
        u"Kepek szama",      // hu
        u"St. slik",         // sl
        u"Pocet fotek",      // cs
        u"撮影枚数",         // ja
        u"Nuotr. sk.",       // lt
        u"Liczba zdjęć",     // pl
        u"fotoğraf sayısı",  // tr
        u"Кількість фото",   // uk
        u"Кол-во фото",      // ru
    }},
    {Label::TimeStamp, {
        u"时间戳",           // zh
        u"Time Stamp",       // en
        u"Zeitstempel",      // de
        u"aikaleima",        // fi
        u"Marca temporale",  // it
        u"Horodatage",       // fr
        u"Idobelyeg",        // hu
        u"Casovni zig",      // sl
        u"Casove razitko",   // cs
        u"タイムスタンプ",   // ja
        u"Laiko zyma",       // lt
        u"Znacznik czasu",   // pl
        u"zaman damgası",    // tr
        u"Мітка часу",       // uk
        u"Метка времени",    // ru
    }},
    {Label::SenseLevel, {
        u"灵敏度",            // zh
        u"Sense Level",       // en
        u"Empfindlichkeit",   // de
        u"herkkyys",          // fi
        u"Sensibilità",       // it
        u"Sensibilite",       // fr
        u"Erzekenyseg",       // hu
        u"Obcutljivost",      // sl
        u"Citlivost",         // cs
        u"感度",              // ja
        u"Jautrumas",         // lt
        u"Czułość",           // pl
        u"hassasiyet",        // tr
        u"Чутливість",        // uk
        u"Чувствительность",  // ru
    }},
    {Label::VideoLength, {
        u"录像长度",          // zh
        u"Video Length",      // en
        u"Videolänge",        // de
        u"videon pituus",     // fi
        u"Durata video",      // it
        u"Duree video",       // fr
        u"Video hossza",      // hu
        u"Dolzina videa",     // sl
        u"Delka videa",       // cs
        u"動画の長さ",        // ja
        u"Vaizdo trukme",     // lt
        u"Długość wideo",     // pl
        u"video süresi",      // tr
        u"Тривалість відео",  // uk
        u"Длина видео",       // ru
    }},
    {Label::Interval, {
        u"间隔时间",    // zh
        u"Interval",    // en
        u"Intervall",   // de
        u"kuvausvali",  // fi
        u"Intervallo",  // it
        u"Intervalle",  // fr
        u"Idokoz",      // hu
        u"Interval",    // sl
        u"Interval",    // cs
        u"撮影間隔",    // ja
        u"Intervalas",  // lt
        u"Interwał",    // pl
        u"aralık",      // tr
        u"Інтервал",    // uk
        u"Интервал",    // ru
    }},
    {Label::SetClock, {
        u"设置时间",         // zh
        u"Set Clock",        // en
        u"Uhr stellen",      // de
        u"aseta aika",       // fi
        u"Imposta ora",      // it
        u"Reglage heure",    // fr
        u"Ora beallitasa",   // hu
        u"Nastavi uro",      // sl
        u"Nastavit cas",     // cs
        u"時刻設定",         // ja
        u"Nustatyti laika",  // lt
        u"Ustaw zegar",      // pl
        u"saati ayarla",     // tr
        u"Встановити час",   // uk
        u"Установка часов",  // ru
    }},
    {Label::Timer, {
        u"定时设置",       // zh
        u"Timer",          // en
        u"Zeitschaltung",  // de
        u"ajastin",        // fi
        u"Timer",          // it
        u"Minuterie",      // fr
        u"Idozito",        // hu
        u"Casovnik",       // sl
        u"Casovac",        // cs
        u"タイマー",       // ja
        u"Laikmatis",      // lt
        u"Harmonogram",    // pl
        u"zamanlayıcı",    // tr
        u"Таймер",         // uk
        u"Таймер",         // ru
    }},
    {Label::Timer1, {
        u"定时设置1",        // zh
        u"Timer1",           // en
        u"Zeitschaltung 1",  // de
        u"ajastin 1",        // fi
        u"Timer 1",          // it
        u"Minuterie 1",      // fr
        u"Idozito 1",        // hu
        u"Casovnik 1",       // sl
        u"Casovac 1",        // cs
        u"タイマー1",        // ja
        u"Laikmatis 1",      // lt
        u"Harmonogram 1",    // pl
        u"zamanlayıcı 1",    // tr
        u"Таймер 1",         // uk
        u"Таймер 1",         // ru
    }},
    {Label::Timer2, {
        u"定时设置2",        // zh
        u"Timer2",           // en
        u"Zeitschaltung 2",  // de
        u"ajastin 2",        // fi
        u"Timer 2",          // it
        u"Minuterie 2",      // fr
        u"Idozito 2",        // hu
        u"Casovnik 2",       // sl
        u"Casovac 2",        // cs
        u"タイマー2",        // ja
        u"Laikmatis 2",      // lt
        u"Harmonogram 2",    // pl
        u"zamanlayıcı 2",    // tr
        u"Таймер 2",         // uk
        u"Таймер 2",         // ru
    }},
    {Label::SerialNo, {
        u"序列号",        // zh
        u"Serial No.",    // en
        u"Seriennr.",     // de
        u"sarjanumero",   // fi
        u"N. serie",      // it
        u"No de serie",   // fr
        u"Sorozatszam",   // hu
        u"Serijska st.",  // sl
        u"Seriove c.",    // cs
        u"シリアル番号",  // ja
        u"Serijos nr.",   // lt
        u"Nr seryjny",    // pl
        u"seri no",       // tr
        u"Серійний №",    // uk
        u"Серийный №",    // ru
    }},
    {Label::TimeLapse, {
        u"定时拍摄",          // zh
        u"Time Lapse",        // en
        u"Zeitraffer",        // de
        u"ajastettu kuvaus",  // fi
        u"Scatto progr.",     // it
        u"Photo programmee",  // fr
        u"Idozitett felv.",   // hu
        u"Casovni zamik",     // sl
        u"Casosber",          // cs
        u"タイムラプス",      // ja
        u"Periodinis foto",   // lt
        u"Poklatkowy",        // pl
        u"hızlandırılmış",    // tr
        u"Покадрова зйомка",  // uk
        u"Интервал. съёмка",  // ru
    }},
    {Label::Start, {
        u"开始:",       // zh
        u"Start:",      // en
        u"Beginn:",     // de
        u"alku:",       // fi
        u"Inizio:",     // it
        u"Debut:",      // fr
        u"Kezdes:",     // hu
        u"Zacetek:",    // sl
        u"Zacatek:",    // cs
        u"開始:",       // ja
        u"Pradzia:",    // lt
        u"Początek:",   // pl
        u"başlangıç:",  // tr
        u"Початок:",    // uk
        u"Начало:",     // ru
    }},
    {Label::Stop, {
        u"停止:",     // zh
        u"Stop:",     // en
        u"Ende:",     // de
        u"loppu:",    // fi
        u"Fine:",     // it
        u"Fin:",      // fr
        u"Vege:",     // hu
        u"Konec:",    // sl
        u"Konec:",    // cs
        u"停止:",     // ja
        u"Pabaiga:",  // lt
        u"Koniec:",   // pl
        u"bitiş:",    // tr
        u"Кінець:",   // uk
        u"Конец:",    // ru
    }},
    {Label::Hour, {
        u"小时",   // zh
        u"Hour",   // en
        u"Std",    // de
        u"tunti",  // fi
        u"Ora",    // it
        u"Heure",  // fr
        u"Ora",    // hu
        u"Ura",    // sl
        u"Hod",    // cs
        u"時",     // ja
        u"Val",    // lt
        u"Godz.",  // pl
        u"saat",   // tr
        u"Год.",   // uk
        u"Час",    // ru
    }},
    {Label::Min, {
        u"分钟",    // zh
        u"Min",     // en
        u"Min",     // de
        u"min.",    // fi
        u"min.",    // it
        u"Min",     // fr
        u"prec",    // hu
        u"Min.",    // sl
        u"Min",     // cs
        u"分",      // ja
        u"min",     // lt
        u"Min.",    // pl
        u"dakika",  // tr
        u"Мин.",    // uk
        u"Мин",     // ru
    }},
    {Label::Sec, {
        u"秒钟",    // zh
        u"Sec",     // en
        u"Sek",     // de
        u"s",       // fi
        u"sec.",    // it
        u"Sec",     // fr
        u"mp",      // hu
        u"Sek.",    // sl
        u"Sec",     // cs
        u"秒",      // ja
        u"sek",     // lt
        u"Sek.",    // pl
        u"saniye",  // tr
        u"Сек.",    // uk
        u"Сек",     // ru
    }},
    {Label::DateFormat, {
        u"时间格式",         // zh
        u"Date Format",      // en
        u"Datumsformat",     // de
        u"paivamaaramuoto",  // fi
        u"Formato data",     // it
        u"Format date",      // fr
        u"Datumformatum",    // hu
        u"Format datuma",    // sl
        u"Format data",      // cs
        u"日付形式",         // ja
        u"Datos formatas",   // lt
        u"Format daty",      // pl
        u"tarih biçimi",     // tr
        u"Формат дати",      // uk
        u"Формат даты",      // ru
    }},
    {Label::GetTime, {
        u"获取时间",         // zh
        u"Get Time",         // en
        u"Zeit übernehmen",  // de
        u"hae aika",         // fi
        u"Acquisisci ora",   // it
        u"Lire l'heure",     // fr
        u"Ido lekerese",     // hu
        u"Pridobi cas",      // sl
        u"Nacist cas",       // cs
        u"時刻取得",         // ja
        u"Gauti laika",      // lt
        u"Pobierz czas",     // pl
        u"saati al",         // tr
        u"Отримати час",     // uk
        u"Получить время",   // ru
    }},
    {Label::WirelessPwd, {
        u"无线密码",          // zh
        u"Wireless PWD",      // en
        u"WLAN-Passwort",     // de
        u"WLAN-salasana",     // fi
        u"Password WiFi",     // it
        u"MDP sans fil",      // fr
        u"WiFi jelszo",       // hu
        u"WiFi geslo",        // sl
        u"Heslo WiFi",        // cs
        u"無線パスワード",    // ja
        u"WiFi slaptazodis",  // lt
        u"Hasło Wi-Fi",       // pl
        u"kablosuz şifre",    // tr
        u"Пароль Wi-Fi",      // uk
        u"Пароль Wi-Fi",      // ru
    }},
    {Label::BeepSound, {
        u"按键音",           // zh
        u"Beep Sound",       // en
        u"Tastenton",        // de
        u"nappainaani",      // fi
        u"Suono tasti",      // it
        u"Son touches",      // fr
        u"Gombhang",         // hu
        u"Zvok tipk",        // sl
        u"Zvuk tlacitek",    // cs
        u"操作音",           // ja
        u"Mygtuku garsas",   // lt
        u"Dźwięk klawiszy",  // pl
        u"tuş sesi",         // tr
        u"Звук кнопок",      // uk
        u"Звук кнопок",      // ru
    }},
    {Label::Coordinate, {
        u"坐标",          // zh
        u"Coordinate",    // en
        u"Koordinaten",   // de
        u"koordinaatit",  // fi
        u"Coordinate",    // it
        u"Coordonnees",   // fr
        u"Koordinatak",   // hu
        u"Koordinate",    // sl
        u"Souradnice",    // cs
        u"座標",          // ja
        u"Koordinates",   // lt
        u"Współrzędne",   // pl
        u"koordinat",     // tr
        u"Координати",    // uk
        u"Координаты",    // ru
    }},
    {Label::Dir, {
        u"方向",     // zh
        u"Dir.",     // en
        u"Richt.",   // de
        u"suunta",   // fi
        u"Direz.",   // it
        u"Orient.",  // fr
        u"Irany",    // hu
        u"Smer",     // sl
        u"Smer",     // cs
        u"方向",     // ja
        u"Kryptis",  // lt
        u"Kier.",    // pl
        u"yön",      // tr
        u"Напрям",   // uk
        u"Напр.",    // ru
    }},
    {Label::Degree, {
        u"度",        // zh
        u"Degree",    // en
        u"Grad",      // de
        u"aste",      // fi
        u"Gradi",     // it
        u"Degre",     // fr
        u"Fok",       // hu
        u"Stopinje",  // sl
        u"Stupne",    // cs
        u"度",        // ja
        u"Laipsn.",   // lt
        u"Stopnie",   // pl
        u"derece",    // tr
        u"Градуси",   // uk
        u"Градусы",   // ru
    }},
    {Label::Longitude, {
        u"经度",         // zh
        u"Longitude",    // en
        u"Längengrad",   // de
        u"pituusaste",   // fi
        u"Longitudine",  // it
        u"Longitude",    // fr
        u"Hosszusag",    // hu
        u"Dolzina",      // sl
        u"Delka",        // cs
        u"経度",         // ja
        u"Ilguma",       // lt
        u"Długość",      // pl
        u"boylam",       // tr
        u"Довгота",      // uk
        u"Долгота",      // ru
    }},
    {Label::Latitude, {
        u"纬度",         // zh
        u"Latitude",     // en
        u"Breitengrad",  // de
        u"leveysaste",   // fi
        u"Latitudine",   // it
        u"Latitude",     // fr
        u"Szelesseg",    // hu
        u"Sirina",       // sl
        u"Sirka",        // cs
        u"緯度",         // ja
        u"Platuma",      // lt
        u"Szerokość",    // pl
        u"enlem",        // tr
        u"Широта",       // uk
        u"Широта",       // ru
    }},
    {Label::CompassE, {
        u"东",  // zh
        u"E",   // en
        u"E",   // de
        u"E",   // fi
        u"E",   // it
        u"E",   // fr
        u"E",   // hu
        u"E",   // sl
        u"E",   // cs
        u"東",  // ja
        u"E",   // lt
        u"E",   // pl
        u"E",   // tr
        u"Сх",  // uk
        u"В",   // ru
    }},
    {Label::CompassW, {
        u"西",  // zh
        u"W",   // en
        u"W",   // de
        u"W",   // fi
        u"W",   // it
        u"W",   // fr
        u"W",   // hu
        u"W",   // sl
        u"W",   // cs
        u"西",  // ja
        u"W",   // lt
        u"W",   // pl
        u"W",   // tr
        u"Зх",  // uk
        u"З",   // ru
    }},
    {Label::CompassS, {
        u"南",  // zh
        u"S",   // en
        u"S",   // de
        u"S",   // fi
        u"S",   // it
        u"S",   // fr
        u"S",   // hu
        u"S",   // sl
        u"S",   // cs
        u"南",  // ja
        u"S",   // lt
        u"S",   // pl
        u"S",   // tr
        u"Пд",  // uk
        u"Ю",   // ru
    }},
    {Label::CompassN, {
        u"北",  // zh
        u"N",   // en
        u"N",   // de
        u"N",   // fi
        u"N",   // it
        u"N",   // fr
        u"N",   // hu
        u"N",   // sl
        u"N",   // cs
        u"北",  // ja
        u"N",   // lt
        u"N",   // pl
        u"N",   // tr
        u"Пн",  // uk
        u"С",   // ru
    }},
    {Label::SdCycle, {
        u"循环存储",           // zh
        u"SD Cycle",           // en
        u"Umlaufspeicher",     // de
        u"SD Cycle",           // fi
        u"Ciclo SD",           // it
        u"SD Cycle",           // fr
        u"SD Cycle",           // hu
        u"SD Cycle",           // sl
        u"Cyklus SD",          // cs
        u"循環記憶",           // ja
        u"SD kortelė ciklas",  // lt
        u"Nadpisywanie",       // pl
        u"geri dönüşüm",       // tr
        u"Перезапись SD",      // uk
        u"SD цикл.",           // ru
    }},
    {Label::SidePir, {
        u"侧面PIR",         // zh
        u"Side PIR",        // en
        u"Seiten-BM",       // de
        u"sivutunnistin",   // fi
        u"PIR lat.",        // it
        u"Det.IR passif",   // fr
        u"Oldal.PIVD",      // hu
        u"Stranska PIR",    // sl
        u"Postr.Pir",       // cs
        u"サイドセンサー",  // ja
        u"Soninis PIR",     // lt
        u"Boczne PIR",      // pl
        u"Side PIR",        // tr
        u"Боковые PIR",     // uk
        u"Боковые PIR",     // ru
    }},
};
// clang-format on

}  // namespace

std::span<const LabelRow> CameraLabelRows() {
    return kRows;
}

}  // namespace quorvel
