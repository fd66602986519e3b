#include "catalogue/language_catalogue.hpp"

#include <array>

namespace quorvel {

namespace {

const std::array<LanguageRow, 15> kLanguages = {{
    {1, u"Chinese", u"Chinese (simplified)", "zh"},
    {2, u"English", u"English", "en"},
    {3, u"Deutsch", u"German", "de"},
    {4, u"Suomi", u"Finnish", "fi"},
    {5, u"Italiano", u"Italian", "it"},
    {6, u"Francais", u"French", "fr"},
    {7, u"Magyar", u"Hungarian", "hu"},
    {8, u"Slovenian", u"Slovenian", "sl"},
    {9, u"Cesky", u"Czech", "cs"},
    {10, u"Japanese", u"Japanese", "ja"},
    {11, u"Lithuanian", u"Lithuanian", "lt"},
    {12, u"Polish", u"Polish", "pl"},
    {13, u"Turkiye", u"Turkish", "tr"},
    {14, u"Ukraine", u"Ukrainian", "uk"},
    {15, u"Russian", u"Russian", "ru"},
}};

}  // namespace

bool IsLanguageNumber(Language language) {
    return language >= 1 && language <= static_cast<int>(kLanguages.size());
}

const LanguageRow& LanguageOf(Language language) {
    return kLanguages[IsLanguageNumber(language) ? language - 1 : 1];
}

std::vector<std::u16string_view> LanguageListEntries(bool interfaceIsChinese) {
    std::vector<std::u16string_view> entries;
    for (const LanguageRow& row : kLanguages) entries.push_back(row.listEntry);
    if (interfaceIsChinese) entries[0] = u"中文";
    return entries;
}

}  // namespace quorvel
