// The layouts against the models they draw: every control of every window of every model has
// a place, every place belongs to a control, and the visible controls never overlap.
#include <gtest/gtest.h>
#include <QWidget>
#include <algorithm>
#include <set>
#include <sstream>

#include "app/mail_check_window.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"
#include "offscreen_application.hpp"
#include "support/languages.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/sample_dialogs.hpp"

namespace quorvel {
namespace {

// These tests hold the layout templates up against sample dialogs opened through SampleRun.
// WindowsOf turns a model number into the template numbers it can open. One test compares control
// ids with place ids for each of those windows, and another compares the union of the numbers with
// TemplateNumbers(). The geometry test starts from the template instead and asks SampleModelFor
// for a model that opens it. The last test builds the real widget, because what is shown on screen
// can't be read from a template.
constexpr int kMainWindow = 102;
constexpr int kAboutBox = 100;

// Every window a model opens: the main window, the about box and its editors.
std::vector<int> WindowsOf(int model) {
    std::vector<int> windows{kMainWindow, kAboutBox, DialogTemplateOf(CameraEditorFor(model))};
    if (IsMmsAvailable(model)) windows.push_back(DialogTemplateOf(MmsEditorFor(model)));
    if (IsSmtpAvailable(model)) {
        windows.push_back(DialogTemplateOf(SmtpEditorFor(model)));
        windows.push_back(kMailCheckTemplate);  // its Test e-mail account... window
    }
    return windows;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: a control at x
// 6 with width 40 ends at 46, and a neighbour starting at 46 fails 46 < 46.
bool Overlap(const DialogRect& a, const DialogRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Touching the dialog's edge is allowed, but an empty or negative size is not. In a layout 200
// wide, x 150 with width 50 passes (200 <= 200) and x 151 fails.
bool Inside(const DialogRect& r, const DialogTemplate& layout) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= layout.width &&
           r.y + r.height <= layout.height;
}

TEST(DialogTemplates, EveryControlOfEveryModelHasAPlaceAndNoPlaceIsLeftOver) {
    for (int model = 1; model <= kModelCount; ++model) {
        for (const int number : WindowsOf(model)) {
            SCOPED_TRACE(::testing::Message() << "model " << model << ", template " << number);
            SampleRun run(Language::English, model);
            const std::unique_ptr<DialogModel> dialog = run.Open(number);
            ASSERT_NE(dialog, nullptr);
            const DialogTemplate& layout = TemplateFor(number);
            // An unknown number gives a template numbered 0, so this stops the test before an
            // empty layout is compared.
            ASSERT_EQ(layout.number, number);

            std::set<int> modelIds;
            for (const Control& control : dialog->controls()) modelIds.insert(control.id);
            std::set<int> placedIds;
            for (const ControlPlace& place : layout.places) {
                // A set swallows duplicates silently; the insert's second value is what reveals an
                // id placed twice.
                EXPECT_TRUE(placedIds.insert(place.id).second) << "placed twice: " << place.id;
            }
            std::vector<int> missing;
            // set_difference needs sorted input, which std::set provides. With model ids {1, 2}
            // and placed ids {2, 3}, missing becomes {1} and extra becomes {3}; keeping them as
            // vectors makes a failure print the ids.
            std::set_difference(modelIds.begin(), modelIds.end(), placedIds.begin(),
                                placedIds.end(), std::back_inserter(missing));
            std::vector<int> extra;
            std::set_difference(placedIds.begin(), placedIds.end(), modelIds.begin(),
                                modelIds.end(), std::back_inserter(extra));
            EXPECT_EQ(missing, std::vector<int>{}) << "controls without a place";
            EXPECT_EQ(extra, std::vector<int>{}) << "places without a control";
        }
    }
}

TEST(DialogTemplates, EveryTemplateNumberIsOpenedBySomeModel) {
    std::set<int> opened;
    for (int model = 1; model <= kModelCount; ++model) {
        for (const int number : WindowsOf(model)) opened.insert(number);
    }
    for (const int number : TemplateNumbers()) EXPECT_TRUE(opened.count(number)) << number;
    // The loop above finds templates no model opens. Equal sizes then rule out the reverse, a
    // window that is opened but not listed: opened {100, 102, 140} against listed {100, 102}
    // passes the loop but fails here with 3 against 2.
    EXPECT_EQ(opened.size(), TemplateNumbers().size());
    EXPECT_EQ(TemplateFor(12345).number, 0) << "an unknown template is empty";
}

TEST(DialogTemplates, VisibleControlsLieInsideTheDialogAndNeverOverlap) {
    for (const int number : TemplateNumbers()) {
        SCOPED_TRACE(::testing::Message() << "template " << number);
        SampleRun run(Language::English, SampleModelFor(number));
        const std::unique_ptr<DialogModel> dialog = run.Open(number);
        ASSERT_NE(dialog, nullptr);
        const DialogTemplate& layout = TemplateFor(number);

        std::vector<ControlPlace> drawn;  // visible controls other than frames
        for (const ControlPlace& place : layout.places) {
            EXPECT_TRUE(Inside(place.rect, layout)) << "control " << place.id;
            const Control& control = dialog->control(place.id);
            // Hidden controls may share a place with visible ones, and a group box surrounds other
            // controls, so neither counts for overlap. Visibility is as the dialog has it right
            // after opening.
            if (control.visible && control.kind != ControlKind::GroupBox) drawn.push_back(place);
        }
        for (const DialogRect& frame : layout.frames) EXPECT_TRUE(Inside(frame, layout));
        for (const LayoutText& text : layout.texts) {
            EXPECT_TRUE(Inside(text.rect, layout));
            for (const ControlPlace& place : drawn) {
                EXPECT_FALSE(Overlap(text.rect, place.rect)) << "\":\" over " << place.id;
            }
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // Overlap is symmetric, so starting at i + 1 tests each pair once and keeps a control
            // from being compared with itself.
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                EXPECT_FALSE(Overlap(drawn[i].rect, drawn[j].rect))
                    << drawn[i].id << " overlaps " << drawn[j].id;
            }
        }
    }
}

// The KB class builds a PIR DIR REC row and never shows it, in any language.
TEST(DialogTemplates, KbPirDirRecRowIsNeverShown) {
    quorvel::testing::EnsureOffscreenApplication();
    constexpr int kKbMenu = 140;
    for (const Language language : kAllLanguages) {
        SampleRun run(language, SampleModelFor(kKbMenu));
        const std::unique_ptr<DialogModel> model = run.Open(kKbMenu);
        ASSERT_NE(model, nullptr);
        DialogWidget dialog(*model, TemplateFor(kKbMenu));
        // Children of an unshown window report isVisible() as false, so without show() the checks
        // below would pass for the wrong reason. Control 1046 at the end proves that the window
        // really is showing its rows.
        dialog.show();
        for (const int id : {1077, 1053, 1054}) {
            QWidget* widget = dialog.ControlWidget(id);
            ASSERT_NE(widget, nullptr) << id;
            EXPECT_FALSE(widget->isVisible()) << "language " << language << ", control " << id;
        }
        EXPECT_TRUE(dialog.ControlWidget(1046)->isVisible()) << "the SD Cycle row above it shows";
    }
}

}  // namespace
}  // namespace quorvel
