// The Qt platform services that can run headless: the preference store in an INI file,
// the system language from a locale, and which addresses the link opener hands on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "app/startup.hpp"
#include "app/stored_preferences.hpp"
#include "common/messages.hpp"
#include "run/program_configuration.hpp"
#include "support/fakes.hpp"
#include "ui/platform/desktop_link_opener.hpp"
#include "ui/platform/locale_system_language.hpp"
#include "ui/platform/qt_preference_store.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/platform/standard_user_folders.hpp"

namespace quorvel {
namespace {

using testing::FixedSystemLanguage;
using testing::TempFolder;

// Each test of the fixture gets its own temporary folder, and File() names the Setup.ini in it.
// Tests that need existing settings put raw INI text there with WriteIni before they build a
// store. They then run StartUp against the store with a fixed system language. A second store or a
// plain QSettings on the same path plays the next run or looks at what was written. The remaining
// tests need no store: they check folder paths, locale identifiers and link addresses through free
// functions.
class QtPreferenceStoreTest : public ::testing::Test {
  protected:
    QString File() const { return QString::fromStdString((folder.path() / "Setup.ini").string()); }
    // Opening with WriteOnly replaces earlier contents, and the QFile closes on return, so the
    // text is complete before a store is built. ASSERT_TRUE ends only this helper on failure, not
    // the calling test.
    void WriteIni(const char* text) {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    TempFolder folder;
};

TEST_F(QtPreferenceStoreTest, FirstRunCreatesTheFileWithTheFourValues) {
    QtPreferenceStore store(File());
    // No file exists yet, so opening fails and StartUp has to create the settings. 5127 is the
    // identifier of de_LI in the locale table below, hence German.
    EXPECT_FALSE(store.OpenKey());
    const AppState state = StartUp(store, FixedSystemLanguage(5127));
    EXPECT_EQ(state.language(), Language::German);

    // Read through QSettings rather than the store, so the key names and the text form of each
    // number are pinned too: German is kept as "3".
    QSettings written(File(), QSettings::IniFormat);
    EXPECT_EQ(written.allKeys().size(), 4);
    EXPECT_EQ(written.value("language").toString(), "3");
    EXPECT_EQ(written.value("model").toString(), "1");
    EXPECT_EQ(written.value("TvMode").toString(), "0");
    EXPECT_EQ(written.value("Company").toString(), "Quorvel Electronics Co., Ltd");

    QtPreferenceStore again(File());
    EXPECT_TRUE(again.OpenKey());
    // The second run reports an English system (1033) and still gets German: a stored language
    // wins over the system's.
    EXPECT_EQ(StartUp(again, FixedSystemLanguage(1033)).language(), Language::German);
}

// The last profile's path, letters outside ASCII and all, is the next run's.
TEST_F(QtPreferenceStoreTest, TheLastProfileIsKeptForTheNextRun) {
    const std::u16string profile = (folder.path() / "Профили" / "ka1.toml").u16string();
    {
        // The inner scope destroys the first store and state before the second store is built, so
        // the path can only come back through the preferences.
        QtPreferenceStore store(File());
        AppState state = StartUp(store, FixedSystemLanguage(1033));
        EXPECT_EQ(state.lastProfile(), u"");
        RememberLastProfile(state, store, profile);
    }
    QtPreferenceStore again(File());
    EXPECT_EQ(StartUp(again, FixedSystemLanguage(1033)).lastProfile(), profile);
}

TEST(StandardUserFolders, FullPathsInTheSystemsSeparatorsAndDocumentsOnlyWhereItIs) {
    const UserFolders user = StandardUserFolders();
    EXPECT_TRUE(QDir::isAbsolutePath(ToQString(user.home)));
    EXPECT_TRUE(QDir(ToQString(user.documents)).exists());
    // Converting a path that already has native separators changes nothing, so equality shows the
    // folder was returned in that form.
    EXPECT_EQ(QDir::toNativeSeparators(ToQString(user.documents)), ToQString(user.documents));
#if defined(_WIN32)
    // Where Windows keeps the user's documents: never the root of a drive.
    EXPECT_GT(user.documents.size(), 3u);
#endif

    const TempFolder home;
    const QString homeText = ToQString(home.text());
    const QString documents = homeText + QStringLiteral("/Documents");
    // The same arguments give two answers: home while the Documents folder is missing, and the
    // folder itself once mkpath has made it. An empty documents path also falls back to home.
    EXPECT_EQ(UserFoldersAt(homeText, documents).documents, home.text());  // not there
    ASSERT_TRUE(QDir().mkpath(documents));
    const UserFolders found = UserFoldersAt(homeText, documents);
    EXPECT_EQ(found.home, QDir::toNativeSeparators(homeText).toStdU16String());
    EXPECT_EQ(found.documents, QDir::toNativeSeparators(documents).toStdU16String());
    EXPECT_EQ(UserFoldersAt(homeText, QString()).documents, found.home);
}

TEST_F(QtPreferenceStoreTest, AnUnusableAddendIsReportedWithTheFileItIsStoredIn) {
    // G is no hexadecimal digit, so the first addend is unusable and the default stands in; 0x10
    // is read as 16. One bad value must not spoil the other.
    WriteIni("[General]\nMmsCheckAddend=0x3G\nSmtpCheckAddend=0x10\n");
    QtPreferenceStore store(File());
    const std::u16string location = QDir::toNativeSeparators(File()).toStdU16String();
    EXPECT_EQ(store.Location(), location);
    testing::RecordingMessageSink messages;
    const ProgramConfiguration configuration =
        LoadProgramConfiguration(store, messages, Language::English);
    EXPECT_EQ(configuration.mmsAddend, kDefaultMmsAddend);
    EXPECT_EQ(configuration.smtpAddend, 0x10);
    // Comparing the whole list also proves that the usable SMTP addend causes no message.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::u16string>{UnusableAddendMessage(
                  "MmsCheckAddend", u"0x3G", location, kDefaultMmsAddend, Language::English)});
}

TEST_F(QtPreferenceStoreTest, ValuesAreMissingUnreadableOrPresent) {
    // One value for each outcome: 12 is a plain number, abc is none, and 4294967295 is the largest
    // that fits 32 bits, which a signed conversion would lose. SmtpCheckAddend is left out on
    // purpose for the missing case.
    WriteIni(
        "[General]\nlanguage=12\nmodel=abc\nTvMode=4294967295\nCompany=Someone\n"
        "DownloadPage=https://example.test/d\nMmsCheckAddend=0x1234\n");
    QtPreferenceStore store(File());
    ASSERT_TRUE(store.OpenKey());
    EXPECT_EQ(store.ReadNumber("language").state, ValueState::Present);
    EXPECT_EQ(store.ReadNumber("language").value, 12u);
    EXPECT_EQ(store.ReadNumber("model").state, ValueState::Unreadable);
    EXPECT_EQ(store.ReadNumber("TvMode").value, 0xFFFFFFFFu);
    EXPECT_EQ(store.ReadNumber("absent").state, ValueState::Missing);
    EXPECT_EQ(store.ReadText("Company").value, u"Someone");
    EXPECT_EQ(store.ReadConfigurationValue("DownloadPage"), u"https://example.test/d");
    EXPECT_EQ(store.ReadConfigurationValue("MmsCheckAddend"), u"0x1234");
    EXPECT_FALSE(store.ReadConfigurationValue("SmtpCheckAddend"));

    // Start-up repairs nothing it could not read and writes nothing else.
    const AppState state = StartUp(store, FixedSystemLanguage(1033));
    // Polish comes from the stored 12, although the system says 1033. The unreadable model gives
    // index 1 in memory, while the file must keep its abc.
    EXPECT_EQ(state.language(), Language::Polish);
    EXPECT_EQ(state.modelIndex(), 1);
    EXPECT_EQ(QSettings(File(), QSettings::IniFormat).value("model").toString(), "abc");
}

TEST_F(QtPreferenceStoreTest, AStoreThatCannotBeCreatedLeavesTheDefaultsAndWritesNothing) {
    // A folder that cannot exist: its parent is a file.
    WriteIni("not a folder");
    // Setup.ini is used as a folder name here, so neither opening nor creating can succeed.
    QtPreferenceStore store(File() + "/Quorvel/Setup.ini");
    EXPECT_FALSE(store.OpenKey());
    EXPECT_FALSE(store.CreateKey());
    const AppState state = StartUp(store, FixedSystemLanguage(5127));
    // With nothing stored, the language still follows the system's 5127; a failed CreateKey must
    // not stop StartUp.
    EXPECT_EQ(state.language(), Language::German);
    EXPECT_EQ(state.modelIndex(), 1);
    EXPECT_FALSE(QFile::exists(File() + "/Quorvel/Setup.ini"));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"Setup.ini"});
}

TEST(LocaleSystemLanguage, CommonLocalesGiveTheirWindowsIdentifiers) {
    // Territories matter where the table knows them: de_AT gives 3079 but de_DE 1031. The last
    // three rows cover the fallbacks, first to the language's main identifier, then to 1033.
    const std::pair<const char*, std::uint16_t> rows[] = {
        {"zh_CN", 2052}, {"zh_TW", 1028}, {"de_DE", 1031}, {"de_LI", 5127}, {"de_AT", 3079},
        {"en_US", 1033}, {"en_GB", 2057}, {"fr_FR", 1036}, {"fr_CA", 3084}, {"ja_JP", 1041},
        {"ru_RU", 1049}, {"uk_UA", 1058}, {"tr_TR", 1055}, {"pl_PL", 1045}, {"cs_CZ", 1029},
        {"fi_FI", 1035}, {"hu_HU", 1038}, {"sl_SI", 1060}, {"lt_LT", 1063}, {"it_IT", 1040},
        {"de_BE", 1031},  // a German locale not in the table: German (Germany)
        {"es_ES", 1033},  // no interface language: English (United States)
        {"C", 1033},
    };
    for (const auto& [name, id] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LanguageIdOf(QLocale(QString::fromLatin1(name))), id);
    }
}

TEST(DesktopLinkOpener, OnlyWebAddressesAreHandedToTheSystem) {
    EXPECT_TRUE(IsWebAddress(u"https://www.quorvel.example/downloads"));
    EXPECT_TRUE(IsWebAddress(u"http://example.test"));
    EXPECT_FALSE(IsWebAddress(u"file:///etc/passwd"));
    // A drive letter with its colon has the shape of a URL scheme, so this path shows that having
    // some scheme is not enough.
    EXPECT_FALSE(IsWebAddress(u"C:\\Windows\\system32\\calc.exe"));
    EXPECT_FALSE(IsWebAddress(u"javascript:alert(1)"));
    EXPECT_FALSE(IsWebAddress(u""));
}

}  // namespace
}  // namespace quorvel
