/*
 * Plays a user at the MMS editor: opens it for a camera model and language, types, chooses and
 * clicks, then looks at the controls, the settings, the messages and the setup.dat that results. A
 * change of a field makes the editor read its fields into the settings and redraw them, and most
 * rules here are about what that locks, empties or refuses. Generate fills a preset into the file
 * in Auto mode, but not into the fields. The environment is shared by the editors opened in one
 * test, so messages and scripted folder answers carry over until they are cleared or used.
 */
#include "mms/mms_editor.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/files/output_path.hpp"
#include "common/messages.hpp"
#include "common/utf.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "mms/mms_editor.hpp"
#include "mms/mms_records.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FakeEditorEnvironment;
using testing::ReadBytes;
using testing::TempFolder;
using Texts = std::vector<std::u16string>;

// The ten texts that a mode change empties. The number of pictures and the folder are left out, as
// they survive it.
constexpr int kTextFieldIds[] = {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011};
// These sets describe an editor in which no recipient has been typed yet. The second and third
// recipient, 1010 and 1011, are in none of them, because they open only once the one before is
// long enough.
const std::set<int> kAutoLayout = {1006, 1007};
const std::set<int> kManualLayout = {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
const std::set<int> kSmsOnlyLayout = {1006};

// Holds one editor at a time over a fake environment. Tests act through the control model as a
// user would, and read the outcome from the controls, from the editor's settings or from the file
// in the temporary folder.
class MmsEditorTest : public ::testing::Test {
  protected:
    // Builds the application state before the editor, which takes its model and language from the
    // context. Models count from 1 but are selected by position, so model 8 is position 7;
    // language 0 is Chinese and 1 is English. A second call replaces the editor, so references
    // into the old one must not be kept. It clears neither the messages nor the scripted folder
    // answers.
    DialogModel& Open(int model, bool chinese = false) {
        env.app = AppState(chinese);
        env.app.SelectLanguage(chinese ? 0 : 1);
        env.app.SelectModel(model - 1);
        editor = OpenMmsEditor(env.Context());
        return *editor;
    }

    DialogModel& E() { return *editor; }
    // The cast to a reference throws std::bad_cast if OpenMmsEditor gave some other dialog, so a
    // test cannot go on with wrong values.
    const MmsSettings& Values() { return dynamic_cast<const MmsEditor&>(*editor).settings(); }
    const std::u16string& Text(int id) { return E().control(id).text; }
    const Texts& Items(int id) { return E().control(id).items; }

    // Gathers the fields that are open at this moment, so that one comparison catches both a field
    // wrongly locked and one wrongly open.
    std::set<int> EditableTextFields() {
        std::set<int> ids;
        for (const int id : kTextFieldIds) {
            if (!E().control(id).readOnly) ids.insert(id);
        }
        return ids;
    }

    // The answer must be queued before the click, which takes it at once; a click with no answer
    // left counts as cancelled. A failed ASSERT here ends only this helper, not the test that
    // called it.
    void ChooseFolder() {
        env.folders.answers.push_back(folder.text());
        ASSERT_TRUE(E().UserClicks(kMmsSelectButton));
    }

    // Reads back the file that Generate wrote. The result is empty if the container is malformed,
    // so callers check it before they decode the records.
    std::optional<PlainRecords> WrittenRecords() {
        return UnscrambleFile(ReadBytes(folder.path() / "setup.dat"));
    }

    // The editor is built from the context of env. Members are destroyed in reverse order, so with
    // env declared first the editor goes before the environment it works with.
    FakeEditorEnvironment env;
    TempFolder folder;
    std::unique_ptr<DialogModel> editor;
};

TEST_F(MmsEditorTest, OpensWithTheVariantsControlsAndLists) {
    struct Case {
        int model;
        // The control for the remote hour has another id depending on the model: 1061 with label
        // 1084 for models 2 and 13, 1134 with label 1129 for models 1 and 5. The list of the other
        // variant must be absent, not merely hidden or locked.
        int hourList;
        int hourLabel;
        int otherHourList;
        Texts sendItems;
    };
    const Case cases[] = {
        {2, 1061, 1084, 1134, {u"Off", u"VGA", u"SMS"}},
        {13, 1061, 1084, 1134, {u"Off", u"VGA", u"SMS"}},
        {1, 1134, 1129, 1061, {u"Off", u"VGA", u"QVGA", u"SMS"}},
        {5, 1134, 1129, 1061, {u"Off", u"VGA", u"SMS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        EXPECT_EQ(E().title(), EditorTitle(c.model));
        EXPECT_EQ(E().defaultButton(), 1);
        EXPECT_EQ(Items(kMmsSendList), c.sendItems);
        // Position 1 is VGA in the three-entry and in the four-entry list alike, so the default is
        // the same for the four models.
        EXPECT_EQ(E().control(kMmsSendList).selection, 1);
        EXPECT_FALSE(E().HasControl(c.otherHourList));
        EXPECT_EQ(E().control(c.hourLabel).text, u"SMS Remote Control");
        const Control& hours = E().control(c.hourList);
        // The entries 0 to 24 stand at the position equal to their hour, and "Off" follows at 25.
        // This is why a test can choose hour 7 by position 7, and why the default 25 means that
        // remote control is off.
        ASSERT_EQ(hours.items.size(), 26u);
        EXPECT_EQ(hours.items[0], u"0");
        EXPECT_EQ(hours.items[24], u"24");
        EXPECT_EQ(hours.items[25], u"Off");
        EXPECT_EQ(hours.selection, 25);
        EXPECT_EQ(Items(kMmsModeList), (Texts{u"Auto", u"Manual"}));
        EXPECT_EQ(E().control(kMmsModeList).selection, 0);
        ASSERT_EQ(Items(kMmsCountryList).size(), 43u);
        EXPECT_EQ(Items(kMmsCountryList)[0], u"China");
        EXPECT_EQ(Items(kMmsCountryList)[41], u"Cayman Islands");
        EXPECT_EQ(E().control(kMmsCountryList).selection, 0);
        EXPECT_EQ(Items(kMmsOperatorList), (Texts{u"China Mobile", u"China Unicom"}));
        EXPECT_EQ(E().control(kMmsOperatorList).selection, 0);
        EXPECT_EQ(Items(kMmsConnectionList), Texts{u"APN"});
        EXPECT_EQ(Items(kMmsPhoneFormatList), (Texts{u"Domestic ", u"International"}));
        EXPECT_EQ(E().control(kMmsPhoneFormatList).selection, 0);
        EXPECT_EQ(Text(kMmsPicturesEdit), u"0");
        EXPECT_EQ(Text(kMmsFolderEdit), NoCardFolder(testing::kTestUserFolders));
        EXPECT_FALSE(E().control(kMmsFolderEdit).readOnly);
        // A freshly opened editor is in Auto mode with no recipient typed, so only the first phone
        // number and the e-mail are open. The folder and the number of pictures are open too, but
        // they are not among the ten texts.
        EXPECT_EQ(EditableTextFields(), kAutoLayout);
        EXPECT_FALSE(E().control(kMmsPicturesEdit).readOnly);
        EXPECT_TRUE(E().control(kMmsPasswordEdit).masked);
        for (const int id : kTextFieldIds) EXPECT_EQ(Text(id), u"") << id;
    }
}

TEST_F(MmsEditorTest, ControlKindsAndLimits) {
    Open(8);
    struct Case {
        int id;
        ControlKind kind;
        int textLimit;
    };
    // Field 1006 has the limit 0 although a long number is refused there. The number of digits
    // allowed depends on the model and the phone format, so the editor checks it when it reads the
    // field and the control itself cuts nothing off.
    const Case cases[] = {
        {1058, ControlKind::GroupBox, 0}, {1041, ControlKind::DropDown, 0},
        {1042, ControlKind::DropDown, 0}, {1045, ControlKind::DropDown, 0},
        {1046, ControlKind::DropDown, 0}, {1056, ControlKind::DropDown, 0},
        {1060, ControlKind::DropDown, 0}, {1074, ControlKind::Edit, 0},
        {1002, ControlKind::Edit, 50},    {1003, ControlKind::Edit, 30},
        {1004, ControlKind::Edit, 20},    {1005, ControlKind::Edit, 10},
        {1006, ControlKind::Edit, 0},     {1007, ControlKind::Edit, 40},
        {1008, ControlKind::Edit, 30},    {1009, ControlKind::Edit, 30},
        {1010, ControlKind::Edit, 32},    {1011, ControlKind::Edit, 32},
        {1012, ControlKind::Edit, 0},     {1057, ControlKind::Button, 0},
        {1, ControlKind::Button, 0},      {2, ControlKind::Button, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(E().control(c.id).kind, c.kind) << c.id;
        EXPECT_EQ(E().control(c.id).textLimit, c.textLimit) << c.id;
    }
    EXPECT_TRUE(E().control(kMmsPicturesEdit).digitsOnly);
    EXPECT_TRUE(E().control(kMmsPicturesEdit).centred);
}

TEST_F(MmsEditorTest, LabelTextsInEnglishAndChinese) {
    struct Case {
        int id;
        std::u16string english;
        std::u16string chinese;
    };
    const Case cases[] = {
        {1058, u"MMS", u"彩信"},
        {1039, u"MMS Mode", u"MMS 模式"},
        {1040, u"MMS Status", u"MMS 发送"},
        {1059, u"Picture No./ day", u"拍摄张数/每天"},
        {1075, u"Note: 0 = Unlimited", u"注： 0 = 无限制"},
        {1043, u"Country", u"国家"},
        {1044, u"Operator", u"运营商"},
        {1084, u"SMS Remote Control", u"短信远程控制"},
        {1085, u"H", u"H"},
        {1047, u"URL", u"彩信网址"},
        {1048, u"Gateway", u"彩信网关"},
        {1049, u"Port", u"彩信端口"},
        {1050, u"Phone No", u"手机号码"},
        {1051, u"Email", u"邮箱"},
        {1052, u"Account", u"帐号"},
        {1053, u"Password", u"密码"},
        {1054, u"Phone or Email", u"手机号码或邮件"},
        {1055, u"Phone or Email", u"手机号码或邮件"},
        {1057, u"Select", u"选择目录"},
        {1, u"Generate", u"生成配置文件"},
        {2, u"Exit", u"退出"},
    };
    // The Chinese editor is opened last and stays open, so the checks of the lists after the loop
    // see Chinese entries.
    for (const bool chinese : {false, true}) {
        Open(2, chinese);
        for (const Case& c : cases) {
            EXPECT_EQ(Text(c.id), chinese ? c.chinese : c.english) << c.id;
        }
    }
    EXPECT_EQ(Items(kMmsModeList), (Texts{u"自动", u"手动"}));
    EXPECT_EQ(Items(kMmsPhoneFormatList), (Texts{u"国内", u"国际"}));
    EXPECT_EQ(Items(kMmsSendList)[0], u"关闭");
    EXPECT_EQ(Items(1061)[25], u"关闭");
    EXPECT_EQ(Items(kMmsCountryList)[0], u"中国");
    EXPECT_EQ(Items(kMmsOperatorList), (Texts{u"中国移动", u"中国联通"}));
    // In Manual mode the country list is built anew, and its single entry must be translated as
    // well.
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 1));
    EXPECT_EQ(Items(kMmsCountryList), Texts{u"其他"});
}

TEST_F(MmsEditorTest, ModeSwitchEmptiesTheTenTextsBothWays) {
    Open(8);
    ChooseFolder();
    ASSERT_TRUE(E().UserTypes(kMmsPicturesEdit, u"12"));
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 1));  // Manual
    // The order matters: 1006 and 1007 come before 1010, which is locked until one of them is long
    // enough, and 1010 comes before 1011. In another order the later recipients would still be
    // read-only and would be passed over.
    const std::pair<int, std::u16string> typed[] = {
        {1002, u"http://m"}, {1003, u"apn"},        {1004, u"1.2.3.4"},   {1005, u"80"},
        {1008, u"acc"},      {1009, u"pw"},         {1006, u"123456789"}, {1007, u"a@b.cd"},
        {1010, u"a@b.c.d"},  {1011, u"0123456789"},
    };
    // Round 0 fills the Manual fields and goes to Auto; round 1 fills what Auto leaves open and
    // goes back to Manual. Both directions must empty the texts.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const auto& [id, text] : typed) {
            // Asked just before the typing and not once at the start, because typing one recipient
            // opens the next. In Auto mode this passes over the address, gateway and account
            // fields.
            if (!E().control(id).readOnly) {
                ASSERT_TRUE(E().UserTypes(id, text)) << id;
            }
        }
        // Shows that the typing reached the settings, so that finding them empty after the mode
        // change means something.
        EXPECT_FALSE(Values().phone1.empty());
        ASSERT_TRUE(E().UserChooses(kMmsModeList, round == 0 ? 0 : 1));
        for (const int id : kTextFieldIds) EXPECT_EQ(Text(id), u"") << id;
        EXPECT_TRUE(Values().url.empty() && Values().phone3.empty() && Values().email.empty());
        // The number of pictures and the folder do not depend on the mode and must keep what the
        // user entered.
        EXPECT_EQ(Text(kMmsPicturesEdit), u"12");
        EXPECT_EQ(Text(kMmsFolderEdit), folder.text());
    }
}

TEST_F(MmsEditorTest, ManualAndAutoListsAndLayouts) {
    Open(8);
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 5));
    EXPECT_EQ(Items(kMmsOperatorList), (Texts{u"Telenor", u"Telia", u"Tele2 "}));

    ASSERT_TRUE(E().UserChooses(kMmsModeList, 1));
    EXPECT_EQ(Items(kMmsCountryList), Texts{u"Other"});
    EXPECT_EQ(Items(kMmsOperatorList), Texts{u"Other"});
    // Position 0 is the only one there is now. The country chosen before, at position 5, must not
    // remain as a selection beyond the end of the shortened list.
    EXPECT_EQ(E().control(kMmsCountryList).selection, 0);
    EXPECT_EQ(Items(kMmsConnectionList), (Texts{u"APN", u"CSD"}));
    EXPECT_EQ(E().control(kMmsConnectionList).selection, 0);
    EXPECT_EQ(EditableTextFields(), kManualLayout);
    // In Manual mode the country list holds only "Other" and changes nothing.
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 0));
    EXPECT_EQ(Items(kMmsOperatorList), Texts{u"Other"});

    ASSERT_TRUE(E().UserChooses(kMmsModeList, 0));
    EXPECT_EQ(Items(kMmsCountryList).size(), 43u);
    // The return to Auto starts again at the first country. The choice of position 5 made before
    // the detour through Manual mode is not remembered.
    EXPECT_EQ(E().control(kMmsCountryList).selection, 0);
    EXPECT_EQ(Items(kMmsOperatorList), (Texts{u"China Mobile", u"China Unicom"}));
    EXPECT_EQ(Items(kMmsConnectionList), Texts{u"APN"});
    EXPECT_EQ(EditableTextFields(), kAutoLayout);
}

TEST_F(MmsEditorTest, ChineseOperatorNamesWheneverChinaIsListed) {
    Open(8, true);
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 3));
    EXPECT_EQ(Items(kMmsOperatorList).size(), 9u);
    // Going away and coming back builds the operator list a second time. The Chinese names must
    // come from that rebuild too, and not only from the opening of the editor.
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 0));
    EXPECT_EQ(Items(kMmsOperatorList), (Texts{u"中国移动", u"中国联通"}));
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 1));
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 0));
    EXPECT_EQ(Items(kMmsOperatorList), (Texts{u"中国移动", u"中国联通"}));

    // The English editor takes the same way in the same environment, so names left over from the
    // Chinese one would show here.
    Open(8, false);
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 3));
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 0));
    EXPECT_EQ(Items(kMmsOperatorList), (Texts{u"China Mobile", u"China Unicom"}));
}

TEST_F(MmsEditorTest, SmsOnlyLayoutAndItsWayBack) {
    // Auto mode keeps the SMS-only layout after another entry until the mode changes.
    Open(2);
    ASSERT_TRUE(E().UserChooses(kMmsSendList, 2));
    EXPECT_EQ(EditableTextFields(), kSmsOnlyLayout);
    ASSERT_TRUE(E().UserChooses(kMmsSendList, 1));
    EXPECT_EQ(EditableTextFields(), kSmsOnlyLayout);
    // The e-mail field is still locked although VGA is chosen again, so the typing is refused and
    // UserTypes returns false.
    EXPECT_FALSE(E().UserTypes(kMmsEmailEdit, u"a@b.c"));
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 1));
    EXPECT_EQ(EditableTextFields(), kManualLayout);

    // Manual mode returns to its layout at once.
    ASSERT_TRUE(E().UserChooses(kMmsSendList, 2));
    EXPECT_EQ(EditableTextFields(), kSmsOnlyLayout);
    ASSERT_TRUE(E().UserChooses(kMmsSendList, 0));
    EXPECT_EQ(EditableTextFields(), kManualLayout);

    // A mode change while SMS is chosen ends in the SMS-only layout.
    ASSERT_TRUE(E().UserChooses(kMmsSendList, 2));
    // The mode change would bring the Auto layout with an open e-mail field, but the choice of SMS
    // is still in force and is applied after it.
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 0));
    EXPECT_EQ(EditableTextFields(), kSmsOnlyLayout);

    // SMS on model 8 is no SMS-only entry.
    Open(8);
    ASSERT_TRUE(E().UserChooses(kMmsSendList, 2));
    EXPECT_EQ(EditableTextFields(), kAutoLayout);
}

TEST_F(MmsEditorTest, Kb2SmsTypesPhone1AloneUntilItHasFiveCharacters) {
    Open(2);
    ASSERT_TRUE(E().UserChooses(kMmsSendList, 2));
    // Typing into a locked field fails, which shows that the second recipient cannot be filled
    // before the first.
    EXPECT_FALSE(E().UserTypes(kMmsPhone2Edit, u"1"));
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"1234"));
    EXPECT_TRUE(E().control(kMmsPhone2Edit).readOnly);
    // Five characters is the smallest length that opens the next field. Only the second recipient
    // opens: the third waits for the second, and the e-mail stays locked because SMS goes to phone
    // numbers.
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"12345"));
    EXPECT_FALSE(E().control(kMmsPhone2Edit).readOnly);
    EXPECT_TRUE(E().control(kMmsPhone3Edit).readOnly);
    EXPECT_TRUE(E().control(kMmsEmailEdit).readOnly);
}

TEST_F(MmsEditorTest, RecipientUnlockingAndClearing) {
    Open(8);
    // phone1 unlocks phone2, phone2 unlocks phone3.
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"12345"));
    ASSERT_TRUE(E().UserTypes(kMmsPhone2Edit, u"98765"));
    ASSERT_TRUE(E().UserTypes(kMmsPhone3Edit, u"55555"));
    EXPECT_EQ(Values().phone3, u"55555");

    // A shorter phone2 empties and locks phone3.
    ASSERT_TRUE(E().UserTypes(kMmsPhone2Edit, u"9876"));
    // Four characters are one too few, so the text of the third recipient is dropped and not just
    // locked. Otherwise a number the user can no longer edit would stay in the settings.
    EXPECT_EQ(Text(kMmsPhone3Edit), u"");
    EXPECT_TRUE(E().control(kMmsPhone3Edit).readOnly);
    EXPECT_FALSE(E().control(kMmsPhone2Edit).readOnly);

    // A shorter phone1 empties and locks both.
    ASSERT_TRUE(E().UserTypes(kMmsPhone2Edit, u"98765"));
    // The loss runs down the chain: a short first number empties the second, and with the second
    // gone the third has nothing to open it.
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"1234"));
    EXPECT_EQ(Text(kMmsPhone2Edit), u"");
    EXPECT_EQ(Values().phone2, u"");
    EXPECT_TRUE(E().control(kMmsPhone2Edit).readOnly);
    EXPECT_TRUE(E().control(kMmsPhone3Edit).readOnly);

    // An e-mail of five characters with "@" unlocks phone2; without "@" it changes nothing.
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u""));
    ASSERT_TRUE(E().UserTypes(kMmsEmailEdit, u"abcde"));
    EXPECT_TRUE(E().control(kMmsPhone2Edit).readOnly);
    ASSERT_TRUE(E().UserTypes(kMmsEmailEdit, u"a@b.c"));
    EXPECT_FALSE(E().control(kMmsPhone2Edit).readOnly);

    // The last event decides: a short e-mail locks phone2 while phone1 is long.
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"123456"));
    ASSERT_TRUE(E().UserTypes(kMmsPhone2Edit, u"98765"));
    ASSERT_TRUE(E().UserTypes(kMmsEmailEdit, u"a@b"));
    EXPECT_EQ(Text(kMmsPhone2Edit), u"");
    EXPECT_TRUE(E().control(kMmsPhone2Edit).readOnly);
    // Only the fields after it are emptied. The first number keeps its six characters, although it
    // would be long enough to open the second recipient on its own.
    EXPECT_EQ(Text(kMmsPhone1Edit), u"123456");
}

TEST_F(MmsEditorTest, Phone1BeyondItsLimitIsRefusedAndEmptied) {
    struct Case {
        int model;
        bool international;
        int limit;
    };
    // The Domestic limit depends on the model, 12 for models 2 and 8 and 11 for model 1, while the
    // International limit is 32 for both models tried.
    const Case cases[] = {
        {2, false, 12}, {8, false, 12}, {1, false, 11}, {2, true, 32}, {5, true, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        if (c.international) {
            ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
        }
        // Choosing the International format shows a message of its own, which must not be counted
        // with those of the limit check.
        env.messages.Clear();
        // A number of exactly the limit is accepted without a message, and the same number with
        // one more digit is refused. The two together fix the limit to the digit.
        const std::u16string atLimit(static_cast<std::size_t>(c.limit), u'1');
        ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, atLimit));
        // The later recipients are filled so that their loss shows: a refused first number is
        // emptied, and an empty one takes the second and third with it.
        ASSERT_TRUE(E().UserTypes(kMmsPhone2Edit, u"22222"));
        ASSERT_TRUE(E().UserTypes(kMmsPhone3Edit, u"33333"));
        EXPECT_TRUE(env.messages.shown.empty());
        EXPECT_EQ(Text(kMmsPhone1Edit), atLimit);

        ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, atLimit + u"1"));
        EXPECT_EQ(env.messages.Texts(), Texts{DigitLimitMessage(c.limit, Language::English)});
        EXPECT_EQ(E().lastFocusRequest(), 1006);
        EXPECT_EQ(Text(kMmsPhone1Edit), u"");
        EXPECT_EQ(Text(kMmsPhone2Edit), u"");
        EXPECT_EQ(Text(kMmsPhone3Edit), u"");
        EXPECT_TRUE(E().control(kMmsPhone2Edit).readOnly);
    }
}

TEST_F(MmsEditorTest, DigitLimitCheckStopsTheReadBeforeTheLaterFields) {
    Open(8);
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    // Fourteen digits fit the International limit of 32 but not the Domestic 12. Changing the
    // format afterwards leaves a number in the field that the next read will refuse.
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"12345678901234"));
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 0));  // nothing is re-checked here
    env.messages.Clear();
    // Typing in any field reads the fields in their order, beginning before the one typed in. The
    // read stops at the first number, so the message is about a field the user did not touch.
    ASSERT_TRUE(E().UserTypes(kMmsEmailEdit, u"a@b.cd"));
    EXPECT_EQ(env.messages.Texts(), Texts{DigitLimitMessage(12, Language::English)});
    EXPECT_EQ(E().lastFocusRequest(), 1006);
    EXPECT_EQ(Values().email, u"");  // bound after phone1, not read
}

// A Domestic number typed with its country code is over the Domestic limit for that reason:
// the message says under it that the International format takes it.
TEST_F(MmsEditorTest, ANumberWithItsCountryCodeIsPointedToTheInternationalFormat) {
    struct Case {
        bool international;
        std::u16string_view typed;
        bool pointed;
    };
    // The first three numbers have 14, 15 and 13 characters and are over the Domestic limit of 12,
    // but only a leading + or 00 earns the hint. The last is over the International limit, where a
    // hint to choose International would be of no use.
    const Case cases[] = {
        {false, u"+4917012345678", true},
        {false, u"004917012345678", true},
        {false, u"4917012345678", false},
        {true, u"+491701234567890123456789012345678", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.typed));
        Open(8);
        if (c.international) {
            ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
        }
        // Drops the message that choosing International shows, so that exactly one message, that
        // of the limit, is left to look at.
        env.messages.Clear();
        ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, c.typed));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text,
                  DigitLimitMessage(c.international ? 32 : 12, Language::English));
        EXPECT_EQ(env.messages.shown[0].detail,
                  c.pointed ? u"A number that starts with + or 00 is international: choose "
                              u"\"International\" beside it, which allows up to 32 digits."
                            : u"");
    }
}

// A phone1 over the limit after a change of the format, which re-checks nothing, is refused
// by Generate before the other checks, with the focus on it.
TEST_F(MmsEditorTest, GenerateRefusesAPhone1OverTheLimitOfTheFormatChosenLast) {
    Open(8);
    ChooseFolder();
    // The number is typed under International, where its 14 characters fit, and the format goes
    // back to Domestic with its limit of 12. Typing it under Domestic would empty the field at
    // once and leave Generate nothing to refuse.
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"+4917012345678"));
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 0));
    // Takes away a focus request left by the steps before, so that the one found after the click
    // was made by Generate.
    E().TakeFocusRequest();
    env.messages.Clear();
    ASSERT_TRUE(E().UserClicks(kIdOk));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, DigitLimitMessage(12, Language::English));
    EXPECT_NE(env.messages.shown[0].detail.find(u"International"), std::u16string::npos);
    EXPECT_EQ(E().TakeFocusRequest(), kMmsPhone1Edit);
    // The refusal comes before anything is written, so the chosen folder stays empty.
    EXPECT_TRUE(folder.FileNames().empty());
}

// A refusal puts the focus on its field. Where the model sends SMS only, phone2 and phone3
// take phone numbers alone, and the explanation asks for no e-mail address there.
TEST_F(MmsEditorTest, ARefusalNamesWhatItsFieldTakesAndTakesTheFocus) {
    struct Case {
        int model;
        int sendPosition;
        int edit;
        std::u16string_view typed;
        std::u16string_view text;
        std::u16string_view detail;
    };
    // Position 2 on model 2 is SMS, where the second recipient takes phone numbers only. Position
    // 1 is VGA, where it takes an e-mail address as well, so the same text "123" gets another
    // explanation.
    const Case cases[] = {
        {2, 2, kMmsPhone2Edit, u"123", u"Phone No. Error(02)",
         u"Recipient 2 has fewer than 5 characters. SMS goes to phone numbers only: enter the "
         u"full number, or leave it empty."},
        {8, 1, kMmsPhone2Edit, u"123", u"Phone No. Error(02)",
         u"Recipient 2 has fewer than 5 characters. Enter the full phone number or email "
         u"address, or leave it empty."},
        {8, 1, kMmsEmailEdit, u"cam.example.org", u"Email Error(@)",
         u"Email: The address has no @. Enter the whole address, e.g. name@example.com."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        ChooseFolder();
        ASSERT_TRUE(E().UserChooses(kMmsSendList, c.sendPosition));
        // A valid first number comes first for two reasons: it opens the second recipient, and it
        // leaves the typed field as the only thing that Generate can refuse.
        ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"13912345678"));
        ASSERT_TRUE(E().UserTypes(c.edit, c.typed));
        E().TakeFocusRequest();
        env.messages.Clear();
        ASSERT_TRUE(E().UserClicks(kIdOk));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, c.text);
        EXPECT_EQ(env.messages.shown[0].detail, c.detail);
        EXPECT_EQ(E().TakeFocusRequest(), c.edit);
        EXPECT_TRUE(folder.FileNames().empty());
    }
}

// Files written with a configured check addend are accepted only by cameras that expect it:
// the first such file of a run says so under its message, with where the value is set.
// A Domestic setup.dat carries no addend and says nothing.
TEST_F(MmsEditorTest, TheFirstFileOfARunWithAConfiguredAddendSaysSo) {
    // Set before the editor opens, and different from the standard 0x3A5C, which is what makes the
    // notice due. The location is quoted in the text of the notice, so it needs a fixed value
    // here.
    env.configuration.mmsAddend = 0x1234;
    env.configuration.location = u"/home/ann/.config/Quorvel/Setup.ini";
    Open(8);
    ChooseFolder();
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"13912345678"));
    const std::u16string path = OutputPath(folder.text(), u"setup.dat");
    const std::u16string generated(MessageText(Message::MmsGenerated, Language::English));
    env.messages.Clear();
    ASSERT_TRUE(E().UserClicks(kIdOk));  // Domestic
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, generated);
    // The Domestic file names only its path. It must not use up the notice either, since the
    // International file after it is the one that has to show it.
    EXPECT_EQ(env.messages.shown[0].detail, path);

    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    // The format has to be chosen first: this number has 14 characters, which the Domestic limit
    // of 12 would refuse and empty.
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"+8613912345678"));
    env.messages.Clear();
    ASSERT_TRUE(E().UserClicks(kIdOk));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, generated);
    EXPECT_EQ(env.messages.shown[0].detail,
              path +
                  u"\n\nsetup.dat was written with the check addend 0x1234 from the program "
                  u"configuration (MmsCheckAddend in /home/ann/.config/Quorvel/Setup.ini) "
                  u"instead of the standard 0x3A5C: only cameras that expect it accept the "
                  u"file.");

    // Once a run, whichever editor writes next.
    editor = OpenMmsEditor(env.Context());
    // A new editor starts with its default folder, so the temporary one is chosen again. The
    // environment is the same, so this counts as the same run.
    ChooseFolder();
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"+8613912345678"));
    env.messages.Clear();
    ASSERT_TRUE(E().UserClicks(kIdOk));
    // Only the path is left under the message. The new editor knows nothing of the old one, so
    // that the notice was given must be remembered outside the editors.
    EXPECT_EQ(env.messages.shown.back().detail, path);
}

TEST_F(MmsEditorTest, PicturesRule) {
    Open(8);
    ASSERT_TRUE(E().UserTypes(kMmsPicturesEdit, u"37"));
    EXPECT_EQ(Values().picturesPerDay, 37);
    EXPECT_TRUE(env.messages.shown.empty());

    // 100 is the first number over the range and 150 lies well inside the three-digit numbers.
    // Both are accepted as typing, then answered with the message, and the field and the setting
    // go back to 0.
    for (const std::u16string typed : {u"150", u"100"}) {
        SCOPED_TRACE(typed.size());
        env.messages.Clear();
        ASSERT_TRUE(E().UserTypes(kMmsPicturesEdit, typed));
        EXPECT_EQ(env.messages.Texts(), Texts{u"Please enter an integer between 0 and 99!"});
        EXPECT_EQ(env.messages.shown.back().kind, MessageKind::Brand);
        EXPECT_EQ(Text(kMmsPicturesEdit), u"0");
        EXPECT_EQ(Values().picturesPerDay, 0);
    }

    env.messages.Clear();
    // An empty field is no number at all and gets a different message of another kind, not the one
    // about the range.
    ASSERT_TRUE(E().UserTypes(kMmsPicturesEdit, u""));
    EXPECT_EQ(env.messages.Texts(), Texts{u"Please enter a whole number."});
    EXPECT_EQ(env.messages.shown.back().kind, MessageKind::Framework);
    // The field takes digits only, so the minus sign is refused by the control itself and the rule
    // for the range is never asked.
    EXPECT_FALSE(E().UserTypes(kMmsPicturesEdit, u"-5"));
}

TEST_F(MmsEditorTest, InternationalMessageEveryTimeItIsChosen) {
    Open(8);
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 0));
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    const std::u16string message(MessageText(Message::PhoneNotDisplayed, Language::English));
    // Four choices give three messages: choosing International again while it is already chosen
    // shows the message anew, and going back to Domestic shows none.
    EXPECT_EQ(env.messages.Texts(), (Texts{message, message, message}));
    EXPECT_EQ(Values().phoneFormat, PhoneFormat::International);

    Open(8, true);
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    EXPECT_EQ(env.messages.Last(), u"手机号码将不能在相机设置菜单显示");
}

TEST_F(MmsEditorTest, GenerateUsesTheListsAndTheValuesAsLastRead) {
    Open(8);
    ChooseFolder();
    // The country comes before the operator, because a new country builds the operator list again
    // and would undo the choice.
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 2));  // Deutschland
    ASSERT_TRUE(E().UserChooses(kMmsOperatorList, 2));
    ASSERT_TRUE(E().UserChooses(1061, 7));
    ASSERT_TRUE(E().UserChooses(kMmsPhoneFormatList, 1));
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"+4917012345"));
    ASSERT_TRUE(E().UserTypes(kMmsPicturesEdit, u"5"));
    // The choice of International left its message behind; after this only the message of Generate
    // may appear.
    env.messages.Clear();

    // Enter stands for the default button, which is Generate. The editor stays open after a
    // success, so the same user can write another file.
    E().UserPressesEnter();
    EXPECT_TRUE(E().IsRunning());
    EXPECT_EQ(env.messages.Texts(),
              Texts{std::u16string(MessageText(Message::MmsGenerated, Language::English))});
    const auto records = WrittenRecords();
    ASSERT_TRUE(records);
    const auto decoded = DecodeMmsRecords(*records);
    ASSERT_TRUE(decoded);
    // Decoding the file shows that the choices in the lists arrived by position: country 2,
    // operator 2 and hour 7 are what was chosen above.
    EXPECT_EQ(decoded->settings.countrySlot, 2);
    EXPECT_EQ(decoded->settings.operatorIndex, 2);
    EXPECT_EQ(decoded->settings.smsRemoteHour, 7);
    EXPECT_EQ(decoded->settings.phoneFormat, PhoneFormat::International);
    EXPECT_EQ(decoded->settings.picturesPerDay, 5);
    EXPECT_EQ(decoded->settings.phone1, u"+4917012345");
    // The user typed no address, so one found in the file can only come from the preset of the
    // chosen operator.
    EXPECT_FALSE(decoded->settings.url.empty());
    // The preset went to the file only.
    EXPECT_EQ(Text(kMmsUrlEdit), u"");
    EXPECT_EQ(Values().url, u"");
    // An International file carries the configured addend, which CarriedAddend finds as the
    // difference between the stored check value and the CRC of the records.
    EXPECT_EQ(CarriedAddend(ReadBytes(folder.path() / "setup.dat")), env.configuration.mmsAddend);

    // Manual mode with CSD, generated by the button itself. The mode change emptied phone1,
    // which the remote-control hour needs.
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 1));
    env.messages.Clear();
    // CSD is offered in Manual mode only, at position 1 behind APN, so the mode has to change
    // first.
    ASSERT_TRUE(E().UserChooses(kMmsConnectionList, 1));
    for (const auto& [id, text] : {std::pair{1002, u"http://m"},
                                   {1003, u"apn"},
                                   {1004, u"1.2.3.4"},
                                   {1005, u"80"},
                                   {1006, u"+4917012345"}}) {
        // These four fields are open only in Manual mode, where nothing is filled in from a
        // preset; what is typed here is what the file must hold.
        ASSERT_TRUE(E().UserTypes(id, text)) << id;
    }
    ASSERT_TRUE(E().UserClicks(kIdOk));
    EXPECT_TRUE(E().IsRunning());
    EXPECT_EQ(env.messages.Last(), MessageText(Message::MmsGenerated, Language::English));
    const auto manual = DecodeMmsRecords(*WrittenRecords());
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->settings.mode, MessagingMode::Manual);
    EXPECT_EQ(manual->settings.connectionType, ConnectionType::Csd);
    EXPECT_EQ(manual->settings.gateway, u"1.2.3.4");
    EXPECT_EQ((*WrittenRecords())[0][8], 0x80);
}

TEST_F(MmsEditorTest, GenerateRefusalLeavesTheEditorOpenAndWritesNothing) {
    Open(8);
    ChooseFolder();
    // Nothing was typed, so there is neither a phone number nor an e-mail to send to, and Generate
    // refuses before it writes.
    E().UserPressesEnter();
    EXPECT_EQ(env.messages.Texts(), Texts{u"Phone & Email Error(0)"});
    EXPECT_TRUE(E().IsRunning());
    EXPECT_TRUE(folder.FileNames().empty());
}

TEST_F(MmsEditorTest, AutoWithoutAUsablePresetIsRefusedUntilManualValuesAreTyped) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        Open(8, chinese);
        ChooseFolder();
        // Choosing the country first fills the operator list that position 2 then refers to.
        ASSERT_TRUE(E().UserChooses(kMmsCountryList, 21));  // Australia
        ASSERT_TRUE(E().UserChooses(kMmsOperatorList, 2));  // Mic1: no published settings
        // A valid recipient is needed, or the check for it would refuse the file and the missing
        // preset would never be reached.
        ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"0412345678"));
        env.messages.Clear();
        E().UserPressesEnter();
        EXPECT_EQ(
            env.messages.Texts(),
            Texts{std::u16string(MessageText(Message::MmsPresetIncomplete,
                                             chinese ? Language::Chinese : Language::English))});
        EXPECT_TRUE(E().IsRunning());
        EXPECT_TRUE(folder.FileNames().empty());
    }
    EXPECT_EQ(env.messages.Last(), u"没有该运营商的彩信设置(网址和APN)。请选择手动并输入这些设置");

    // The same operator in Manual mode with the values typed.
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 1));
    // The loop ended with the Chinese editor, which is still open. The mode change emptied the
    // recipient, so 1006 is typed again with the four values that the preset lacked.
    for (const auto& [id, text] : {std::pair{1002, u"http://mms.example.net"},
                                   {1003, u"mms"},
                                   {1004, u"10.0.0.1"},
                                   {1005, u"8080"},
                                   {1006, u"0412345678"}}) {
        ASSERT_TRUE(E().UserTypes(id, text)) << id;
    }
    env.messages.Clear();
    E().UserPressesEnter();
    EXPECT_EQ(env.messages.Last(), MessageText(Message::MmsGenerated, Language::Chinese));
    // The two refusals wrote nothing, so the one name in the folder is the setup.dat of this last
    // attempt.
    EXPECT_EQ(folder.FileNames().size(), 1u);
}

TEST_F(MmsEditorTest, AutoNeedsOnlyWhatTheSendingUses) {
    // France / Free publishes no gateway: the MMS centre and the APN are enough.
    Open(8);
    ChooseFolder();
    // Country 20 and operator 3 have a preset whose gateway is empty. Generate must accept it, and
    // the decoded settings must show the gap as it is and not some value put in its place.
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 20));
    ASSERT_TRUE(E().UserChooses(kMmsOperatorList, 3));
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"0612345678"));
    env.messages.Clear();
    E().UserPressesEnter();
    EXPECT_EQ(env.messages.Last(), MessageText(Message::MmsGenerated, Language::English));
    const auto free = DecodeMmsRecords(*WrittenRecords());
    ASSERT_TRUE(free);
    EXPECT_EQ(free->settings.url, u"http://212.27.40.225");
    EXPECT_EQ(free->settings.gateway, u"");

    // SMS only sends no MMS, so an operator without settings does not stop it.
    Open(2);
    // The second editor starts with its own default folder, so the temporary one is chosen again.
    ChooseFolder();
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 21));
    ASSERT_TRUE(E().UserChooses(kMmsOperatorList, 2));
    // The same country and operator are refused on model 8 with its default entry. Here the
    // SMS-only entry makes the address and the APN unnecessary, so the file is written without
    // them.
    ASSERT_TRUE(E().UserChooses(kMmsSendList, 2));  // SMS
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"0412345678"));
    env.messages.Clear();
    E().UserPressesEnter();
    EXPECT_EQ(env.messages.Last(), MessageText(Message::MmsGenerated, Language::English));
}

// The folder field cannot be typed into; a relative folder could only come from Select.
TEST_F(MmsEditorTest, ARelativeFolderIsRefused) {
    Open(8);
    // The scripted answer stands in for a folder dialog that returns a path without a root. The
    // click takes it over unchecked; only Generate refuses it.
    env.folders.answers.push_back(u"card");
    ASSERT_TRUE(E().UserClicks(kMmsSelectButton));
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"+4917012345"));
    env.messages.Clear();
    E().UserPressesEnter();
    EXPECT_EQ(env.messages.Texts(), Texts{RelativeFolderMessage(u"card", Language::English)});
    EXPECT_TRUE(E().IsRunning());
    // "card" would be resolved against the working directory of the test run, so that is where a
    // folder made by mistake would turn up.
    EXPECT_FALSE(std::filesystem::exists("card"));
}

// A folder typed into the field is where Generate and Read go, as one chosen with Select;
// Enter in it generates.
TEST_F(MmsEditorTest, ATypedFolderIsWhereTheFileGoes) {
    Open(8);
    // A first folder is chosen so that the test can tell the two apart: the file must go to the
    // typed one, and the chosen one must stay empty.
    ChooseFolder();
    TempFolder typed;
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"13912345678"));
    ASSERT_TRUE(E().UserTypes(kMmsFolderEdit, typed.text()));
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, 2));  // redraws every field from the values
    // The redraw writes the settings back into the controls. A folder that had only changed on the
    // screen would be replaced by the earlier one here.
    EXPECT_EQ(Text(kMmsFolderEdit), typed.text());
    env.messages.Clear();
    E().UserPressesEnter();
    EXPECT_EQ(env.messages.Texts(),
              Texts{std::u16string(MessageText(Message::MmsGenerated, Language::English))});
    EXPECT_EQ(typed.FileNames(), std::vector<std::string>{"setup.dat"});
    EXPECT_TRUE(folder.FileNames().empty());
}

// Cancelling the choice keeps the folder, and the next Generate writes where it wrote before.
TEST_F(MmsEditorTest, SelectCancelledKeepsTheFolder) {
    Open(8);
    ChooseFolder();
    ASSERT_TRUE(E().UserTypes(kMmsPhone1Edit, u"13912345678"));
    ASSERT_TRUE(E().UserClicks(kMmsSelectButton));  // nothing scripted: cancelled
    // The first call came from ChooseFolder and the second from the cancelled click, so the dialog
    // was really asked and its empty answer was ignored.
    EXPECT_EQ(env.folders.calls, 2);
    EXPECT_EQ(Text(kMmsFolderEdit), folder.text());
    EXPECT_EQ(Values().outputFolder, folder.text());
    E().UserPressesEnter();
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"setup.dat"});
}

TEST_F(MmsEditorTest, LongChosenFolderIsKeptWholeAndDoesNotStopTheReads) {
    Open(8);
    // The last part alone has 90 characters, so the path is longer than that. The folder need not
    // exist, because this test never generates a file.
    const std::u16string longFolder = folder.text() + u"/" + std::u16string(90, u'f');
    env.folders.answers.push_back(longFolder);
    ASSERT_TRUE(E().UserClicks(kMmsSelectButton));
    ASSERT_TRUE(E().UserTypes(kMmsEmailEdit, u"a@b.cd"));
    EXPECT_TRUE(env.messages.shown.empty());
    // The e-mail reached the settings, so the read went through to it: the length of the folder
    // neither raised a message nor ended the read early.
    EXPECT_EQ(Values().email, u"a@b.cd");
    EXPECT_EQ(Text(kMmsFolderEdit), longFolder);
}

// The Exit button and the cancelling of the dialog must give the same end, so that the caller need
// not tell them apart.
TEST_F(MmsEditorTest, ExitEscapeAndCloseEndTheEditorAsExit) {
    Open(8);
    ASSERT_TRUE(E().UserClicks(kIdCancel));
    EXPECT_EQ(E().end(), DialogEnd::Exit);
    Open(8);
    E().UserCancels();
    EXPECT_EQ(E().end(), DialogEnd::Exit);
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// Turns each char into one UTF-16 unit, which is right for ASCII only; a character of several
// UTF-8 bytes would come out as several wrong units.
std::u16string Wide(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// Auto mode shows what the chosen preset will write, as the placeholders of the locked fields;
// the fields and the settings stay empty, and Manual mode shows no preset.
TEST_F(MmsEditorTest, AutoModeShowsThePresetOfTheChosenCarrier) {
    Open(1);
    // Pairs each field with the member of the preset it shows. Pointers to members let one loop
    // compare the six pairs for whichever preset is looked up.
    const std::pair<int, std::string_view MmsPreset::*> fields[] = {
        {kMmsUrlEdit, &MmsPreset::url},         {kMmsApnEdit, &MmsPreset::apn},
        {kMmsGatewayEdit, &MmsPreset::gateway}, {kMmsPortEdit, &MmsPreset::port},
        {kMmsAccountEdit, &MmsPreset::account}, {kMmsPasswordEdit, &MmsPreset::password},
    };
    // Compares the placeholders with the preset looked up directly, and checks that the text
    // itself stays empty, since a text would look like something the user typed. A failed ASSERT
    // leaves only this lambda, so a missing preset ends one comparison and not the test.
    const auto expectPreset = [&](int country, int carrier) {
        SCOPED_TRACE(::testing::Message() << "country " << country << ", operator " << carrier);
        const std::optional<MmsPreset> preset = LookupMmsPreset(country, carrier);
        ASSERT_TRUE(preset);
        for (const auto& [id, field] : fields) {
            EXPECT_EQ(E().control(id).placeholder, Wide((*preset).*field)) << id;
            EXPECT_EQ(Text(id), u"") << id;
        }
    };
    expectPreset(0, 0);
    // The last country with its last operator is the far end of the lists. Together with the first
    // pair it would show positions that are off by one between the lists and the presets.
    const int lastCountry = static_cast<int>(Items(kMmsCountryList).size()) - 1;
    ASSERT_TRUE(E().UserChooses(kMmsCountryList, lastCountry));
    const int lastOperator = static_cast<int>(Items(kMmsOperatorList).size()) - 1;
    ASSERT_TRUE(E().UserChooses(kMmsOperatorList, lastOperator));
    expectPreset(lastCountry, lastOperator);
    EXPECT_EQ(Values().url, u"");

    ASSERT_TRUE(E().UserChooses(kMmsModeList, 1));  // Manual
    // Manual mode uses no preset, so a placeholder left over from Auto mode would promise values
    // that the file will not get.
    for (const auto& [id, field] : fields) EXPECT_EQ(E().control(id).placeholder, u"") << id;
    ASSERT_TRUE(E().UserChooses(kMmsModeList, 0));  // Auto again, first carrier
    expectPreset(0, 0);
}

// A screen reader names every field by the caption beside it.
TEST_F(MmsEditorTest, EveryFieldIsNamedByItsCaption) {
    // Looks at two models, because the ids of a list and its label can differ between models, and
    // a reference to a label of the other variant would name nothing.
    for (const int model : {1, 4}) {
        Open(model);
        for (const Control& control : E().controls()) {
            if (control.kind != ControlKind::Edit && control.kind != ControlKind::DropDown)
                continue;
            // A field that has a spoken name of its own needs no caption; the others must point to
            // at least one control.
            if (!control.spokenName.empty()) continue;  // no caption names it
            ASSERT_FALSE(control.nameIds.empty()) << control.id;
            for (const int id : control.nameIds) {
                ASSERT_TRUE(E().HasControl(id)) << control.id;
                const Control& name = E().control(id);
                // A caption may be a label, which has a text, or a list, which has entries
                // instead. A control with neither would leave the field without a name.
                EXPECT_TRUE(!name.text.empty() || !name.items.empty()) << control.id;
            }
        }
        EXPECT_EQ(E().control(kMmsUrlEdit).nameIds, std::vector<int>{kMmsUrlLabel});
        EXPECT_EQ(E().control(kMmsFolderEdit).spokenName, u"Folder");
        EXPECT_EQ(E().control(kMmsConnectionList).spokenName, u"Connection");
        EXPECT_TRUE(E().control(kMmsConnectionList).nameIds.empty()) << "not by its own entry";
    }
}

}  // namespace
}  // namespace quorvel
