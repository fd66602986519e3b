/*
 * Runs the child processes of a benchmark that sets the program against plain Qt widgets, each
 * child printing time marks on stdout. The program's side passes its own DialogRunner to
 * RunDesktopProgram(), so the real models and layouts are used; the bare side builds similar
 * windows by hand. On both sides a FirstPaintWatcher callback drives the run: it reports "shown"
 * and closes the window, or, in the main window of an editor run, reports "pressed" and moves on
 * to the editor.
 */
#include "ui/tools/benchmark/benchmark_children.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>
#include <cstring>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Set just where the valgrind header is installed; without it the file still builds and
// MarkInstructions() does nothing.
#define QUORVEL_CALLGRIND 1
#endif

#include "app/program_version.hpp"
#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/dialog/dialog_model.hpp"
#include "common/services/dialog_runner.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/program_icon.hpp"
#include "ui/shell/desktop_program.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/benchmark/first_paint.hpp"

namespace {

using quorvel::ControlKind;
using quorvel::DialogModel;
using quorvel::SetupChoice;

// Under callgrind (scripts/benchmark-instructions) the marks also bound what is counted:
// "pressed" drops what came before, "shown" writes the count and stops counting. Outside
// valgrind these requests do nothing.
void MarkInstructions(const char* what) {
#ifdef QUORVEL_CALLGRIND
    if (std::strcmp(what, "pressed") == 0) {
        CALLGRIND_ZERO_STATS;
    } else {
        // The dump has to precede the toggle. The toggle flips the state, so a second "shown" in
        // one process would switch counting back on.
        CALLGRIND_DUMP_STATS_AT(what);
        CALLGRIND_TOGGLE_COLLECT;
    }
#else
    (void)what;
#endif
}

void Report(const char* what) {
    // Marks before printing, so that at "shown" counting has already stopped and the output below
    // is left out of it.
    MarkInstructions(what);
    std::printf("%s %lld\n", what, MonotonicNanoseconds());
    // Into a pipe stdout is buffered in blocks, so without the flush a mark could sit there until
    // the process exits.
    std::fflush(stdout);
}

// The press, once the window system has drawn everything asked of it so far: both sides
// start timing their editor with the display idle, not with the main window's drawing
// still queued in the X server (which the bare side, marking at its first paint, paid for
// inside its editor's time and the program, drawing the chosen model first, partly did not).
void ReportPressWhenDisplayIdle() {
    QGuiApplication::sync();
    Report("pressed");
}

ControlCounts CountControls(const DialogModel& model) {
    ControlCounts counts;
    for (const quorvel::Control& control : model.controls()) {
        switch (control.kind) {
            case ControlKind::Static:
                ++counts.statics;
                break;
            case ControlKind::Edit:
                ++counts.edits;
                break;
            // Both kinds share one count, and BuildBareEditor() makes a combo box for each.
            case ControlKind::DropDown:
            case ControlKind::List:
                ++counts.lists;
                break;
            case ControlKind::Button:
                ++counts.buttons;
                break;
            case ControlKind::GroupBox:
                ++counts.groups;
                break;
        }
    }
    return counts;
}

// Takes the application only to show that one must exist already: the icon and the widgets need
// it. The bare children skip this step.
void StartApplication(QApplication& /*application*/) {
    QApplication::setApplicationName(QStringLiteral("Quorvel Setup"));
    QApplication::setWindowIcon(ProgramIcon());
}

// The program's own runner, which closes the first window once painted.
class MainWindowRunner : public quorvel::DialogRunner {
  public:
    void RunModal(DialogModel& model, int templateNumber) override {
        DialogWidget dialog(model, quorvel::TemplateFor(templateNumber));
        // Declared after the dialog and so destroyed before it, as the callback holds a reference
        // to the dialog.
        FirstPaintWatcher watcher(dialog, [&dialog] {
            Report("shown");
            dialog.reject();
        });
        dialog.exec();
        // Closing the Qt dialog may leave the model running; cancelling it then lets the program
        // see the window as closed.
        if (model.IsRunning()) model.UserCancels();
    }
};

int ButtonOf(SetupChoice choice) {
    switch (choice) {
        case SetupChoice::Camera:
            return quorvel::kCameraSetupButton;
        case SetupChoice::Mms:
            return quorvel::kMmsSetupButton;
        case SetupChoice::Smtp:
            return quorvel::kSmtpSetupButton;
    }
    // Reached only by a value outside the enumeration, which counts as Camera.
    return quorvel::kCameraSetupButton;
}

// Main window: choose the model, press the button. Editor: report its first paint. Any later
// window (the main window again) closes at once, which ends the program.
class EditorOpeningRunner : public quorvel::DialogRunner {
  public:
    EditorOpeningRunner(SetupChoice choice, int modelIndex)
        : choice_(choice), modelIndex_(modelIndex) {}

    void RunModal(DialogModel& model, int templateNumber) override {
        // Counted before the dialog is built, so the callback below finds 1 for the main window
        // and 2 for the editor.
        ++windows_;
        if (windows_ > 2) {
            model.UserCancels();
            return;
        }
        DialogWidget dialog(model, quorvel::TemplateFor(templateNumber));
        FirstPaintWatcher watcher(dialog, [&] {
            if (windows_ == 1) {
                // modelIndex_ counts from 1 and the list from 0: index 1 selects entry 0. The
                // choice must come before the click, which opens the editor for the chosen model.
                model.UserChooses(quorvel::kModelList, modelIndex_ - 1);
                // Brings the widgets up to date with the new choice now, so that this work falls
                // before the "pressed" mark.
                dialog.Render();
                auto* button =
                    qobject_cast<QAbstractButton*>(dialog.ControlWidget(ButtonOf(choice_)));
                ReportPressWhenDisplayIdle();
                if (button != nullptr) button->click();
                return;
            }
            const ControlCounts c = CountControls(model);
            // The order is statics, edits, lists, buttons, groups. The flush in the Report() that
            // follows sends this line out too.
            std::printf("controls %d %d %d %d %d\n", c.statics, c.edits, c.lists, c.buttons,
                        c.groups);
            Report("shown");
            dialog.reject();
        });
        dialog.exec();
        if (model.IsRunning()) model.UserCancels();
    }

  private:
    SetupChoice choice_;
    int modelIndex_;
    int windows_ = 0;
};

void Place(QDialog& dialog, QWidget* widget, int x, int y, int w, int h) {
    // The dialog becomes the owner and deletes the widget, so callers pass a plain new. The parent
    // is set first because setParent() moves the widget to (0, 0), which would undo the geometry.
    widget->setParent(&dialog);
    widget->setGeometry(x, y, w, h);
}

// The main window's controls as plain Qt widgets: no model, no template, no colours; where
// and how large the program draws them with the desktop's usual font.
void BuildBareMainWindow(QDialog& dialog) {
    dialog.setWindowTitle(QStringLiteral("Quorvel"));
    // These are pixels worked out from MainWindowLayout(), whose 252 by 206 units become 467 by
    // 360. The language list at x 88 thus lands at 88 * 467 / 252, about 163. Nothing links the
    // two, so a change to that layout has to be repeated here by hand.
    dialog.setFixedSize(467, 360);
    Place(dialog, new QGroupBox, 13, 9, 441, 73);
    Place(dialog, new QLabel(QStringLiteral("Select Language")), 26, 23, 130, 22);
    auto* languages = new QComboBox;
    for (std::u16string_view entry : quorvel::LanguageListEntries(false)) {
        languages->addItem(quorvel::ToQString(entry));
    }
    languages->setCurrentIndex(1);
    Place(dialog, languages, 163, 23, 278, 22);
    Place(dialog, new QLabel(QStringLiteral("Camera Model")), 26, 51, 130, 22);
    auto* models = new QComboBox;
    // The real entries, so that this list is as long as the program's.
    for (std::u16string_view entry : quorvel::ModelListEntries())
        models->addItem(quorvel::ToQString(entry));
    Place(dialog, models, 163, 51, 278, 22);
    Place(dialog, new QGroupBox, 13, 87, 441, 77);
    Place(dialog, new QPushButton(QStringLiteral("Camera Setup")), 24, 98, 133, 24);
    Place(dialog, new QPushButton(QStringLiteral("MMS Setup")), 167, 98, 133, 24);
    Place(dialog, new QPushButton(QStringLiteral("Smtp Setup")), 309, 98, 133, 24);
    Place(dialog, new QPushButton(QStringLiteral("Apply profile to card...")), 24, 129, 418, 25);
    Place(dialog, new QGroupBox(QStringLiteral("Memory cards")), 13, 171, 441, 105);
    auto* cards = new QListWidget;
    // A fixed line; the bare side does not look for cards.
    cards->addItem(QStringLiteral("No memory card found"));
    Place(dialog, cards, 24, 190, 418, 77);
    Place(dialog, new QPushButton(QStringLiteral("Click here to get the latest updates")), 13, 283,
          441, 26);
    auto* version =
        new QLabel(QStringLiteral("Version:") + quorvel::ToQString(quorvel::kProgramVersion));
    version->setAlignment(Qt::AlignCenter);
    Place(dialog, version, 135, 321, 196, 23);
    Place(dialog, new QPushButton(QStringLiteral("About...")), 335, 320, 119, 26);
}

// The given controls in rows of four, each list with a dozen entries.
void BuildBareEditor(QDialog& dialog, const ControlCounts& counts) {
    constexpr int kColumns = 4;
    constexpr int kCellWidth = 150;
    constexpr int kCellHeight = 26;
    int cell = 0;
    const auto next = [&](QWidget* widget) {
        // Fills the grid row by row. Cell 5 is column 1 of row 1: x = 8 + 150 = 158, y = 8 + 26 =
        // 34, size 142 by 22, which leaves gaps of 8 and 4 pixels between neighbours.
        Place(dialog, widget, 8 + (cell % kColumns) * kCellWidth,
              8 + (cell / kColumns) * kCellHeight, kCellWidth - 8, kCellHeight - 4);
        ++cell;
    };
    for (int i = 0; i < counts.statics; ++i) next(new QLabel(QStringLiteral("Label %1").arg(i)));
    for (int i = 0; i < counts.edits; ++i) next(new QLineEdit(QStringLiteral("%1").arg(i)));
    for (int i = 0; i < counts.lists; ++i) {
        auto* list = new QComboBox;
        for (int item = 0; item < 12; ++item) list->addItem(QStringLiteral("Entry %1").arg(item));
        next(list);
    }
    for (int i = 0; i < counts.buttons; ++i) {
        next(new QPushButton(QStringLiteral("Button %1").arg(i)));
    }
    for (int i = 0; i < counts.groups; ++i) next(new QGroupBox(QStringLiteral("Group %1").arg(i)));
    // Rounds up so that a part-filled last row still gets its height: 9 cells give (9 + 3) / 4 = 3
    // rows and a dialog 16 + 3 * 26 = 94 pixels high. With no controls only the margin of 16
    // remains.
    const int rows = (cell + kColumns - 1) / kColumns;
    dialog.setWindowTitle(QStringLiteral("Quorvel"));
    dialog.setFixedSize(16 + kColumns * kCellWidth, 16 + rows * kCellHeight);
}

}  // namespace

// Measures the program's start: RunDesktopProgram() opens its main window through the runner,
// which reports the first paint and closes it.
int RunProgramChild(int argc, char** argv) {
    QApplication application(argc, argv);
    StartApplication(application);
    MainWindowRunner runner;
    quorvel::RunDesktopProgram(runner);
    return 0;
}

// Measures opening an editor from the main window; modelIndex counts from 1.
int RunEditorChild(int argc, char** argv, SetupChoice choice, int modelIndex) {
    QApplication application(argc, argv);
    StartApplication(application);
    EditorOpeningRunner runner(choice, modelIndex);
    quorvel::RunDesktopProgram(runner);
    return 0;
}

// The bare counterpart of RunProgramChild(), printing the same "shown" mark for a hand-built main
// window.
int RunBareChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    BuildBareMainWindow(dialog);
    FirstPaintWatcher watcher(dialog, [&dialog] {
        Report("shown");
        dialog.reject();
    });
    dialog.exec();
    return 0;
}

int RunBareEditorChild(int argc, char** argv, const ControlCounts& counts) {
    QApplication application(argc, argv);
    {
        // Lives in a block of its own, so it is destroyed before the editor is built. That happens
        // after "pressed" and is therefore part of the measured time, as are building and painting
        // the editor.
        QDialog main;
        BuildBareMainWindow(main);
        FirstPaintWatcher watcher(main, [&main] {
            ReportPressWhenDisplayIdle();
            main.accept();
        });
        main.exec();
    }
    QDialog editor;
    BuildBareEditor(editor, counts);
    // Set up before exec() shows the editor, so its first paint cannot be missed.
    FirstPaintWatcher watcher(editor, [&editor] {
        Report("shown");
        editor.reject();
    });
    editor.exec();
    return 0;
}
