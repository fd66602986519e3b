// Button labels of every editor and the labels several editors share, one text per
// language (zh = 1 ... ru = 15).

#include "common/label_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr LabelRow kRows[] = {
    {Label::Select, {
        u"选择目录",      // zh
        u"Select",        // en
        u"Auswahl",       // de
        u"valitse",       // fi
        u"Seleziona",     // it
        u"Choix",         // fr
        u"Kivalaszt",     // hu
        u"Izberi",        // sl
        u"Vybrat",        // cs
        u"フォルダ選択",  // ja
        u"Pasirinkti",    // lt
        u"Wybierz",       // pl
        u"seçenek",       // tr
        u"Выбор",         // uk
        u"Выбрать",       // ru
    }},
    {Label::Generate, {
        u"生成配置文件",  // zh
        u"Generate",      // en
        u"Generieren",    // de
        u"luo",           // fi
        u"Invio",         // it
        u"Creer",         // fr
        u"Generálása",    // hu
        u"Ustvari",       // sl
        u"Generovat",     // cs
        u"ファイル作成",  // ja
        u"Issaugoti",     // lt
        u"Generuj",       // pl
        u"oluştur",       // tr
        u"Создать",       // uk
        u"Создать",       // ru
    }},
    {Label::Read, {
        u"读取",       // zh
        u"Read",       // en
        u"Lesen",      // de
        u"lue",        // fi
        u"Leggi",      // it
        u"Lire",       // fr
        u"Beolvas",    // hu
        u"Preberi",    // sl
        u"Načíst",     // cs
        u"読込",       // ja
        u"Nuskaityti", // lt
        u"Wczytaj",    // pl
        u"oku",        // tr
        u"Читати",     // uk
        u"Читать",     // ru
    }},
    {Label::Exit, {
        u"退出",     // zh
        u"Exit",     // en
        u"Beenden",  // de
        u"poistu",   // fi
        u"Indiet",   // it
        u"Retour",   // fr
        u"Vissz.",   // hu
        u"Nazaj",    // sl
        u"Vystup",   // cs
        u"終了",     // ja
        u"Exit",     // lt
        u"Wyjscie",  // pl
        u"çıkış",    // tr
        u"Выход",    // uk
        u"Выход",    // ru
    }},
    {Label::Mode, {
        u"模式",          // zh
        u"Mode",          // en
        u"Modus",         // de
        u"kuvaustila",    // fi
        u"Modo",          // it
        u"Mode",          // fr
        u"Mod",           // hu
        u"Nacin",         // sl
        u"Rezim",         // cs
        u"モード",        // ja
        u"Rezimas",       // lt
        u"Tryb",          // pl
        u"Mod",           // tr
        u"Режим камеры",  // uk
        u"Режим",         // ru
    }},
    {Label::Default, {
        u"出厂设置",        // zh
        u"Default",         // en
        u"Werkseinstell.",  // de
        u"oletusasetus.",   // fi
        u"Imp. fabbrica.",  // it
        u"Reglage usine",   // fr
        u"Gyari beall.",    // hu
        u"Privzeto",        // sl
        u"Reset",           // cs
        u"初期設定",        // ja
        u"Gamykl.nustat.",  // lt
        u"Domyślne",        // pl
        u"gecikme",         // tr
        u"дефолт",          // uk
        u"Сброс",           // ru
    }},
    {Label::Off, {
        u"关闭",     // zh
        u"Off",      // en
        u"Aus",      // de
        u"pois",     // fi
        u"OFF",      // it
        u"Arret",    // fr
        u"Ki",       // hu
        u"Lzklop",   // sl
        u"Vypnuto",  // cs
        u"オフ",     // ja
        u"NE",       // lt
        u"Wył.",     // pl
        u"kapama",   // tr
        u"Выкл",     // uk
        u"Выкл",     // ru
    }},
    {Label::Other, {
        u"其他",    // zh
        u"Other",   // en
        u"Other",   // de
        u"Other",   // fi
        u"Other",   // it
        u"Other",   // fr
        u"Other",   // hu
        u"Other",   // sl
        u"Other",   // cs
        u"Other",   // ja
        u"Other",   // lt
        u"Inny",    // pl
        u"Diğer",   // tr
        u"Інші",    // uk
        u"другое",  // ru
    }},
    {Label::Folder, {
        u"文件夹",    // zh
        u"Folder",    // en
        u"Ordner",    // de
        u"Kansio",    // fi
        u"Cartella",  // it
        u"Dossier",   // fr
        u"Mappa",     // hu
        u"Mapa",      // sl
        u"Složka",    // cs
        u"フォルダ",  // ja
        u"Aplankas",  // lt
        u"Folder",    // pl
        u"Klasör",    // tr
        u"Папка",     // uk
        u"Папка",     // ru
    }},
};
// clang-format on

}  // namespace

std::span<const LabelRow> EditorButtonLabelRows() {
    return kRows;
}

}  // namespace quorvel
