/*
 * Holds the table of language names and hands it out as single rows or as the entries of the whole
 * list.
 */
#include "catalogue/language_catalogue.hpp"

#include <array>

namespace quorvel {

namespace {

// LanguageOf finds a row by position alone, so the order must match what PositionOf returns; a
// moved row would give languages each other's names and codes.
const std::array<LanguageRow, 15> kLanguages = {{
    {u"Chinese", u"Chinese (simplified)", "zh"},
    {u"English", u"English", "en"},
    {u"Deutsch", u"German", "de"},
    {u"Suomi", u"Finnish", "fi"},
    {u"Italiano", u"Italian", "it"},
    {u"Francais", u"French", "fr"},
    {u"Magyar", u"Hungarian", "hu"},
    {u"Slovenian", u"Slovenian", "sl"},
    {u"Cesky", u"Czech", "cs"},
    {u"Japanese", u"Japanese", "ja"},
    {u"Lithuanian", u"Lithuanian", "lt"},
    {u"Polish", u"Polish", "pl"},
    {u"Turkiye", u"Turkish", "tr"},
    {u"Ukraine", u"Ukrainian", "uk"},
    {u"Russian", u"Russian", "ru"},
}};

}  // namespace

const LanguageRow& LanguageOf(Language language) {
    return kLanguages[static_cast<std::size_t>(PositionOf(language))];
}

std::vector<std::u16string_view> LanguageListEntries(bool interfaceIsChinese) {
    std::vector<std::u16string_view> entries;
    for (const LanguageRow& row : kLanguages) entries.push_back(row.listEntry);
    // Changes the returned list only; the table row keeps "Chinese".
    if (interfaceIsChinese) entries[0] = u"中文";
    return entries;
}

}  // namespace quorvel
