// Texts of a pulled card, one text per language (zh = 1 ... ru = 15).

#include "common/pulled_card_texts.hpp"

#include <array>

#include "common/text_pattern.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr std::array<LanguageTexts, 2> kRows = {{
    {  // the message; {card} is the card's label, else its place
        u"存储卡 {card} 已被拔出。",                     // zh
        u"The card {card} is no longer inserted.",       // en
        u"Die Karte {card} ist nicht mehr eingesteckt.", // de
        u"Kortti {card} ei ole enää paikallaan.",        // fi
        u"La scheda {card} non è più inserita.",         // it
        u"La carte {card} n'est plus insérée.",          // fr
        u"A(z) {card} kártya már nincs behelyezve.",     // hu
        u"Kartica {card} ni več vstavljena.",            // sl
        u"Karta {card} již není vložena.",               // cs
        u"カード {card} は取り外されています。",         // ja
        u"Kortelė {card} nebeįdėta.",                    // lt
        u"Karta {card} nie jest już włożona.",           // pl
        u"{card} kartı artık takılı değil.",             // tr
        u"Картку {card} більше не вставлено.",           // uk
        u"Карта {card} больше не вставлена.",            // ru
    },
    {  // below it: what to do
        u"请重新插入存储卡，或选择其他文件夹。",                                      // zh
        u"Insert the card again, or choose another folder.",                          // en
        u"Bitte stecken Sie die Karte wieder ein oder wählen Sie einen anderen Ordner.", // de
        u"Aseta kortti takaisin tai valitse toinen kansio.",                          // fi
        u"Inserire di nuovo la scheda o scegliere un'altra cartella.",                // it
        u"Veuillez réinsérer la carte ou choisir un autre dossier.",                  // fr
        u"Helyezze be újra a kártyát, vagy válasszon másik mappát.",                  // hu
        u"Znova vstavite kartico ali izberite drugo mapo.",                           // sl
        u"Vložte kartu znovu, nebo vyberte jinou složku.",                            // cs
        u"カードを挿入し直すか、別のフォルダを選択してください。",                    // ja
        u"Vėl įdėkite kortelę arba pasirinkite kitą aplanką.",                        // lt
        u"Włóż kartę ponownie lub wybierz inny folder.",                              // pl
        u"Lütfen kartı yeniden takın veya başka bir klasör seçin.",                   // tr
        u"Вставте картку знову або виберіть іншу папку.",                             // uk
        u"Вставьте карту снова или выберите другую папку.",                           // ru
    },
}};
// clang-format on

}  // namespace

std::u16string PulledCardMessage(std::u16string_view cardName, MessageLanguage language) {
    return FillPattern(TextIn(kRows[0], language), {{u"card", cardName}});
}

std::u16string_view PulledCardAdvice(MessageLanguage language) {
    return TextIn(kRows[1], language);
}

std::span<const LanguageTexts> PulledCardTextRows() {
    return kRows;
}

}  // namespace quorvel
