#include "common/dialog/framework_texts.hpp"

#include <string>

#include "common/text_pattern.hpp"
#include "common/utf.hpp"

namespace quorvel {

namespace {

enum FrameworkText { kNotAnInteger, kRange, kTooLong };

// One row per text in the order of FrameworkText, zh = 1 ... ru = 15.
// clang-format off
constexpr LanguageTexts kRows[] = {
    {
        u"请输入一个整数。",  // zh
        u"Please enter a whole number.",  // en
        u"Bitte geben Sie eine ganze Zahl ein.",  // de
        u"Syötä kokonaisluku.",  // fi
        u"Inserire un numero intero.",  // it
        u"Veuillez saisir un nombre entier.",  // fr
        u"Adjon meg egy egész számot.",  // hu
        u"Vnesite celo število.",  // sl
        u"Zadejte celé číslo.",  // cs
        u"整数を入力してください。",  // ja
        u"Įveskite sveikąjį skaičių.",  // lt
        u"Wpisz liczbę całkowitą.",  // pl
        u"Lütfen bir tam sayı girin.",  // tr
        u"Введіть ціле число.",  // uk
        u"Введите целое число.",  // ru
    },
    {
        u"请输入一个 {min} 至 {max} 之间的整数。",  // zh
        u"Please enter a whole number between {min} and {max}.",  // en
        u"Bitte geben Sie eine ganze Zahl zwischen {min} und {max} ein.",  // de
        u"Syötä kokonaisluku väliltä {min}–{max}.",  // fi
        u"Inserire un numero intero tra {min} e {max}.",  // it
        u"Veuillez saisir un nombre entier entre {min} et {max}.",  // fr
        u"Adjon meg egy egész számot {min} és {max} között.",  // hu
        u"Vnesite celo število med {min} in {max}.",  // sl
        u"Zadejte celé číslo mezi {min} a {max}.",  // cs
        u"{min} から {max} までの整数を入力してください。",  // ja
        u"Įveskite sveikąjį skaičių nuo {min} iki {max}.",  // lt
        u"Wpisz liczbę całkowitą od {min} do {max}.",  // pl
        u"Lütfen {min} ile {max} arasında bir tam sayı girin.",  // tr
        u"Введіть ціле число від {min} до {max}.",  // uk
        u"Введите целое число от {min} до {max}.",  // ru
    },
    {
        u"输入的字符请不要多于 {limit} 个。",  // zh
        u"Please enter no more than {limit} characters.",  // en
        u"Bitte geben Sie höchstens {limit} Zeichen ein.",  // de
        u"Syötä enintään {limit} merkkiä.",  // fi
        u"Inserire al massimo {limit} caratteri.",  // it
        u"Veuillez saisir au plus {limit} caractères.",  // fr
        u"Legfeljebb {limit} karaktert adjon meg.",  // hu
        u"Vnesite največ {limit} znakov.",  // sl
        u"Zadejte nejvýše {limit} znaků.",  // cs
        u"{limit} 文字以内で入力してください。",  // ja
        u"Įveskite ne daugiau kaip {limit} simbolių.",  // lt
        u"Wpisz nie więcej niż {limit} znaków.",  // pl
        u"Lütfen en fazla {limit} karakter girin.",  // tr
        u"Введіть не більше {limit} символів.",  // uk
        u"Введите не более {limit} символов.",  // ru
    },
};
// clang-format on

std::u16string Number(int value) {
    return FromUtf8(std::to_string(value));
}

}  // namespace

std::u16string FrameworkNotAnIntegerText(MessageLanguage language) {
    return std::u16string(TextIn(kRows[kNotAnInteger], language));
}

std::u16string FrameworkRangeText(int min, int max, MessageLanguage language) {
    return FillPattern(TextIn(kRows[kRange], language),
                       {{u"min", Number(min)}, {u"max", Number(max)}});
}

std::u16string FrameworkTooLongText(int limit, MessageLanguage language) {
    return FillPattern(TextIn(kRows[kTooLong], language), {{u"limit", Number(limit)}});
}

std::span<const LanguageTexts> FrameworkTextRows() {
    return kRows;
}

}  // namespace quorvel
