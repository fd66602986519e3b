#include "messaging/country_list.hpp"

#include <array>

namespace quorvel {
namespace {

struct CountryRow {
    std::u16string_view english;
    std::u16string_view polish;
    std::u16string_view turkish;
    std::u16string_view russian;
};

// clang-format off
constexpr std::array<CountryRow, kMmsCountryCount> kCountries = {{
    {u"China", u"Chiny", u"çin", u"Китай"},  // 0
    {u"United States", u"USA", u"amerika", u"США"},  // 1
    {u"Deutschland", u"Niemcy", u"almanya", u"Германия"},  // 2
    {u"United Kingdom", u"Wlk. Brytania", u"ingiltere", u"Англия"},  // 3
    {u"Canada", u"Kanada", u"kanada", u"Канада"},  // 4
    {u"Sweden", u"Szwecja", u"isvec", u"Швеция"},  // 5
    {u"Slovenia", u"Słowenia", u"slovenya", u"Словения"},  // 6
    {u"Portugal", u"Portugalia", u"portekiz", u"Португалия"},  // 7
    {u"Turkey", u"Turcja", u"turkiye", u"Турция"},  // 8
    {u"Schweiz", u"Szwajcaria", u"isviçre", u"Швейцария"},  // 9
    {u"Spain", u"Hiszpania", u"ispanya", u"Испания"},  // 10
    {u"Slovakia", u"Słowacja", u"slovakya", u"Словакия"},  // 11
    {u"Russia", u"Rosja", u"rusya", u"Россия"},  // 12
    {u"Romania", u"Rumunia", u"romanya", u"Румыния"},  // 13
    {u"Poland", u"Polska", u"polonya", u"Польша"},  // 14
    {u"Netherlands", u"Holandia", u"hollanda", u"Нидерланды"},  // 15
    {u"Italy", u"Włochy", u"italya", u"Италия"},  // 16
    {u"Ireland", u"Irlandia", u"irlanda", u"Ирландия"},  // 17
    {u"Hungary", u"Węgry", u"macaristan", u"Венгрия"},  // 18
    {u"Greece", u"Grecja", u"yunanistan", u"Греция"},  // 19
    {u"France", u"Francja", u"fransa", u"Франция"},  // 20
    {u"Australia", u"Australia", u"avustralya", u"Австралия"},  // 21
    {u"Oesterreich", u"Austria", u"avusturya", u"Остеррайх"},  // 22
    {u"Brazil", u"Brazylia", u"brezilya", u"Бразилия"},  // 23
    {u"Bulgaria", u"Bułgaria", u"bulgaristan", u"Болгария"},  // 24
    {u"Croatia", u"Chorwacja", u"hırvatistan", u"Хорватия"},  // 25
    {u"Ceska republika", u"Czechy", u"çek cumhuriyeti", u"Чехия"},  // 26
    {u"Denmark", u"Dania", u"danimarka", u"Дания"},  // 27
    {u"Finland", u"Finlandia", u"finlandiya", u"Финляндия"},  // 28
    {u"New Zealand", u"Nowa Zelandia", u"yeni zelanda", u"Новая Зеландия"},  // 29
    {u"Norway", u"Norwegia", u"norveç", u"Норвегия"},  // 30
    {u"South Africa", u"RPA", u"güney afrika", u"Южная Африка"},  // 31
    {u"Egypt", u"Egipt", u"mısır", u"Египет"},  // 32
    {u"Ukraine", u"Ukraina", u"ukrayna", u"Украина"},  // 33
    {u"Lithuania", u"Litwa", u"litvanya", u"Литва"},  // 34
    {u"India", u"Indie", u"hindistan", u"Индия"},  // 35
    {u"Latvia", u"Łotwa", u"letonya", u"Латвия"},  // 36
    {u"Namibia", u"Namibia", u"namibya", u"Намибия"},  // 37
    {u"Estonia", u"Estonia", u"estonya", u"Эстония"},  // 38
    {u"Belgium", u"Belgia", u"belçika", u"Бельгия"},  // 39
    {u"Cyprus", u"Cypr", u"kıbrıs", u"Кипр"},  // 40
    {u"Cayman Islands", u"Kajmany", u"cayman adaları", u"Кайманы"},  // 41
    {u"Israel", u"Izrael", u"İsrail", u"Израиль"},  // 42
}};
// clang-format on

constexpr int kChinese = 1;
constexpr int kPolish = 12;
constexpr int kTurkish = 13;
constexpr int kUkrainian = 14;
constexpr int kRussian = 15;

// Chinese and Ukrainian use the English list with one name of their own.
constexpr int kChinaSlot = 0;
constexpr std::u16string_view kChinaInChinese = u"中国";
constexpr int kIsraelSlot = 42;
constexpr std::u16string_view kIsraelInUkrainian = u"İsrail";

std::u16string_view NameFor(const CountryRow& row, int slot, Language language) {
    switch (language) {
        case kPolish:
            return row.polish;
        case kTurkish:
            return row.turkish;
        case kRussian:
            return row.russian;
        case kChinese:
            return slot == kChinaSlot ? kChinaInChinese : row.english;
        case kUkrainian:
            return slot == kIsraelSlot ? kIsraelInUkrainian : row.english;
        default:
            return row.english;
    }
}

}  // namespace

std::vector<std::u16string_view> CountryNames(Language language, CountryListKind kind) {
    std::vector<std::u16string_view> names;
    names.reserve(kCountries.size());
    for (int slot = 0; slot < kMmsCountryCount; ++slot) {
        if (kind == CountryListKind::Smtp && slot == kCaymanIslandsSlot) continue;
        names.push_back(NameFor(kCountries[slot], slot, language));
    }
    return names;
}

int SmtpPositionToSlot(int position) {
    if (position < 0 || position >= kSmtpCountryCount) return -1;
    return position < kCaymanIslandsSlot ? position : position + 1;
}

}  // namespace quorvel
