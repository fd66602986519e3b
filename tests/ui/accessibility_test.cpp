// Every window as a screen reader and the keyboard meet it, headless: the accessible tree
// that Qt hands to AT-SPI or UI Automation names every field, list and button by its label,
// never a list by its value, never two alike; Tab goes through every editable control in
// rows and passes over the read-only ones.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <set>
#include <vector>

#include "app/about_box_model.hpp"
#include "app/main_window_model.hpp"
#include "camera/camera_editor_variants.hpp"
#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"
#include "common/utf.hpp"
#include "mms/mms_editor_variant.hpp"
#include "offscreen_application.hpp"
#include "smtp/smtp_editor.hpp"
#include "smtp/smtp_editor_variant.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/sample_dialogs.hpp"

// GoogleTest finds PrintTo through the namespace of the argument's type, so this stands outside
// quorvel, beside QString. Failed comparisons then show the text in quotes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorvel {
namespace {

QString Q(std::u16string_view text) {
    // Both character types are 16 bits wide, and the size counts UTF-16 units. QString copies the
    // characters, so the view need not outlive the call.
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

QString L(Label label, Language language) {
    return Q(LabelText(label, language));
}

// A window as the program opens it, shown and active.
class Window {
  public:
    // The run has to exist before the model, which it opens, and the model before the widget built
    // on it. The wait matters because the Tab tests read QApplication::focusWidget(), which needs
    // an active window.
    explicit Window(int number, Language language = Language::English)
        : number_(number),
          run_(std::make_unique<SampleRun>(language, SampleModelFor(number))),
          model_(run_->Open(number)) {
        dialog_ = std::make_unique<DialogWidget>(*model_, TemplateFor(number));
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    }

    DialogWidget& dialog() { return *dialog_; }
    const DialogModel& model() const { return *model_; }
    QWidget* At(int id) const { return dialog_->ControlWidget(id); }

    QString Name(int id) const { return Spoken(id)->text(QAccessible::Name); }
    QString Description(int id) const { return Spoken(id)->text(QAccessible::Description); }

    // As a user picks from the open list.
    void Choose(int id, int index) {
        auto* list = qobject_cast<QComboBox*>(At(id));
        ASSERT_NE(list, nullptr) << id;
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice.
        // It is therefore emitted by hand, after the index is set, so that listeners find the new
        // entry already current.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // Turns on everything that unlocks fields: the camera's switches, the messaging editors'
    // Manual mode.
    void UnlockEverything() {
        // The kind of window is found by comparing its template number with the template of each
        // editor that the sample model uses. Availability is asked before the messaging editor is
        // looked up. A window that matches none of them, such as the main window, is left as it
        // is.
        const int modelIndex = SampleModelFor(number_);
        if (number_ == DialogTemplateOf(CameraEditorFor(modelIndex))) {
            for (const SwitchGroup& group :
                 SwitchGroupsOf(VariantOf(CameraEditorFor(modelIndex)))) {
                // A group whose switch the model hides is skipped, since a user could not choose
                // it either.
                if (model_->control(group.switchId).visible) Choose(group.switchId, group.onIndex);
            }
        } else if (IsMmsAvailable(modelIndex) &&
                   number_ == DialogTemplateOf(MmsEditorFor(modelIndex))) {
            Choose(kMmsModeList, 1);
        } else if (IsSmtpAvailable(modelIndex) &&
                   number_ == DialogTemplateOf(SmtpEditorFor(modelIndex))) {
            Choose(kSmtpModeList, 1);
        }
    }

  private:
    QAccessibleInterface* Spoken(int id) const {
        // Qt owns the interface it returns, so callers only read from it and must not delete it.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(At(id));
        EXPECT_NE(spoken, nullptr) << id;
        return spoken;
    }

    // The members are declared in the order they depend on each other. Destruction runs backwards,
    // so the widget goes before its model and the model before the run that opened it; reordering
    // them would break both construction and teardown.
    int number_;
    std::unique_ptr<SampleRun> run_;
    std::unique_ptr<DialogModel> model_;
    std::unique_ptr<DialogWidget> dialog_;
};

std::string Trace(int number, Language language) {
    return ToUtf8(DialogClassName(number)) + " in " + std::string(LanguageCode(language));
}

// ----- names -----

struct SpokenControl {
    QAccessible::Role role;
    QString name;
    // For a list this is compared with the name, to catch a list that is announced by its current
    // entry instead of its label.
    QString value;
};

// The fields, lists and buttons a screen reader finds in the window's tree.
void CollectControls(QAccessibleInterface* node, std::vector<SpokenControl>& out) {
    // The walk goes depth first and adds controls in tree order; a child without an interface
    // simply ends its branch.
    if (node == nullptr) return;
    const QAccessible::Role role = node->role();
    const bool control = role == QAccessible::ComboBox || role == QAccessible::EditableText ||
                         role == QAccessible::Button;
    // An invisible control is left out, but the walk still goes on into its children unless it is
    // a list.
    if (control && !node->state().invisible) {
        out.push_back({role, node->text(QAccessible::Name), node->text(QAccessible::Value)});
    }
    // The list itself has been added by now. Going further would count the parts inside it as
    // controls of their own, and these could have no name or repeat one.
    if (role == QAccessible::ComboBox) return;  // its entries belong to its list
    for (int i = 0; i < node->childCount(); ++i) CollectControls(node->child(i), out);
}

void ExpectEveryControlNamedOnce(Window& window) {
    std::vector<SpokenControl> controls;
    CollectControls(QAccessible::queryAccessibleInterface(&window.dialog()), controls);
    // Without this check an empty tree would pass, because the loop below would have nothing to
    // test.
    ASSERT_FALSE(controls.empty());
    std::set<QString> names;
    for (const SpokenControl& c : controls) {
        EXPECT_FALSE(c.name.trimmed().isEmpty())
            << "role " << c.role << " value " << c.value.toStdString();
        // A list with nothing chosen has an empty value and so nothing its name could be confused
        // with.
        if (c.role == QAccessible::ComboBox && !c.value.isEmpty()) {
            EXPECT_NE(c.name, c.value) << "a list named by its entry";
        }
        // insert reports false when the name is already in the set. Two fields both called
        // "Password" would fail here, while "GPRS Setting Password" and "Sender Password" pass.
        EXPECT_TRUE(names.insert(c.name).second) << "two controls named " << c.name.toStdString();
    }
}

TEST(AccessibleNames, EveryControlOfEveryWindowHasANameOfItsOwnInEveryLanguage) {
    testing::EnsureOffscreenApplication();
    for (const int number : TemplateNumbers()) {
        for (const Language language : kAllLanguages) {
            SCOPED_TRACE(Trace(number, language));
            // A new window is built for each language, so no state carries over from one check to
            // the next.
            Window window(number, language);
            ExpectEveryControlNamedOnce(window);
        }
        // The fields the opening state locks have names of their own too.
        SCOPED_TRACE(Trace(number, Language::English) + ", everything unlocked");
        // Unlocking is checked in English only, in a second window, because the loop above looks
        // at windows in their opening state.
        Window window(number);
        window.UnlockEverything();
        ExpectEveryControlNamedOnce(window);
    }
}

int CameraTemplate(CameraEditorClass c) {
    return DialogTemplateOf(c);
}

// The expected names are written out as literals, so a change to the English labels or to the way
// they are joined shows up here. Each block closes its window before the next one opens.
TEST(AccessibleNames, AreTheLabelsTheUserSeesJoinedWhereTheyAreAlike) {
    testing::EnsureOffscreenApplication();
    {
        Window camera(CameraTemplate(CameraEditorClass::CQuorvelCameraMenu));
        EXPECT_EQ(camera.Name(kIdCameraMode), "Mode");
        EXPECT_EQ(camera.Name(kIdFolder), "Folder");
        EXPECT_EQ(camera.Name(kIdSelect), "Select");
        EXPECT_EQ(camera.Name(kIdSetClock), "Set Clock");
        EXPECT_EQ(camera.Name(kIdTimer1Switch), "Timer");
        EXPECT_EQ(camera.Name(1022), "Timer Start: Min");
        EXPECT_EQ(camera.Name(kIdSerialSwitch), "Serial No.");
        // The characters are numbered from 1 for the user, so index 0 is "Serial No. 1" and index
        // 3 is "Serial No. 4".
        EXPECT_EQ(camera.Name(kIdSerialCharacters[0]), "Serial No. 1");
        EXPECT_EQ(camera.Name(kIdSerialCharacters[3]), "Serial No. 4");
        EXPECT_EQ(camera.Name(kIdIntervalUnit), "Interval");
        // The value is named by the unit chosen beside it, and follows it.
        const QString unit = qobject_cast<QComboBox*>(camera.At(kIdIntervalUnit))->currentText();
        EXPECT_EQ(camera.Name(kIdIntervalValue), "Interval " + unit);
        // Subtracting from 1 switches to the other of the first two entries: selection 0 becomes
        // 1, and 1 becomes 0. It relies on the current selection being one of these.
        camera.Choose(kIdIntervalUnit, 1 - camera.model().control(kIdIntervalUnit).selection);
        // Comparing with the old unit proves that the name was renewed after the choice and not
        // fixed when the window opened.
        EXPECT_NE(camera.Name(kIdIntervalValue), "Interval " + unit);
    }
    {
        Window smtp(DialogTemplateOf(SmtpEditorClass::CQuorvelKBSmtp));
        EXPECT_EQ(smtp.Name(kSmtpGprsPasswordEdit), "GPRS Setting Password");
        EXPECT_EQ(smtp.Name(kSmtpSenderPasswordEdit), "Sender Password");
        EXPECT_EQ(smtp.Name(kSmtpServerEdit), "Smtp Server");
        EXPECT_EQ(smtp.Name(kSmtpFolderEdit), "Folder");
    }
    {
        Window mms(DialogTemplateOf(MmsEditorClass::CQuorvelMMS));
        EXPECT_EQ(mms.Name(kMmsPhone2Edit), "Phone or Email 1");
        EXPECT_EQ(mms.Name(kMmsPhone3Edit), "Phone or Email 2");
        EXPECT_EQ(mms.Name(kMmsConnectionList), "Connection");
        // The connection type is the APN field's caption; the format list the phone's.
        const QString type = qobject_cast<QComboBox*>(mms.At(kMmsConnectionList))->currentText();
        // Here the chosen entry is the whole name, without "Connection" before it, so the list and
        // the field beside it still have different names.
        EXPECT_EQ(mms.Name(kMmsApnEdit), type);
        const QString format = qobject_cast<QComboBox*>(mms.At(kMmsPhoneFormatList))->currentText();
        // The entry's text is trimmed, since spaces around it would otherwise end up in the
        // expected name.
        EXPECT_EQ(mms.Name(kMmsPhone1Edit), "Phone No " + format.trimmed());
        EXPECT_EQ(mms.Name(kMmsPhoneFormatList), "Phone No");
    }
    {
        Window main(kMainWindowTemplate);
        EXPECT_EQ(main.Name(kLanguageList), "Select Language");
        EXPECT_EQ(main.Name(kModelList), "Camera Model");
        EXPECT_EQ(main.Name(kApplyProfileButton), "Apply profile to card...");
    }
}

// Most expected texts come from the label table in the window's own language, so the test follows
// a changed translation. Where a name is joined from several labels, only its beginning or end is
// pinned.
TEST(AccessibleNames, FollowTheInterfaceLanguage) {
    testing::EnsureOffscreenApplication();
    for (const Language language : {Language::German, Language::Chinese}) {
        SCOPED_TRACE(LanguageNumber(language));
        Window camera(CameraTemplate(CameraEditorClass::CQuorvelKJMenu), language);
        EXPECT_EQ(camera.Name(kIdCameraMode), L(Label::Mode, language));
        EXPECT_EQ(camera.Name(kIdFolder), L(Label::Folder, language));
        EXPECT_EQ(camera.Name(kIdSerialCharacters[1]), L(Label::SerialNo, language) + " 2");
        EXPECT_TRUE(camera.Name(1056).startsWith(L(Label::Longitude, language)))
            << camera.Name(1056).toStdString();

        Window smtp(DialogTemplateOf(SmtpEditorClass::CQuorvelKASmtp), language);
        EXPECT_EQ(smtp.Name(kSmtpFolderEdit), L(Label::Folder, language));
        EXPECT_TRUE(
            smtp.Name(kSmtpSenderPasswordEdit).endsWith(L(Label::PasswordSender, language)));
        EXPECT_EQ(smtp.Name(kSmtpCountryList), L(Label::Country, language));

        Window mms(DialogTemplateOf(MmsEditorClass::CQuorvelKBMMS), language);
        EXPECT_EQ(mms.Name(kMmsConnectionList), L(Label::Connection, language));
        EXPECT_EQ(mms.Name(kMmsModeList), L(Label::MmsMode, language));
    }
    // These literals do not go through the label table, so the test would still fail if the table
    // and the window agreed on the wrong language.
    Window german(CameraTemplate(CameraEditorClass::CQuorvelCameraMenu), Language::German);
    EXPECT_EQ(german.Name(kIdFolder), "Ordner");
    Window chinese(CameraTemplate(CameraEditorClass::CQuorvelCameraMenu), Language::Chinese);
    EXPECT_EQ(chinese.Name(kIdFolder), QString::fromUtf8("文件夹"));
}

// The texts beside a field that say what it takes are its description.
TEST(AccessibleNames, ANoteOrUnitBesideAFieldIsItsDescription) {
    testing::EnsureOffscreenApplication();
    Window mms(DialogTemplateOf(MmsEditorClass::CQuorvelMMS));
    EXPECT_EQ(mms.Description(kMmsPicturesEdit), "Note: 0 = Unlimited");
    // A field with no note beside it must have an empty description, not one borrowed from a
    // neighbour.
    EXPECT_EQ(mms.Description(kMmsEmailEdit), "");
    // A field locked in Auto mode tells the preset it stands for.
    EXPECT_EQ(mms.Description(kMmsUrlEdit),
              qobject_cast<QLineEdit*>(mms.At(kMmsUrlEdit))->placeholderText());
    Window smtp(DialogTemplateOf(SmtpEditorClass::CQuorvelKASmtp));
    EXPECT_EQ(smtp.Description(kSmtpDailyLimitEdit), "Note: 0 = Unlimited");
    EXPECT_EQ(smtp.Description(SmtpEditorVariantOf(SmtpEditorClass::CQuorvelKASmtp).smsRemoteList),
              "H");
    Window camera(CameraTemplate(CameraEditorClass::CQuorvelKDMenu), Language::German);
    // The unit is a translated label, so the description has to follow the interface language just
    // as names do.
    EXPECT_EQ(camera.Description(kIdVideoLength), L(Label::Sec, Language::German));
    EXPECT_EQ(camera.Description(kIdCameraMode), "");
}

// ----- the Tab key -----

QRect Place(const QWidget* widget, const QWidget* window) {
    // Positions are mapped into the window's coordinates, so that controls with different parents
    // can be compared. The window must be an ancestor of the widget, as mapTo requires.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

bool IsTabStop(const QWidget* w) {
    // isVisible is also false when a parent is hidden, so a control inside a hidden frame is not
    // expected as a stop.
    if (!w->isVisible() || !w->isEnabled()) return false;
    // A line edit is decided here alone: a read-only one can be visible and enabled and still must
    // not be a stop.
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->isReadOnly();
    // The card list takes the focus so that its entries can be read and scrolled.
    return qobject_cast<const QComboBox*>(w) != nullptr ||
           qobject_cast<const QPushButton*>(w) != nullptr ||
           qobject_cast<const QListWidget*>(w) != nullptr;
}

// Tab from the control that has the focus until it comes round again.
std::vector<QWidget*> TabCycle(QWidget* start) {
    std::vector<QWidget*> cycle{start};
    // The start must have the focus when this is called. It is listed once, so stops A, B and C
    // give {A, B, C} after three presses. The limit ends the loop if Tab gets caught in a ring
    // that leaves the start out.
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start) return cycle;
        cycle.push_back(now);
    }
    ADD_FAILURE() << "Tab never came back to the first control";
    return cycle;
}

std::string Describe(const QWidget* w, const QWidget* window) {
    const QRect r = Place(w, window);
    return w->objectName().toStdString() + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y()) + " \"" + w->accessibleName().toStdString() + "\"";
}

// The frames around a control, which the Tab key goes through whole.
std::set<const QGroupBox*> FramesAround(const QWidget* w, const QWidget* window) {
    std::set<const QGroupBox*> around;
    const QPoint centre = Place(w, window).center();
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        // A frame counts if it encloses the control's centre on screen. Parentage is not asked, so
        // this also holds for a control that is not a child of the frame around it.
        if (frame->isVisible() && Place(frame, window).contains(centre)) around.insert(frame);
    }
    return around;
}

const QGroupBox* Innermost(const std::set<const QGroupBox*>& frames, const QWidget* window) {
    // The frame with the smallest area wins: of 400x300 and 200x100 it is the second. With no
    // frames the result stays null, so two controls outside every frame count as being in the same
    // place.
    const QGroupBox* inner = nullptr;
    for (const QGroupBox* f : frames) {
        const QRect r = Place(f, window);
        if (inner == nullptr ||
            r.width() * r.height() < Place(inner, window).width() * Place(inner, window).height()) {
            inner = f;
        }
    }
    return inner;
}

// Tab reaches every control a user can change, once each, never a read-only field; it reads
// each frame whole and, within a frame, row by row and left to right.
void ExpectTabGoesThroughInRows(Window& window) {
    QWidget* dialog = &window.dialog();
    // The round begins wherever the window itself put the focus, so the opening focus is tested
    // along with the order.
    QWidget* start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(dialog->isAncestorOf(start));
    const std::vector<QWidget*> cycle = TabCycle(start);

    // The set drops repeats, so a smaller size than the list means that some stop came up twice
    // before the round closed.
    std::set<QWidget*> reached(cycle.begin(), cycle.end());
    EXPECT_EQ(reached.size(), cycle.size()) << "a control is reached twice";
    std::set<QWidget*> expected;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (IsTabStop(w)) expected.insert(w);
    }
    // The two loops compare both ways: this one finds editable controls that Tab misses, the next
    // one finds stops that should not be there.
    for (QWidget* w : expected) {
        EXPECT_TRUE(reached.count(w)) << "never reached: " << Describe(w, dialog);
    }
    for (QWidget* w : cycle) {
        EXPECT_TRUE(expected.count(w)) << "a stop that takes no input: " << Describe(w, dialog);
        const auto* edit = qobject_cast<QLineEdit*>(w);
        EXPECT_FALSE(edit != nullptr && edit->isReadOnly()) << Describe(w, dialog);
    }
    for (QWidget* w : cycle) {
        // Coordinates grow downwards, so this requires each stop's centre to lie no higher than
        // the top edge of the first stop.
        EXPECT_GE(Place(w, dialog).center().y(), Place(start, dialog).top())
            << "above the first stop: " << Describe(w, dialog);
    }

    std::set<const QGroupBox*> left;  // frames the Tab key has gone out of
    for (std::size_t i = 1; i < cycle.size(); ++i) {
        const QWidget* before = cycle[i - 1];
        const QWidget* now = cycle[i];
        const auto framesBefore = FramesAround(before, dialog);
        const auto framesNow = FramesAround(now, dialog);
        for (const QGroupBox* f : framesBefore) {
            // A frame is marked as left once a step goes from inside it to outside it. Any later
            // stop inside it then fails below, which is how a frame is shown to be read whole.
            if (!framesNow.count(f)) left.insert(f);
        }
        for (const QGroupBox* f : framesNow) {
            EXPECT_FALSE(left.count(f)) << "back into a frame it left: " << Describe(now, dialog);
        }
        // Row order is judged only between stops with the same innermost frame. A step from the
        // bottom of one frame to the top of the frame beside it goes upwards and is still right.
        if (Innermost(framesBefore, dialog) != Innermost(framesNow, dialog)) continue;
        const QRect a = Place(before, dialog);
        const QRect b = Place(now, dialog);
        // Two controls share a row when they overlap by at least half the lower one's height. Take
        // two of height 20: at tops 10 and 14 the overlap is 29 - 14 = 15, and 30 >= 20 makes one
        // row. At tops 10 and 20 it is 9, and 18 < 20 does not. The value is negative when they do
        // not meet at all.
        const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
        const bool sameRow = 2 * overlap >= std::min(a.height(), b.height());
        const bool rightOf = sameRow && b.left() > a.left();
        // The next control counts as below only if its centre is past the bottom edge of the one
        // before, so a slight downward shift is not enough.
        const bool below = b.center().y() > a.bottom();
        EXPECT_TRUE(rightOf || below)
            << Describe(before, dialog) << " then " << Describe(now, dialog);
    }
}

TEST(TabKey, GoesThroughEveryWindowInRowsAndPassesOverReadOnlyFields) {
    testing::EnsureOffscreenApplication();
    for (const int number : TemplateNumbers()) {
        SCOPED_TRACE(Trace(number, Language::English));
        Window window(number);
        ExpectTabGoesThroughInRows(window);
        SCOPED_TRACE("everything unlocked");
        // The same window is used again: the round above ended on the control it started from, and
        // the second check starts from whatever has the focus after unlocking. Both traces then
        // apply to a failure.
        window.UnlockEverything();
        ExpectTabGoesThroughInRows(window);
    }
}

std::vector<int> TabIds(Window& window, int first) {
    // TabCycle sends its keys to the focused widget, so the focus has to be moved to the first
    // control before the round starts.
    window.At(first)->setFocus();
    std::vector<int> ids;
    for (QWidget* w : TabCycle(window.At(first))) {
        // Dropping the seven letters of "control" leaves the number, so "control1234" gives 1234.
        // A name without a number there would give 0.
        ids.push_back(w->objectName().mid(7).toInt());  // "control1234"
    }
    return ids;
}

TEST(TabKey, FollowsTheSmtpRowsWithTheStatusBesideTheMode) {
    testing::EnsureOffscreenApplication();
    const SmtpEditorVariant& kb = SmtpEditorVariantOf(SmtpEditorClass::CQuorvelKBSmtp);
    Window smtp(DialogTemplateOf(SmtpEditorClass::CQuorvelKBSmtp));
    // Manual mode has to be on first, because the list below includes fields that are passed over
    // while they are locked.
    smtp.UnlockEverything();
    const std::vector<int> manual = {
        kSmtpModeList, kb.statusList, kSmtpDailyLimitEdit, kSmtpCountryList, kSmtpOperatorList,
        kb.smsRemoteList,
        // "GPRS Setting" whole, then "Sender" beside it
        kSmtpApnEdit, kSmtpGprsAccountEdit, kSmtpGprsPasswordEdit, kSmtpServerEdit, kSmtpPortEdit,
        kSmtpSenderEmailEdit, kSmtpSenderPasswordEdit, kSmtpRecipientEdit, kb.phoneEdit,
        kSmtpSelectButton, kSmtpFolderEdit, kIdRead, kSmtpGenerateButton, kIdCancel,
        kIdSaveSettings, kIdOpenSettings, kSmtpTestMailButton};
    // The whole round is compared, so an extra stop, a missing one or two swapped ones each fail.
    EXPECT_EQ(TabIds(smtp, kSmtpModeList), manual);
}

TEST(TabKey, PassesOverTimerFieldsWhileTheTimerIsOffAndStopsThereWhenOn) {
    testing::EnsureOffscreenApplication();
    Window camera(CameraTemplate(CameraEditorClass::CQuorvelCameraMenu));
    const TimerControls& timer = VariantOf(CameraEditorClass::CQuorvelCameraMenu).timer1;
    camera.Choose(timer.switchId, 0);  // Off
    const std::vector<int> off = TabIds(camera, timer.switchId);
    // This stops the test before off[1] is read from a list that is too short.
    ASSERT_GE(off.size(), 2u);
    // With the timer off, the stop right after its switch is the second timer's switch, which
    // shows that all four time fields were passed over.
    EXPECT_EQ(off[1], VariantOf(CameraEditorClass::CQuorvelCameraMenu).timer2.switchId);
    camera.Choose(timer.switchId, 1);  // On
    const std::vector<int> on = TabIds(camera, timer.switchId);
    ASSERT_GE(on.size(), 5u);
    // The range takes positions 1 to 4, after the switch at 0; its end is exclusive, hence the
    // check for at least five stops above.
    EXPECT_EQ(std::vector<int>(on.begin() + 1, on.begin() + 5),
              (std::vector<int>{timer.startHourId, timer.startMinuteId, timer.stopHourId,
                                timer.stopMinuteId}));
}

TEST(TabKey, FollowsTheMainWindowFromTheListsToTheButtons) {
    testing::EnsureOffscreenApplication();
    Window main(kMainWindowTemplate);
    // The language list must have the focus as soon as the window opens, before TabIds moves it
    // there by itself.
    EXPECT_EQ(QApplication::focusWidget(), main.At(kLanguageList));
    const std::vector<int> order = {kLanguageList,   kModelList,         kCameraSetupButton,
                                    kMmsSetupButton, kSmtpSetupButton,   kApplyProfileButton,
                                    kCardList,       kUpdatesLinkButton, kAboutEntry};
    std::vector<int> enabled;
    for (const int id : order) {
        // Buttons can be disabled in the opening state, and Tab does not stop at these. Leaving
        // them out keeps the expected order valid whichever ones are enabled.
        if (main.At(id)->isEnabled()) enabled.push_back(id);
    }
    EXPECT_EQ(TabIds(main, kLanguageList), enabled);
}

}  // namespace
}  // namespace quorvel
