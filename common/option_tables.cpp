// Option lists of the drop-down controls, one ordered list per language (zh = 1 ... ru = 15).

#include <algorithm>
#include <iterator>

#include "common/labels.hpp"
#include "common/options.hpp"

namespace quorvel {
namespace {

constexpr int kMaxOptions = 4;

struct OptionRow {
    OptionTable table;
    // texts[i] belongs to language index i + 1; a list ends at its first empty entry.
    std::u16string_view texts[kLanguageCount][kMaxOptions];
};

// clang-format off
constexpr OptionRow kRows[] = {
    {OptionTable::Mode, {
        {u"拍照", u"录像", u"拍照+录像"},                  // zh
        {u"Camera", u"Video", u"Camera+Video"},            // en
        {u"Foto-Kamera", u"Video-Kamera", u"Foto+Video"},  // de
        {u"Kamera", u"Video", u"Kamera+Video"},            // fi
        {u"Foto", u"Video", u"Foto e Video"},              // it
        {u"Photo", u"Video", u"Photo+Video"},              // fr
        {u"Camera", u"Video", u"Camera+Video"},            // hu
        {u"Slika", u"Video", u"Slika+Video"},              // sl
        {u"Foto", u"Video", u"Foto+Video"},                // cs
        {u"静止画", u"動画", u"静止画+動画"},              // ja
        {u"Foto", u"Video", u"Foto+Video"},                // lt
        {u"Zdj?cia", u"Wideo", u"Zdj?cia+Wideo"},          // pl
        {u"kamera", u"Vidyo", u"kamera+vidyo"},            // tr
        {u"Фото", u"Видео", u"Фото+Видео"},                // uk
        {u"Фото", u"Видео", u"Фото+Видео"},                // ru
    }},
    {OptionTable::PictureNumber, {
        {u"01 张", u"02 张", u"03 张"},                          // zh
        {u"01 Photo", u"02 Photo", u"03 Photo"},                 // en
        {u"01 Foto", u"02 Foto", u"03 Foto"},                    // de
        {u"01 kuvaa", u"02 kuvaa", u"03 kuvaa"},                 // fi
        {u"01 Foto", u"02 Foto", u"03 Foto"},                    // it
        {u"01 Photo", u"02 Photo", u"03 Photo"},                 // fr
        {u"01 Fenykep", u"02 Fenykep", u"03 Fenykep"},           // hu
        {u"01 Slika", u"02 Slika", u"03 Slika"},                 // sl
        {u"01 Foto", u"02 Foto", u"03 Foto"},                    // cs
        {u"01 Photo", u"02 Photo", u"03 Photo"},                 // ja
        {u"01 Photo", u"02 Photo", u"03 Photo"},                 // lt
        {u"01 Fotografia", u"02 Fotografia", u"03 Fotografia"},  // pl
        {u"01 Fotoğraf", u"02 Fotoğraf", u"03 Fotoğraf"},        // tr
        {u"01 аркушів", u"02 аркушів", u"03 аркушів"},           // uk
        {u"01 фото", u"02 фото", u"03 фото"},                    // ru
    }},
    {OptionTable::SenseLevel, {
        {u"正常", u"高", u"低", u"关闭"},               // zh
        {u"Normal", u"High", u"Low", u"Off"},           // en
        {u"Normal", u"High", u"Low", u"Aus"},           // de
        {u"normaali", u"korkea", u"matala", u"pois"},   // fi
        {u"Normale", u"Alta", u"Bassa", u"OFF"},        // it
        {u"Normal", u"High", u"Low", u"Arret"},         // fr
        {u"Normul", u"Magas", u"Alacsony", u"Ki"},      // hu
        {u"Normalna", u"Visoka", u"Nizka", u"Lzklop"},  // sl
        {u"Normalni", u"Vsoka", u"Nizka", u"Vypnuto"},  // cs
        {u"中", u"高", u"低", u"オフ"},                 // ja
        {u"Normalus", u"Aukstas", u"Zemas", u"NE"},     // lt
        {u"Normalna", u"Wysoka", u"Niska", u"Wył."},    // pl
        {u"Normal", u"yüksek", u"düşük", u"kapama"},    // tr
        {u"Средний", u"Высокий", u"Низкий", u"Выкл"},   // uk
        {u"Нормал.", u"Высокая", u"Низкая", u"Выкл"},   // ru
    }},
    {OptionTable::OnOff, {
        {u"开", u"关"},            // zh
        {u"On", u"Off"},           // en
        {u"Ein", u"Aus"},          // de
        {u"paalla", u"pois"},      // fi
        {u"ON", u"OFF"},           // it
        {u"Marche", u"Arret"},     // fr
        {u"Be", u"Ki"},            // hu
        {u"Vklop", u"Lzklop"},     // sl
        {u"Zapnuto", u"Vypnuto"},  // cs
        {u"オン", u"オフ"},        // ja
        {u"FAIP", u"NE"},          // lt
        {u"Wł.", u"Wył."},         // pl
        {u"açık", u"kapama"},      // tr
        {u"Вкл", u"Выкл"},         // uk
        {u"Вкл", u"Выкл"},         // ru
    }},
    // The same words as OnOff in the opposite order; the stored code follows the list.
    {OptionTable::OffOn, {
        {u"关", u"开"},            // zh
        {u"Off", u"On"},           // en
        {u"Aus", u"Ein"},          // de
        {u"pois", u"paalla"},      // fi
        {u"OFF", u"ON"},           // it
        {u"Arret", u"Marche"},     // fr
        {u"Ki", u"Be"},            // hu
        {u"Lzklop", u"Vklop"},     // sl
        {u"Vypnuto", u"Zapnuto"},  // cs
        {u"オフ", u"オン"},        // ja
        {u"NE", u"FAIP"},          // lt
        {u"Wył.", u"Wł."},         // pl
        {u"kapama", u"açık"},      // tr
        {u"Выкл", u"Вкл"},         // uk
        {u"Выкл", u"Вкл"},         // ru
    }},
    {OptionTable::IntervalUnit, {
        {u"秒", u"分"},          // zh
        {u"Sec", u"Min"},        // en
        {u"Sek", u"Min"},        // de
        {u"s", u"min."},         // fi
        {u"sec.", u"min."},      // it
        {u"Sec", u"Min"},        // fr
        {u"mp", u"prec"},        // hu
        {u"Sek.", u"Min."},      // sl
        {u"Sec", u"Min"},        // cs
        {u"秒", u"分"},          // ja
        {u"sek", u"min"},        // lt
        {u"Sek.", u"Min."},      // pl
        {u"saniye", u"dakika"},  // tr
        {u"Сек.", u"Мин."},      // uk
        {u"Сек", u"Мин"},        // ru
    }},
    {OptionTable::DateFormat, {
        {u"年月日", u"月日年", u"日月年"},        // zh
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // en
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // de
        {u"VVKKPP", u"KKPPVV", u"PPKKVV"},        // fi
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // it
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // fr
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // hu
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // sl
        {u"RRMMDD", u"MMDDRR", u"DDMMRR"},        // cs
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // ja
        {u"MMmmdd", u"mmddMM", u"ddmmMM"},        // lt
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // pl
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // tr
        {u"ГГ/ММ/ДД", u"ММ/ДД/ГГ", u"ДД/ММ/ГГ"},  // uk
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},        // ru
    }},
    // The same texts in every language.
    {OptionTable::DateFormatFixed, {
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // zh
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // en
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // de
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // fi
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // it
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // fr
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // hu
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // sl
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // cs
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // ja
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // lt
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // pl
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // tr
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // uk
        {u"YYMMDD", u"MMDDYY", u"DDMMYY"},  // ru
    }},
    {OptionTable::AutoManualSmtp, {
        {u"自动", u"手动"},             // zh
        {u"Auto", u"Manual"},           // en
        {u"Auto", u"Manuell"},          // de
        {u"Autom", u"Manuaali"},        // fi
        {u"Auto", u"Manuale"},          // it
        {u"Auto", u"Manuale"},          // fr
        {u"Auto", u"Kezi"},             // hu
        {u"Samodejno", u"Rocno"},       // sl
        {u"Automaticky", u"Rucne"},     // cs
        {u"オート", u"マニュアル"},     // ja
        {u"Auto", u"Manual"},           // lt
        {u"Automatyczne", u"Ręcznie"},  // pl
        {u"otomatik", u"elle"},         // tr
        {u"Авто", u"Вручную"},          // uk
        {u"Авто", u"Ручная"},           // ru
    }},
    {OptionTable::AutoManualMms, {
        {u"自动", u"手动"},            // zh
        {u"Auto", u"Manual"},          // en
        {u"Auto", u"Manuell"},         // de
        {u"autom", u"manuaali"},       // fi
        {u"Auto", u"Manuale"},         // it
        {u"Auto", u"Manuel"},          // fr
        {u"Auto", u"Kezi"},            // hu
        {u"Samodejno", u"Rocno"},      // sl
        {u"Automaticky", u"Rucne"},    // cs
        {u"オート", u"マニュアル"},    // ja
        {u"Auto", u"Manual"},          // lt
        {u"Automatyczne", u"Manual"},  // pl
        {u"otomatik", u"elle"},        // tr
        {u"Авто", u"Вручную"},         // uk
        {u"Авто", u"Ручная"},          // ru
    }},
    // Serves the SMTP Status list and the MMS Send list of three entries.
    {OptionTable::OffVgaSms, {
        {u"关闭", u"VGA", u"SMS"},     // zh
        {u"Off", u"VGA", u"SMS"},      // en
        {u"Aus", u"VGA", u"SMS"},      // de
        {u"pois", u"VGA", u"SMS"},     // fi
        {u"OFF", u"VGA", u"SMS"},      // it
        {u"Arret", u"VGA", u"SMS"},    // fr
        {u"Ki", u"VGA", u"SMS"},       // hu
        {u"Lzklop", u"VGA", u"SMS"},   // sl
        {u"Vypnuto", u"VGA", u"SMS"},  // cs
        {u"オフ", u"VGA", u"SMS"},     // ja
        {u"NE", u"VGA", u"SMS"},       // lt
        {u"Wył.", u"VGA", u"SMS"},     // pl
        {u"kapama", u"VGA", u"SMS"},   // tr
        {u"Выкл", u"VGA", u"SMS"},     // uk
        {u"Выкл", u"VGA", u"SMS"},     // ru
    }},
    {OptionTable::OffVgaQvgaSms, {
        {u"关闭", u"VGA", u"QVGA", u"SMS"},     // zh
        {u"Off", u"VGA", u"QVGA", u"SMS"},      // en
        {u"Aus", u"VGA", u"QVGA", u"SMS"},      // de
        {u"pois", u"VGA", u"QVGA", u"SMS"},     // fi
        {u"OFF", u"VGA", u"QVGA", u"SMS"},      // it
        {u"Arret", u"VGA", u"QVGA", u"SMS"},    // fr
        {u"Ki", u"VGA", u"QVGA", u"SMS"},       // hu
        {u"Lzklop", u"VGA", u"QVGA", u"SMS"},   // sl
        {u"Vypnuto", u"VGA", u"QVGA", u"SMS"},  // cs
        {u"オフ", u"VGA", u"QVGA", u"SMS"},     // ja
        {u"NE", u"VGA", u"QVGA", u"SMS"},       // lt
        {u"Wył.", u"VGA", u"QVGA", u"SMS"},     // pl
        {u"kapama", u"VGA", u"QVGA", u"SMS"},   // tr
        {u"Выкл", u"VGA", u"QVGA", u"SMS"},     // uk
        {u"Выкл", u"VGA", u"QVGA", u"SMS"},     // ru
    }},
    // "Domestic " keeps its trailing space.
    {OptionTable::DomesticInternational, {
        {u"国内", u"国际"},                // zh
        {u"Domestic ", u"International"},  // en
        {u"Domestic ", u"International"},  // de
        {u"Domestic ", u"International"},  // fi
        {u"Domestic ", u"International"},  // it
        {u"Domestic ", u"International"},  // fr
        {u"Domestic ", u"International"},  // hu
        {u"Domestic ", u"International"},  // sl
        {u"Domaci ", u"Mezinarodni"},      // cs
        {u"Domestic ", u"International"},  // ja
        {u"Domestic ", u"International"},  // lt
        {u"Krajowy", u"Międzynarod."},     // pl
        {u"çin", u"uluslararası"},         // tr
        {u"Домашний", u"Международный"},   // uk
        {u"Внутренний", u"Международн."},  // ru
    }},
};
// clang-format on

}  // namespace

std::vector<std::u16string_view> OptionTexts(OptionTable table, int languageIndex) {
    if (languageIndex < 1 || languageIndex > kLanguageCount) languageIndex = kEnglish;
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [table](const OptionRow& r) { return r.table == table; });
    std::vector<std::u16string_view> texts;
    if (row == std::end(kRows)) return texts;
    for (std::u16string_view text : row->texts[languageIndex - 1]) {
        if (text.empty()) break;
        texts.push_back(text);
    }
    return texts;
}

}  // namespace quorvel
