/*
 * Turns a locale into a Windows language identifier through a table searched from the top. On
 * Windows DefaultLanguageId() asks the system and does not use the table; elsewhere it passes the
 * system locale to LanguageIdOf(). The header has to be included before the platform test, because
 * Q_OS_WIN is defined by Qt.
 */
#include "ui/platform/locale_system_language.hpp"

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace quorvel {

namespace {

// The order of the rows matters: an AnyTerritory row matches every territory, so it must come last
// among the rows of its language, or the rows after it are never reached. A language without such
// a row would give English for the territories it does not name.
struct LocaleRow {
    QLocale::Language language;
    QLocale::Territory territory;  // AnyTerritory: the language's main identifier
    std::uint16_t id;
};

// clang-format off
constexpr LocaleRow kLocales[] = {
    {QLocale::Chinese,    QLocale::China,          2052},
    {QLocale::Chinese,    QLocale::Taiwan,         1028},
    {QLocale::Chinese,    QLocale::HongKong,       3076},
    {QLocale::Chinese,    QLocale::Singapore,      4100},
    {QLocale::Chinese,    QLocale::Macao,          5124},
    {QLocale::Chinese,    QLocale::AnyTerritory,   2052},
    {QLocale::English,    QLocale::UnitedStates,   1033},
    {QLocale::English,    QLocale::UnitedKingdom,  2057},
    {QLocale::English,    QLocale::Australia,      3081},
    {QLocale::English,    QLocale::Canada,         4105},
    {QLocale::English,    QLocale::NewZealand,     5129},
    {QLocale::English,    QLocale::Ireland,        6153},
    {QLocale::English,    QLocale::AnyTerritory,   1033},
    {QLocale::German,     QLocale::Germany,        1031},
    {QLocale::German,     QLocale::Switzerland,    2055},
    {QLocale::German,     QLocale::Austria,        3079},
    {QLocale::German,     QLocale::Luxembourg,     4103},
    {QLocale::German,     QLocale::Liechtenstein,  5127},
    {QLocale::German,     QLocale::AnyTerritory,   1031},
    {QLocale::Finnish,    QLocale::AnyTerritory,   1035},
    {QLocale::Italian,    QLocale::Switzerland,    2064},
    {QLocale::Italian,    QLocale::AnyTerritory,   1040},
    {QLocale::French,     QLocale::Belgium,        2060},
    {QLocale::French,     QLocale::Canada,         3084},
    {QLocale::French,     QLocale::Switzerland,    4108},
    {QLocale::French,     QLocale::Luxembourg,     5132},
    {QLocale::French,     QLocale::AnyTerritory,   1036},
    {QLocale::Hungarian,  QLocale::AnyTerritory,   1038},
    {QLocale::Slovenian,  QLocale::AnyTerritory,   1060},
    {QLocale::Czech,      QLocale::AnyTerritory,   1029},
    {QLocale::Japanese,   QLocale::AnyTerritory,   1041},
    {QLocale::Lithuanian, QLocale::AnyTerritory,   1063},
    {QLocale::Polish,     QLocale::AnyTerritory,   1045},
    {QLocale::Turkish,    QLocale::AnyTerritory,   1055},
    {QLocale::Ukrainian,  QLocale::AnyTerritory,   1058},
    {QLocale::Russian,    QLocale::AnyTerritory,   1049},
};
// clang-format on

constexpr std::uint16_t kEnglishUnitedStates = 1033;

}  // namespace

std::uint16_t LanguageIdOf(const QLocale& locale) {
    // German in Austria passes the rows for Germany and Switzerland and gives 3079. German in
    // Belgium matches no named territory and gets 1031 from the AnyTerritory row. Spanish has no
    // row, so the loop runs out and the result is 1033.
    for (const LocaleRow& row : kLocales) {
        if (row.language != locale.language()) continue;
        if (row.territory == QLocale::AnyTerritory || row.territory == locale.territory()) {
            return row.id;
        }
    }
    return kEnglishUnitedStates;
}

std::uint16_t LocaleSystemLanguage::DefaultLanguageId() const {
#if defined(Q_OS_WIN)
    // This is the language of the system, which can differ from the one the current user has
    // chosen.
    return static_cast<std::uint16_t>(GetSystemDefaultLangID());
#else
    return LanguageIdOf(QLocale::system());
#endif
}

}  // namespace quorvel
