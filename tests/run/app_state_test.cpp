// The model catalogue and the state of a run: editor classes, button availability, the
// language rules and values outside their ranges.
#include "run/app_state.hpp"

#include <gtest/gtest.h>

#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using M = MmsEditorClass;
using S = SmtpEditorClass;

// The three editor lookups are independent of one another. Model 13 gets the same camera editor
// class that an index outside the table gets, yet its MMS and SMTP editors are the KB ones. Model
// 11 is the contrast, with a camera editor of another class.
TEST(ModelCatalogue, ModelThirteenOpensTheGenericCameraEditorButKbMessagingEditors) {
    EXPECT_EQ(ModelOf(13).listEntry, u"Quorvel KJ2");
    EXPECT_EQ(EditorTitle(13), u"Quorvel KJ");
    EXPECT_EQ(CameraEditorFor(13), C::CQuorvelCameraMenu);
    EXPECT_EQ(MmsEditorFor(13), M::CQuorvelKBMMS);
    EXPECT_EQ(SmtpEditorFor(13), S::CQuorvelKBSmtp);
    EXPECT_EQ(CameraEditorFor(11), C::CQuorvelKJMenu);
}

TEST(ModelCatalogue, ButtonAvailabilityPerModel) {
    struct Row {
        int model;
        bool mms;
        bool smtp;
    };
    // SMTP without MMS does not occur: models 1 and 2 have MMS alone, 11, 12 and 14 have neither,
    // and the rest have both.
    const Row rows[] = {
        {1, true, false}, {2, true, false},   {3, true, true},    {4, true, true},
        {5, true, true},  {6, true, true},    {7, true, true},    {8, true, true},
        {9, true, true},  {10, true, true},   {11, false, false}, {12, false, false},
        {13, true, true}, {14, false, false}, {15, true, true},   {16, true, true},
        {17, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        EXPECT_EQ(IsMmsAvailable(row.model), row.mms);
        EXPECT_EQ(IsSmtpAvailable(row.model), row.smtp);
    }
}

// Model indices count from 1 to 17, so 0 and 18 are the nearest values outside. The lookups answer
// them with a fixed default instead of failing.
TEST(ModelCatalogue, IndicesOutsideTheTableFallBackWithoutIndexingOutOfRange) {
    for (int model : {0, -1, 18, 1000}) {
        SCOPED_TRACE(model);
        EXPECT_EQ(CameraEditorFor(model), C::CQuorvelCameraMenu);
        EXPECT_EQ(MmsEditorFor(model), M::CQuorvelMMS);
        EXPECT_EQ(SmtpEditorFor(model), S::CQuorvelKASmtp);
        EXPECT_EQ(EditorTitle(model), u"Quorvel KA");
    }
    EXPECT_EQ(ModelListEntries().size(), 17u);
    EXPECT_EQ(ModelListEntries().front(), u"Quorvel KA1");
    EXPECT_EQ(ModelListEntries().back(), u"Quorvel KG2-HD");
}

// The whole identifier decides, not its primary language. 1031, 3079 and 5127 share the low ten
// bits (7), but 5127 alone gives German; 2052 and 1028 share 4, but 2052 alone gives Chinese.
TEST(AppState, DefaultLanguageOfTheSystem) {
    const std::pair<std::uint16_t, Language> rows[] = {
        {2052, Language::Chinese}, {5127, Language::German},  {1031, Language::English},
        {1033, Language::English}, {3079, Language::English}, {1028, Language::English},
        {0, Language::English},
    };
    for (const auto& [id, language] : rows) {
        SCOPED_TRACE(id);
        EXPECT_EQ(DefaultLanguageFor(id), language);
    }
}

TEST(AppState, ChoosingChineseOnAnEnglishSystemKeepsEnglishButAsksTheCameraForChinese) {
    // The constructor argument says whether the system is Chinese. Here it is not, so list
    // position 0 is remembered as a request while the interface stays English.
    AppState state(false);
    state.SelectLanguage(0);
    EXPECT_EQ(state.language(), Language::English);
    EXPECT_TRUE(state.chineseRequested());
    EXPECT_FALSE(state.UsesChineseMessages());
    // The list position, the stored value and the file byte follow the request, not language():
    // English itself sits at position 1.
    EXPECT_EQ(state.LanguageListPosition(), 0);
    EXPECT_EQ(state.StoredLanguageValue(), 1u);
    EXPECT_EQ(state.FileLanguageByte(), 1);
    EXPECT_EQ(LanguageListEntries(state.language() == Language::Chinese).front(), u"Chinese");

    state.SelectLanguage(2);  // Deutsch: the request is gone
    EXPECT_EQ(state.language(), Language::German);
    EXPECT_FALSE(state.chineseRequested());
    // The file byte is the list position plus one: position 2 gives 3.
    EXPECT_EQ(state.FileLanguageByte(), 3);
    EXPECT_EQ(state.LanguageListPosition(), 2);
}

// With a Chinese system the same choice changes the language itself, so no separate request is
// kept, and the file byte is still 1.
TEST(AppState, ChoosingChineseOnAChineseSystemRunsInChinese) {
    AppState state(true);
    state.SelectLanguage(0);
    EXPECT_EQ(state.language(), Language::Chinese);
    EXPECT_FALSE(state.chineseRequested());
    EXPECT_TRUE(state.UsesChineseMessages());
    EXPECT_EQ(state.FileLanguageByte(), 1);
    EXPECT_EQ(LanguageListEntries(state.language() == Language::Chinese).front(), u"中文");

    state.SelectLanguage(1);  // English on a Chinese system: the first entry reads "Chinese"
    EXPECT_EQ(state.language(), Language::English);
    EXPECT_EQ(LanguageListEntries(state.language() == Language::Chinese).front(), u"Chinese");
    EXPECT_EQ(state.LanguageListPosition(), 1);
}

TEST(AppState, StoredValuesOutsideTheirRangesNeverIndexOutOfRange) {
    // Language numbers run from 1 to 15, so 0 and 16 are the nearest values outside.
    for (std::uint32_t stored : {0u, 16u, 0xFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(stored);
        AppState state(true);
        state.RestoreLanguage(stored);
        EXPECT_TRUE(IsLanguageNumber(LanguageNumber(state.language())));
        EXPECT_GE(state.LanguageListPosition(), 0);
        EXPECT_LT(state.LanguageListPosition(), 15);
        EXPECT_FALSE(LabelText(Label::CameraSetup, state.language()).empty());
    }
    // 18 is the first value past the last model. Restoring such a value selects model 1.
    for (std::uint32_t stored : {0u, 18u, 20u, 0xFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(stored);
        AppState state;
        state.RestoreModel(stored);
        EXPECT_EQ(state.modelIndex(), 1);
    }
    AppState state(false);
    // RestoreModel takes the model number, SelectModel a list position one lower. Position 17
    // would therefore be model 18, and like the other positions tried here it leaves the earlier
    // choice alone.
    state.RestoreModel(17);
    for (int position : {-1, 15, 100}) state.SelectLanguage(position);
    for (int position : {-1, 17}) state.SelectModel(position);
    EXPECT_EQ(state.language(), Language::English);
    EXPECT_EQ(state.modelIndex(), 17);
    EXPECT_EQ(LabelText(Label::CameraSetup, LanguageOfNumber(0)), u"Camera Setup");
    EXPECT_EQ(LabelText(Label::CameraSetup, LanguageOfNumber(16)), u"Camera Setup");
}

TEST(AppState, TvModeKeepsItsLowSixteenBitsAndFilesTheLowByte) {
    AppState state;
    // 0x12345 loses its top digit to become 0x2345, and the file byte is the low half of that,
    // 0x45.
    state.SetTvMode(0x12345);
    EXPECT_EQ(state.tvMode(), 0x2345u);
    EXPECT_EQ(state.TvModeByte(), 0x45);
}

}  // namespace
}  // namespace quorvel
