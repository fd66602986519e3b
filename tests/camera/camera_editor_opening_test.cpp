// What each camera editor shows when it opens.

#include <algorithm>
#include <set>

#include "camera/camera_menu_editor.hpp"
#include "camera/camera_options.hpp"
#include "camera_editor_fixture.hpp"
#include "common/files/output_path.hpp"
#include "common/labels.hpp"
#include "support/languages.hpp"

namespace quorvel::testing {
namespace {

using C = CameraEditorClass;

// The entries stand for the KA, KB, KD, KF, KJ and KL editors in turn. Models of one class can
// still differ in options, as model 10 does from model 2 in its factory Side PIR, so loops over
// this list check the structure of a class and not the choices of each model. A new class needs an
// entry here, or these loops will not see it.
constexpr int kOneModelPerClass[] = {1, 2, 6, 8, 11, 14};

TEST_F(CameraEditorTest, EveryControlIdIsUniqueAndEveryBindingHasItsControl) {
    for (int model : kOneModelPerClass) {
        SCOPED_TRACE(model);
        Open(model);
        std::set<int> ids;
        for (const Control& c : editor->controls()) {
            // insert reports false in second when the id is already in the set. Ids have to be
            // unique because the variant and the tests refer to a control by its id alone.
            EXPECT_TRUE(ids.insert(c.id).second) << "duplicate id " << c.id;
        }
        // An id in the binding order without a control would leave a setting with no field to be
        // read from or shown in.
        for (int id : editor->variant().bindingOrder) EXPECT_TRUE(editor->HasControl(id)) << id;
        for (const Control& c : editor->controls()) {
            if (c.kind == ControlKind::Static || c.kind == ControlKind::Button) {
                EXPECT_FALSE(c.text.empty()) << "control " << c.id << " has no text";
            }
            if (c.kind == ControlKind::DropDown) {
                // A negative selection means that no entry is selected, so the user would see a
                // blank list.
                EXPECT_GE(c.selection, 0) << "choice " << c.id << " shows nothing";
            }
        }
    }
}

TEST_F(CameraEditorTest, OpeningStateOfEveryClass) {
    struct Case {
        int model;
        C editor;
        std::u16string title;
        int timer2Switch;
        std::vector<int> timer2Fields;
        bool clockEditable;
    };
    const Case cases[] = {
        {1, C::CQuorvelCameraMenu, u"Quorvel KA", 1048, {1042, 1045, 1046, 1047}, false},
        {2, C::CQuorvelKBMenu, u"Quorvel KB", 1052, {1048, 1049, 1050, 1051}, false},
        {6, C::CQuorvelKDMenu, u"Quorvel KD", 1048, {1042, 1045, 1046, 1047}, false},
        {8, C::CQuorvelKFMenu, u"Quorvel KF", 1052, {1048, 1049, 1050, 1051}, false},
        {11, C::CQuorvelKJMenu, u"Quorvel KJ", 1048, {1042, 1045, 1046, 1047}, true},
        {14, C::CQuorvelKLMenu, u"Quorvel KL", 1048, {1042, 1045, 1046, 1047}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // The third argument, false, leaves the folder unchosen, so the folder field shows the
        // fallback used without a card, NoCardFolder.
        Open(c.model, Language::English, false);
        EXPECT_EQ(editor->editorClass(), c.editor);
        EXPECT_EQ(editor->title(), c.title);
        // 1 is the id of the Generate button, which is why pressing Enter in the editor generates.
        EXPECT_EQ(editor->defaultButton(), 1);
        EXPECT_EQ(Text(kIdSetClock), u"2014/05/07 10:20:30");
        // The flag in the table is the inverse of readOnly: KJ and KL let the user type a clock,
        // and Generate takes it from the field there; the other four classes only display it.
        EXPECT_EQ(editor->control(kIdSetClock).readOnly, !c.clockEditable);
        EXPECT_EQ(Text(kIdFolder), NoCardFolder(testing::kTestUserFolders));
        EXPECT_EQ(editor->control(kIdFolder).textLimit, 80);
        EXPECT_EQ(Text(kIdVideoLength), u"10");
        EXPECT_EQ(Text(kIdIntervalValue), u"1");
        EXPECT_EQ(Selection(kIdIntervalUnit), 1);     // "Min"
        EXPECT_EQ(Selection(kIdTimeLapseSwitch), 1);  // Time Lapse "Off"
        EXPECT_EQ(Selection(c.timer2Switch), 0);
        // With the switches at "Off", the fields they govern are read-only and show 0. The seven
        // ids listed here are the same in all six classes; the Timer2 ids are appended from the
        // table because KB and KF number them from 1048 instead of 1042.
        std::vector<int> locked = {1017, 1022, 1023, 1024, 1038, 1039, 1040};
        locked.insert(locked.end(), c.timer2Fields.begin(), c.timer2Fields.end());
        for (int id : locked) {
            EXPECT_TRUE(editor->control(id).readOnly) << id;
            EXPECT_EQ(Text(id), u"0") << id;
        }
        // Entry 3 is the last Timer2 field, 1047 or 1051 depending on the class.
        for (int id : {1002, 1003, 1017, c.timer2Fields[3]}) {
            EXPECT_TRUE(editor->control(id).digitsOnly) << id;
            EXPECT_TRUE(editor->control(id).centred) << id;
        }
        // The serial lists are drop-downs and are locked through enabled instead of readOnly; each
        // is already filled with its 36 entries while locked.
        for (int id : {1034, 1035, 1036, 1037}) {
            EXPECT_FALSE(editor->control(id).enabled) << id;
            EXPECT_EQ(editor->control(id).items.size(), 36u);
        }
        EXPECT_EQ(editor->control(kIdCameraMode).items,
                  (std::vector<std::u16string>{u"Camera", u"Video", u"Camera+Video"}));
    }
}

TEST_F(CameraEditorTest, LabelsThatDifferBetweenClasses) {
    struct Case {
        int model;
        std::vector<std::pair<int, std::u16string>> labels;
        std::vector<int> absent;
    };
    // One id can mean different things in different editors: 1012 is "Side PIR" in KA and KB,
    // "Latitude" in KJ and "Wireless PWD" in KL, and 1041 is "Timer2" in KA but "Beep Sound" in
    // KB. Code that uses a literal id must therefore know which class it runs for.
    const Case cases[] = {
        {1,
         {{1012, u"Side PIR"}, {1019, u"Timer"}, {1041, u"Timer2"}, {1144, u"Sec"}},
         {1049, 1054, 1081}},
        {2,
         {{1012, u"Side PIR"},
          {1041, u"Beep Sound"},
          {1045, u"SD Cycle"},
          {1047, u"Timer2"},
          {1019, u"Timer"}},
         {1081, 1055}},
        {6, {{1019, u"Timer"}, {1041, u"Timer2"}}, {1012, 1028}},
        {8, {{1041, u"Beep Sound"}, {1045, u"SD Cycle"}, {1047, u"Timer2"}}, {1012, 1028}},
        {11,
         {{1019, u"Timer1"},
          {1054, u"Longitude"},
          {1012, u"Latitude"},
          {1080, u"Coordinate"},
          {1076, u"Dir."},
          {1077, u"Degree"},
          {1078, u"Min"},
          {1079, u"Sec"},
          {1050, u"SD Cycle"},
          {1136, u"Side PIR"}},
         {}},
        {14, {{1019, u"Timer1"}, {1012, u"Wireless PWD"}, {1041, u"Timer2"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        for (const auto& [id, text] : c.labels) {
            // ASSERT ends the test before control(id) is asked for an id the dialog lacks.
            ASSERT_TRUE(editor->HasControl(id)) << id;
            EXPECT_EQ(editor->control(id).kind, ControlKind::Static) << id;
            EXPECT_EQ(Text(id), text) << id;
        }
        for (int id : c.absent) EXPECT_FALSE(editor->HasControl(id)) << id;
        // The buttons are outside the table because their ids and English texts are the same in
        // all six classes.
        EXPECT_EQ(Text(1), u"Generate");
        EXPECT_EQ(Text(kIdDefault), u"Default");
        EXPECT_EQ(Text(2), u"Exit");
        EXPECT_EQ(Text(kIdSelect), u"Select");
        EXPECT_EQ(Text(kIdGetTime), u"Get Time");
    }
}

TEST_F(CameraEditorTest, KJUsesTheIntervalUnitMinAndFixedDateFormats) {
    Open(11, Language::Chinese);
    // The minute caption has to match the second interval unit. The literal on the next line
    // catches a wrong entry in the option table, which this comparison alone would follow.
    EXPECT_EQ(Text(1078), OptionTexts(OptionTable::IntervalUnit, Language::Chinese)[1]);
    EXPECT_EQ(Text(1078), u"分");
    // KJ keeps the Latin date codes even in Chinese, unlike model 13 in the next test, where the
    // same list is translated.
    EXPECT_EQ(editor->control(kIdDateFormat).items,
              (std::vector<std::u16string>{u"YYMMDD", u"MMDDYY", u"DDMMYY"}));
    EXPECT_EQ(editor->control(kIdVideoSize).items.size(), 4u);
    EXPECT_EQ(Selection(kIdImageSize), 1);
    EXPECT_EQ(Selection(kIdVideoSize), 1);
    EXPECT_EQ(editor->control(1055).items, (std::vector<std::u16string>{u"东", u"西"}));

    Open(12, Language::Japanese);
    // Japanese writes east as 東 where simplified Chinese has 东, so a list that fell back to the
    // Chinese one would be caught. The list below runs south before north, so index 0 there is
    // south.
    EXPECT_EQ(editor->control(1055).items, (std::vector<std::u16string>{u"東", u"西"}));
    EXPECT_EQ(editor->control(1049).items, (std::vector<std::u16string>{u"南", u"北"}));
}

TEST_F(CameraEditorTest, GenericInChineseTranslatesTheDateFormats) {
    Open(13, Language::Chinese);
    EXPECT_EQ(editor->control(kIdDateFormat).items,
              (std::vector<std::u16string>{u"年月日", u"月日年", u"日月年"}));
    // The two lists run in opposite order: Time Stamp has "On" at 0, Timer1 has "Off" at 0. An
    // index says nothing about on or off without its list.
    EXPECT_EQ(editor->control(kIdTimeStamp).items, (std::vector<std::u16string>{u"开", u"关"}));
    EXPECT_EQ(editor->control(kIdTimer1Switch).items, (std::vector<std::u16string>{u"关", u"开"}));
    // Model 13 reaches the generic class with four video sizes, "1280x720" selected.
    EXPECT_EQ(editor->control(kIdVideoSize).items.size(), 4u);
    EXPECT_EQ(Selection(kIdVideoSize), 1);
}

TEST_F(CameraEditorTest, KBBuildsThePirDirRecRowButNeverShowsIt) {
    for (const Language language : kAllLanguages) {
        Open(2, language);
        // The row is built from real controls and merely hidden, so lookups by id work in each
        // language while the user cannot reach it.
        for (int id : {1077, 1053, 1054}) {
            ASSERT_TRUE(editor->HasControl(id)) << id;
            EXPECT_FALSE(editor->control(id).visible) << id << " in language " << language;
        }
        EXPECT_EQ(editor->control(1077).kind, ControlKind::GroupBox);
        EXPECT_EQ(editor->control(1054).kind, ControlKind::DropDown);
        EXPECT_EQ(Selection(1054), 0);
        // UserChooses returns false for a hidden control, so user input cannot move this list away
        // from entry 0.
        EXPECT_FALSE(editor->UserChooses(1054, 1));
    }
}

TEST_F(CameraEditorTest, KLPasswordFieldStartsWithTheConfiguredPassword) {
    env.configuration.defaultWirelessPassword = u"2468";
    Open(14);
    const Control& password = editor->control(1028);
    EXPECT_EQ(password.kind, ControlKind::Edit);
    EXPECT_EQ(password.text, u"2468");
    // Wireless opens at entry 0, which keeps the field read-only until the switch is changed; the
    // configured digits are there all the same, masked on screen. The limit of 4 matches the four
    // password bytes in the file.
    EXPECT_TRUE(password.readOnly);
    EXPECT_TRUE(password.digitsOnly);
    EXPECT_EQ(password.textLimit, 4);
    EXPECT_TRUE(password.masked);
    EXPECT_EQ(Selection(1049), 0);
    EXPECT_EQ(Text(1012), u"Wireless PWD");
}

TEST_F(CameraEditorTest, GridLayoutNamesOnlyControlsTheDialogHas) {
    for (int model : kOneModelPerClass) {
        SCOPED_TRACE(model);
        Open(model);
        const GridLayout& grid = editor->variant().grid;
        // When rowsAligned is set, the cell at one index on the left belongs beside the same index
        // on the right, so the columns must be equally long. Otherwise their lengths may differ.
        if (grid.rowsAligned) {
            EXPECT_EQ(grid.left.size(), grid.right.size());
        }
        for (auto column : {grid.left, grid.right}) {
            for (const GridCell& cell : column) {
                // An empty cell has no controls to look up. In the others, 0 in frameId or
                // valueIds marks an unused place and is not an id, while labelId must always name
                // a control.
                if (cell.kind == CellKind::Empty) continue;
                EXPECT_TRUE(editor->HasControl(cell.labelId)) << cell.labelId;
                if (cell.frameId != 0) {
                    EXPECT_TRUE(editor->HasControl(cell.frameId));
                }
                for (int id : cell.valueIds) {
                    if (id != 0) {
                        EXPECT_TRUE(editor->HasControl(id)) << id;
                    }
                }
            }
        }
        // For a variant with no coordinate rows this loop does nothing, so the check bites only
        // where coordinates exist.
        for (const CoordinateControls& row : editor->variant().coordinates) {
            for (int id :
                 {row.labelId, row.directionId, row.degreesId, row.minutesId, row.secondsId}) {
                EXPECT_TRUE(editor->HasControl(id)) << id;
            }
        }
    }
}

TEST_F(CameraEditorTest, FactoryOpensTheClassOfTheCurrentModel) {
    // SelectModel takes a zero-based index, so 7 selects model 8, whose editor is KF.
    env.app.SelectModel(7);  // model 8
    const auto model = OpenCameraEditor(env.Context());
    EXPECT_EQ(model->title(), u"Quorvel KF");
    // The factory returns a more general type, so the editor class can be asked for only after the
    // cast. A failed cast gives null, which the ASSERT stops before it is used.
    auto* camera = dynamic_cast<CameraMenuEditor*>(model.get());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->editorClass(), C::CQuorvelKFMenu);
}

}  // namespace
}  // namespace quorvel::testing

namespace quorvel::testing {
namespace {

// A screen reader names every field by its label, and the time and coordinate fields also by
// their row's captions; the folder, which no caption names, by a name of its own.
TEST_F(CameraEditorTest, EveryFieldIsNamedByItsLabels) {
    for (int model : kOneModelPerClass) {
        SCOPED_TRACE(model);
        Open(model);
        for (const Control& control : editor->controls()) {
            // Buttons, static texts and group boxes are passed over; the rule covers the controls
            // that take a value.
            if (control.kind != ControlKind::Edit && control.kind != ControlKind::DropDown)
                continue;
            if (control.id == kIdFolder) {
                EXPECT_TRUE(control.nameIds.empty());
                EXPECT_EQ(control.spokenName, u"Folder");
                continue;
            }
            ASSERT_FALSE(control.nameIds.empty()) << control.id;
            for (const int id : control.nameIds) {
                ASSERT_TRUE(editor->HasControl(id)) << control.id;
                // A list names the field beside it by its entry.
                const Control& name = editor->control(id);
                EXPECT_TRUE(!name.text.empty() || !name.items.empty())
                    << control.id << " by " << id;
            }
        }
        const CameraVariant& v = editor->variant();
        EXPECT_EQ(editor->control(kIdCameraMode).nameIds, std::vector<int>{1004});
        // The value beside the unit list is named by the unit too: "Interval Min".
        EXPECT_EQ(editor->control(kIdIntervalValue).nameIds,
                  (std::vector<int>{1009, kIdIntervalUnit}));
        EXPECT_EQ(editor->control(kIdIntervalUnit).nameIds, std::vector<int>{1009});
        // The serial lists share one label, which alone could not tell them apart, so namePosition
        // numbers them from 1 in the order of kIdSerialCharacters. The switch has 0, the value for
        // a control outside that numbering.
        for (std::size_t i = 0; i < kIdSerialCharacters.size(); ++i) {
            EXPECT_EQ(editor->control(kIdSerialCharacters[i]).nameIds,
                      std::vector<int>{kIdSerialLabel});
            EXPECT_EQ(editor->control(kIdSerialCharacters[i]).namePosition, int(i) + 1);
        }
        EXPECT_EQ(editor->control(kIdSerialSwitch).namePosition, 0);
        // The order of the ids is part of the expectation: the row's label, then the stop caption,
        // then the minute caption, from the general to the particular.
        EXPECT_EQ(editor->control(v.timer2.stopMinuteId).nameIds,
                  (std::vector<int>{v.timer2.labelId, v.timer2.stopLabelId,
                                    v.timer2.stopMinuteCaptionId}));
    }
}

}  // namespace
}  // namespace quorvel::testing
