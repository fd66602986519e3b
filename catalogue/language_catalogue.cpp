#include "catalogue/language_catalogue.hpp"

#include <array>

namespace quorvel {

namespace {

const std::array<LanguageRow, 15> kLanguages = {{
    {1, u"Chinese", u"Chinese (simplified)"},
    {2, u"English", u"English"},
    {3, u"Deutsch", u"German"},
    {4, u"Suomi", u"Finnish"},
    {5, u"Italiano", u"Italian"},
    {6, u"Francais", u"French"},
    {7, u"Magyar", u"Hungarian"},
    {8, u"Slovenian", u"Slovenian"},
    {9, u"Cesky", u"Czech"},
    {10, u"Japanese", u"Japanese"},
    {11, u"Lithuanian", u"Lithuanian"},
    {12, u"Polish", u"Polish"},
    {13, u"Turkiye", u"Turkish"},
    {14, u"Ukraine", u"Ukrainian"},
    {15, u"Russian", u"Russian"},
}};

}  // namespace

bool IsValidLanguageIndex(int languageIndex) {
    return languageIndex >= 1 && languageIndex <= static_cast<int>(kLanguages.size());
}

const LanguageRow& LanguageOf(int languageIndex) {
    return kLanguages[IsValidLanguageIndex(languageIndex) ? languageIndex - 1 : 1];
}

std::vector<std::u16string_view> LanguageListEntries(bool interfaceIsChinese) {
    std::vector<std::u16string_view> entries;
    for (const LanguageRow& row : kLanguages) entries.push_back(row.listEntry);
    if (interfaceIsChinese) entries[0] = u"中文";
    return entries;
}

}  // namespace quorvel
