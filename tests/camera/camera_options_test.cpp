/*
 * Pins down the catalogue of camera settings: which fields an editor class has, which texts a
 * choice offers and in what order, the number ranges, and the values a model opens with. Settings
 * store a choice as an index into its list, so the order of the texts is as binding as the texts
 * themselves. Some answers depend on the class, some on the model and some on the language, and
 * the tests vary these separately. The functions are called directly, with no fixture or shared
 * state between tests.
 */
#include "camera/camera_options.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/files/output_path.hpp"
#include "support/languages.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using F = CameraField;
using Texts = std::vector<std::u16string_view>;

// Crosses nine fields with the six classes, so 54 pairs are checked for both presence and absence.
// Timer2StopMinute is the counterexample that all the classes share.
TEST(CameraOptionsTest, EachClassHasItsOwnExtras) {
    struct Case {
        CameraField field;
        std::vector<C> classes;
    };
    const std::vector<Case> cases = {
        {F::SidePir, {C::CQuorvelCameraMenu, C::CQuorvelKBMenu, C::CQuorvelKJMenu}},
        {F::BeepSound, {C::CQuorvelKBMenu, C::CQuorvelKFMenu}},
        {F::SdCycle, {C::CQuorvelKBMenu, C::CQuorvelKFMenu}},
        {F::PirDirRec, {C::CQuorvelKBMenu}},
        {F::Recycle, {C::CQuorvelKJMenu}},
        {F::LatitudeSeconds, {C::CQuorvelKJMenu}},
        {F::WirelessSwitch, {C::CQuorvelKLMenu}},
        {F::WirelessPassword, {C::CQuorvelKLMenu}},
        {F::Timer2StopMinute,
         {C::CQuorvelCameraMenu, C::CQuorvelKBMenu, C::CQuorvelKDMenu, C::CQuorvelKFMenu,
          C::CQuorvelKJMenu, C::CQuorvelKLMenu}},
    };
    // A new editor class has to be added here by hand, or the loop below passes without looking at
    // it.
    const C all[] = {C::CQuorvelCameraMenu, C::CQuorvelKBMenu, C::CQuorvelKDMenu,
                     C::CQuorvelKFMenu,     C::CQuorvelKJMenu, C::CQuorvelKLMenu};
    for (const Case& c : cases) {
        for (C editor : all) {
            const bool expected =
                std::find(c.classes.begin(), c.classes.end(), editor) != c.classes.end();
            const auto fields = SettingsOf(editor);
            const bool listed = std::find(fields.begin(), fields.end(), c.field) != fields.end();
            // SettingsOf and HasSetting answer the same question in two ways, and both are held to
            // the same expectation so that they cannot drift apart.
            EXPECT_EQ(listed, expected)
                << FieldName(c.field) << " in class " << static_cast<int>(editor);
            EXPECT_EQ(HasSetting(editor, c.field), expected) << FieldName(c.field);
        }
    }
}

// The initial values are indexes into the list beside them. Model 11 starts at image 1 of 5MP,
// 12MP, which is 12MP, and model 5 also starts at 12MP although its index is 0. Reordering a list
// without moving its initial index would silently change the opening size.
TEST(CameraOptionsTest, SizeListsFollowTheModelNotTheClass) {
    struct Case {
        int model;
        Texts image;
        int imageInitial;
        Texts video;
        int videoInitial;
    };
    // The lists that several models share are named once. They differ in order as well as in
    // content: fiveFirst and twelveFirst hold the same three sizes, but index 0 means 5MP in one
    // and 12MP in the other.
    const Texts small = {u"640x480", u"320x240"};
    const Texts hd4 = {u"1920x1080", u"1280x720", u"640x480", u"320x240"};
    const Texts hd3 = {u"1280x720", u"640x480", u"320x240"};
    const Texts kb = {u"1440x1080", u"1280x720", u"640x480"};
    const Texts fiveFirst = {u"5MP", u"12MP", u"1.3MP"};
    const Texts twelveFirst = {u"12MP", u"5MP", u"1.3MP"};
    const Texts kbImage = {u"12MP", u"5MP", u"2MP"};
    const std::vector<Case> cases = {
        {1, fiveFirst, 0, small, 0},
        {2, kbImage, 0, kb, 1},
        {3, fiveFirst, 0, small, 0},
        {4, kbImage, 0, kb, 1},
        {5, twelveFirst, 0, hd3, 0},
        {6, twelveFirst, 0, hd3, 0},
        {7, kbImage, 0, kb, 1},
        {8, kbImage, 0, kb, 1},
        {9, twelveFirst, 0, hd3, 0},
        {10, kbImage, 0, kb, 1},
        {11, {u"5MP", u"12MP"}, 1, hd4, 1},
        {12, {u"5MP", u"12MP"}, 1, hd4, 1},
        {13, fiveFirst, 1, hd4, 1},
        {14, {u"3MP", u"5MP", u"1.3MP"}, 1, small, 0},
        {15, fiveFirst, 1, hd4, 1},
        {16, fiveFirst, 1, hd4, 1},
        {17, fiveFirst, 1, hd4, 1},
    };
    for (const Case& c : cases) {
        const SizeOptions image = ImageSizeOptions(c.model);
        const SizeOptions video = VideoSizeOptions(c.model);
        EXPECT_EQ(image.texts, c.image) << "model " << c.model;
        EXPECT_EQ(image.initial, c.imageInitial) << "model " << c.model;
        EXPECT_EQ(video.texts, c.video) << "model " << c.model;
        EXPECT_EQ(video.initial, c.videoInitial) << "model " << c.model;
    }
}

// The pairs run east, west and south, north, so index 0 is east for longitude and south for
// latitude in each language. A swapped pair would turn a stored direction into its opposite.
TEST(CameraOptionsTest, DirectionsInEveryLanguage) {
    struct Case {
        Language language;
        Texts longitude;
        Texts latitude;
    };
    const Texts ew = {u"E", u"W"};
    const Texts sn = {u"S", u"N"};
    const std::vector<Case> cases = {
        {Language::Chinese, {u"东", u"西"}, {u"南", u"北"}},
        {Language::English, ew, sn},
        {Language::German, ew, sn},
        {Language::Finnish, ew, sn},
        {Language::Italian, ew, sn},
        {Language::French, ew, sn},
        {Language::Hungarian, ew, sn},
        {Language::Slovenian, ew, sn},
        {Language::Czech, ew, sn},
        {Language::Japanese, {u"東", u"西"}, {u"南", u"北"}},
        {Language::Lithuanian, ew, sn},
        {Language::Polish, ew, sn},
        {Language::Turkish, ew, sn},
        {Language::Ukrainian, {u"Схід", u"Захід"}, {u"Південь", u"Північ"}},
        {Language::Russian, {u"В", u"З"}, {u"Ю", u"С"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectionOptions(Direction::Longitude, c.language), c.longitude)
            << "language " << c.language;
        EXPECT_EQ(DirectionOptions(Direction::Latitude, c.language), c.latitude)
            << "language " << c.language;
    }
}

TEST(CameraOptionsTest, SwitchListsRunInOppositeOrders) {
    // Dereferences the result of ChoiceListOf unchecked, so it may be used only with fields that
    // have a choice list. A number field gives an empty optional here.
    const auto chinese = [](CameraEditorClass editor, CameraField field) {
        return ChoiceTexts(*ChoiceListOf(editor, field), 1, Language::Chinese);
    };
    using Owned = std::vector<std::u16string>;
    // On comes first in these two lists and Off comes first in the ones below. A stored 0
    // therefore means On for TimeStamp and TimeLapseSwitch, but Off for the timers, SidePir and
    // the others.
    EXPECT_EQ(chinese(C::CQuorvelCameraMenu, F::TimeStamp), (Owned{u"开", u"关"}));
    EXPECT_EQ(chinese(C::CQuorvelCameraMenu, F::TimeLapseSwitch), (Owned{u"开", u"关"}));
    for (CameraField field : {F::Timer1Switch, F::Timer2Switch, F::SerialSwitch, F::SidePir}) {
        EXPECT_EQ(chinese(C::CQuorvelCameraMenu, field), (Owned{u"关", u"开"})) << FieldName(field);
    }
    for (CameraField field : {F::BeepSound, F::SdCycle, F::PirDirRec}) {
        EXPECT_EQ(chinese(C::CQuorvelKBMenu, field), (Owned{u"关", u"开"})) << FieldName(field);
    }
    EXPECT_EQ(chinese(C::CQuorvelKJMenu, F::Recycle), (Owned{u"关", u"开"}));
    EXPECT_EQ(chinese(C::CQuorvelKLMenu, F::WirelessSwitch), (Owned{u"关", u"开"}));
}

TEST(CameraOptionsTest, OnlyKJShowsTheDateFormatsUntranslated) {
    using Owned = std::vector<std::u16string>;
    // KJ uses a separate list, so its texts stay YYMMDD, MMDDYY and DDMMYY even when the language
    // is Chinese. The order of the three formats matches the translated list, so an index means
    // the same format in both.
    EXPECT_EQ(ChoiceListOf(C::CQuorvelKJMenu, F::DateFormat), ChoiceList::DateFormatFixed);
    EXPECT_EQ(ChoiceTexts(ChoiceList::DateFormatFixed, 11, Language::Chinese),
              (Owned{u"YYMMDD", u"MMDDYY", u"DDMMYY"}));
    for (C editor : {C::CQuorvelCameraMenu, C::CQuorvelKBMenu, C::CQuorvelKDMenu, C::CQuorvelKFMenu,
                     C::CQuorvelKLMenu}) {
        ASSERT_EQ(ChoiceListOf(editor, F::DateFormat), ChoiceList::DateFormat);
        EXPECT_EQ(ChoiceTexts(ChoiceList::DateFormat, 1, Language::Chinese),
                  (Owned{u"年月日", u"月日年", u"日月年"}));
    }
}

TEST(CameraOptionsTest, NumbersAndTextsHaveNoList) {
    // A field has a choice list or a number range, and asking for the wrong one gives an empty
    // optional rather than an error. WirelessPassword is text and has no choice list.
    EXPECT_FALSE(ChoiceListOf(C::CQuorvelCameraMenu, F::VideoLengthSeconds));
    EXPECT_FALSE(ChoiceListOf(C::CQuorvelKLMenu, F::WirelessPassword));
    EXPECT_FALSE(NumberRangeOf(F::TimeStamp));
    EXPECT_EQ(NumberRangeOf(F::LongitudeDegrees)->max, 180);
    EXPECT_EQ(NumberRangeOf(F::LatitudeDegrees)->max, 90);
    EXPECT_EQ(NumberRangeOf(F::VideoLengthSeconds)->min, 1);
}

TEST(CameraOptionsTest, SerialCharactersAreDigitsThenLetters) {
    const auto options = SerialCharacterOptions();
    // Ten digits and 26 letters make 36. The size is asserted first because the lines below index
    // up to 35.
    ASSERT_EQ(options.size(), 36u);
    EXPECT_EQ(options[35], u"Z");
    EXPECT_EQ(options[0], u"0");
    EXPECT_EQ(options[9], u"9");
    EXPECT_EQ(options[10], u"A");
}

// These numbers are indexes and need their lists to be read. For model 1, timeStamp 0 is On,
// timeLapseSwitch 1 is Off, timer1Switch 0 is Off and sidePir 1 is On.
TEST(CameraOptionsTest, OpeningValuesPerModel) {
    const CameraSettings generic = InitialSettings(1, u"9947");
    EXPECT_EQ(generic.imageSize, 0);
    EXPECT_EQ(generic.videoSize, 0);
    EXPECT_EQ(generic.videoLengthSeconds, 10);
    EXPECT_EQ(generic.intervalUnit, 1);
    EXPECT_EQ(generic.intervalValue, 1);
    EXPECT_EQ(generic.timeStamp, 0);
    EXPECT_EQ(generic.timeLapseSwitch, 1);
    EXPECT_EQ(generic.timer1Switch, 0);
    EXPECT_EQ(generic.sidePir, 1);
    EXPECT_EQ(generic.serialCharacters, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(generic.wirelessPassword.empty());
    EXPECT_TRUE(generic.outputFolder.empty());  // the editor opens on its own folder

    // The opening sizes come from the model's own list, so the same field opens at 0 for model 1
    // and at 1 here. For model 17, image 1 is 12MP, and for model 13, video 1 is 1280x720.
    EXPECT_EQ(InitialSettings(17, u"9947").imageSize, 1);
    EXPECT_EQ(InitialSettings(13, u"9947").videoSize, 1);
    EXPECT_EQ(InitialSettings(2, u"9947").beepSound, 1);
    EXPECT_EQ(InitialSettings(8, u"9947").beepSound, 1);
    EXPECT_EQ(InitialSettings(8, u"9947").sdCycle, 0);
    EXPECT_EQ(InitialSettings(11, u"9947").imageSize, 1);
    EXPECT_EQ(InitialSettings(11, u"9947").sidePir, 1);
    // The password is the configured one, not a value of the catalogue.
    EXPECT_EQ(InitialSettings(14, u"2468").wirelessPassword, u"2468");
    EXPECT_EQ(InitialSettings(14, u"2468").imageSize, 1);
}

}  // namespace
}  // namespace quorvel
