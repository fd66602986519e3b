// Texts of the card list, one text per language (zh = 1 ... ru = 15).

#include "common/card_labels.hpp"

#include <algorithm>
#include <array>

#include "common/labels.hpp"

namespace quorvel {
namespace {

struct CardLabelRow {
    CardLabel key;
    std::array<std::u16string_view, kLanguageCount> texts;
};

// clang-format off
constexpr CardLabelRow kRows[] = {
    {CardLabel::MemoryCards, {
        u"存储卡",                 // zh
        u"Memory cards",           // en
        u"Speicherkarten",         // de
        u"Muistikortit",           // fi
        u"Schede di memoria",      // it
        u"Cartes mémoire",         // fr
        u"Memóriakártyák",         // hu
        u"Pomnilniške kartice",    // sl
        u"Paměťové karty",         // cs
        u"メモリーカード",         // ja
        u"Atminties kortelės",     // lt
        u"Karty pamięci",          // pl
        u"Hafıza kartları",        // tr
        u"Карти пам'яті",          // uk
        u"Карты памяти",           // ru
    }},
    {CardLabel::NoCardFound, {
        u"未找到存储卡",                          // zh
        u"No memory card found",                  // en
        u"Keine Speicherkarte gefunden",          // de
        u"Muistikorttia ei löytynyt",             // fi
        u"Nessuna scheda di memoria trovata",     // it
        u"Aucune carte mémoire trouvée",          // fr
        u"Nem található memóriakártya",           // hu
        u"Pomnilniška kartica ni najdena",        // sl
        u"Nebyla nalezena žádná paměťová karta",  // cs
        u"メモリーカードが見つかりません",        // ja
        u"Atminties kortelė nerasta",             // lt
        u"Nie znaleziono karty pamięci",          // pl
        u"Hafıza kartı bulunamadı",               // tr
        u"Карту пам'яті не знайдено",             // uk
        u"Карта памяти не найдена",               // ru
    }},
    {CardLabel::RemovableDisk, {
        u"可移动磁盘",             // zh
        u"Removable disk",         // en
        u"Wechseldatenträger",     // de
        u"Siirrettävä levy",       // fi
        u"Disco rimovibile",       // it
        u"Disque amovible",        // fr
        u"Cserélhető lemez",       // hu
        u"Izmenljivi disk",        // sl
        u"Vyměnitelný disk",       // cs
        u"リムーバブル ディスク",  // ja
        u"Keičiamasis diskas",     // lt
        u"Dysk wymienny",          // pl
        u"Çıkarılabilir disk",     // tr
        u"Знімний диск",           // uk
        u"Съёмный диск",           // ru
    }},
    {CardLabel::UnknownModel, {
        u"未知型号",            // zh
        u"unknown model",       // en
        u"unbekanntes Modell",  // de
        u"tuntematon malli",    // fi
        u"modello sconosciuto", // it
        u"modèle inconnu",      // fr
        u"ismeretlen modell",   // hu
        u"neznan model",        // sl
        u"neznámý model",       // cs
        u"不明な機種",          // ja
        u"nežinomas modelis",   // lt
        u"nieznany model",      // pl
        u"bilinmeyen model",    // tr
        u"невідома модель",     // uk
        u"неизвестная модель",  // ru
    }},
    {CardLabel::Gigabytes, {
        u"GB", u"GB", u"GB", u"Gt", u"GB", u"Go", u"GB", u"GB",
        u"GB", u"GB", u"GB", u"GB", u"GB", u"ГБ", u"ГБ",
    }},
    {CardLabel::Megabytes, {
        u"MB", u"MB", u"MB", u"Mt", u"MB", u"Mo", u"MB", u"MB",
        u"MB", u"MB", u"MB", u"MB", u"MB", u"МБ", u"МБ",
    }},
    {CardLabel::DecimalPoint, {
        u".", u".", u",", u",", u",", u",", u",", u",",
        u",", u".", u",", u",", u",", u",", u",",
    }},
};
// clang-format on

}  // namespace

std::u16string_view CardLabelText(CardLabel key, int languageIndex) {
    if (languageIndex < 1 || languageIndex > kLanguageCount) languageIndex = kEnglish;
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [key](const CardLabelRow& r) { return r.key == key; });
    return row != std::end(kRows) ? row->texts[static_cast<std::size_t>(languageIndex - 1)]
                                  : std::u16string_view{};
}

}  // namespace quorvel
