/*
 * Turns a dialog model and its layout into live widgets and runs the loop between them. The
 * constructor builds the widgets bare and fills them with a first Render. From then on a user's
 * action goes to the model by control id, and Render copies the model's state back, moves the
 * focus, refreshes the ring and closes the window if the model has ended. A timer may also poll
 * the model and redraw the controls alone. Model and layout are held by reference and must outlive
 * the dialog.
 */
#include "ui/dialog/dialog_widget.hpp"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "ui/dialog/dialog_colours.hpp"
#include "ui/dialog/dialog_units.hpp"
#include "ui/dialog/drop_down_list.hpp"
#include "ui/dialog/frame_box.hpp"
#include "ui/dialog/window_icon.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/program_icon.hpp"

namespace quorvel {

namespace {

constexpr int kNoTextLimit = 32767;  // QLineEdit's own default

// Buttons and frames would take "&" as a mnemonic marker; the model's texts are plain.
QString PlainCaption(std::u16string_view text) {
    return ToQString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QStringList ToQStringList(const std::vector<std::u16string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::u16string& item : items) list.append(ToQString(item));
    return list;
}

// Lets RenderControl leave an unchanged list alone instead of emptying and refilling it on each
// redraw.
bool SameItems(const QComboBox& combo, const QStringList& items) {
    if (combo.count() != items.size()) return false;
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i) != items[i]) return false;
    }
    return true;
}

Qt::Alignment TextAlignment(const Control& control) {
    return (control.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// The initialisers depend on member order: readOnlyPalette_ is made from systemPalette_, which has
// to be read before the body recolours the dialog. In the body, FitToScreen needs content_, and
// the first Render needs both the widgets and the focus ring.
DialogWidget::DialogWidget(DialogModel& model, const DialogTemplate& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      model_(model),
      layout_(layout),
      tree_(layout, model),
      units_(font()),
      systemPalette_(palette()),
      readOnlyPalette_(ReadOnlyEditPalette(systemPalette_)) {
    // Child widgets inherit this palette, which is why drop-downs, buttons and lists are handed
    // systemPalette_ explicitly when they are built.
    setPalette(DialogPalette(systemPalette_));
    setAutoFillBackground(true);
    SetWindowIconOnce(*this, ProgramIcon());
    content_ = new QWidget(this);
    content_->setAutoFillBackground(true);
    FitToScreen(units_.ToPixels(layout_.width, layout_.height));
    BuildControls();
    BuildLayoutTexts();
    focusRing_ = new FocusRing(content_);
    StartPolling();
    // The signal reports focus changes in the whole application, so the ancestor test picks out
    // this dialog's controls. Tabbing to a control outside the visible part then scrolls it into
    // view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (scroll_ != nullptr && now != nullptr && content_->isAncestorOf(now)) {
            scroll_->ensureWidgetVisible(now);
        }
    });
    Render();
}

// A window that shows something outside the program looks again now and then.
void DialogWidget::StartPolling() {
    const auto interval = model_.pollInterval();
    // An interval of zero or less means the model does not want polling, and no timer is made.
    if (interval.count() <= 0) return;
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        // Draws the controls only, so a focus request or an end that comes up while polling waits
        // for the next Render. When Poll returns false nothing is redrawn.
        if (model_.IsRunning() && model_.Poll()) RenderControls();
    });
    timer->start(interval);
}

// Fixes the window's size and decides whether scroll_ exists. The controls keep their full size in
// either case; only the window around them shrinks.
void DialogWidget::FitToScreen(QSize size) {
    content_->setFixedSize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the rectangle stays empty, and the window takes its full size with no
    // scrolling.
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    const QSize room(available.width(), available.height() - kTitleBarHeight);
    if (available.isEmpty() || (size.width() <= room.width() && size.height() <= room.height())) {
        setFixedSize(size);
        return;
    }
    // Too big for this screen: the controls scroll, so Generate and Exit stay reachable.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll area takes over content_ as its child, so content_ no longer sits directly under
    // the dialog.
    scroll_->setWidget(content_);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The bar's width is added so that a scroll bar in one direction does not force one in the
    // other. For controls of 600 x 900, room of 1000 x 742 and a bar of 16, the window is 616 x
    // 742: the vertical bar takes 16 and the full 600 stay visible.
    const QSize window(std::min(size.width() + bar, room.width()),
                       std::min(size.height() + bar, room.height()));
    scroll_->setGeometry(QRect(QPoint(0, 0), window));
    setFixedSize(window);
}

QWidget* DialogWidget::ControlWidget(int id) const {
    for (const ControlWidgetEntry& entry : widgets_) {
        if (entry.id == id) return entry.widget;
    }
    return nullptr;
}

void DialogWidget::BuildControls() {
    for (const DialogRect& rect : layout_.frames) {
        // These frames have no control id and are not entered in widgets_, so rendering leaves
        // them as built.
        auto* frame = new FrameBox(content_);
        frame->setGeometry(units_.ToPixels(rect));
    }
    // Frames first, so that the controls they enclose lie on top of them; the others in
    // reading order, which is so the order of the Tab key and of a screen reader.
    for (const bool frames : {true, false}) {
        for (const int id : tree_.readingOrder()) {
            const Control& control = model_.control(id);
            if ((control.kind == ControlKind::GroupBox) != frames) continue;
            QWidget* widget = BuildControl(control);
            // Relies on each id in the reading order having a place in the layout, as Find returns
            // nullptr for the others.
            widget->setGeometry(units_.ToPixels(layout_.Find(id)->rect));
            widget->setObjectName(QStringLiteral("control%1").arg(control.id));
            widgets_.push_back({control.id, widget});
        }
    }
}

void DialogWidget::BuildLayoutTexts() {
    // Fixed texts, set once here and not touched by Render.
    for (const LayoutText& text : layout_.texts) {
        auto* label = new QLabel(ToQString(text.text), content_);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(units_.ToPixels(text.rect));
    }
}

// Creates the widget and wires its signals, but leaves text, state and items to RenderControl. The
// widget class chosen for a kind must match the cast RenderControl makes for that kind. The
// handlers capture the id rather than the control, and look nothing up until they run.
QWidget* DialogWidget::BuildControl(const Control& control) {
    const int id = control.id;
    switch (control.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(content_);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(content_);
            // textEdited fires for the user's typing but not for setText. The Render that follows
            // may replace what was typed if the model holds something else.
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                model_.UserTypes(id, text.toStdU16String());
                Render();
            });
            return edit;
        }
        case ControlKind::DropDown: {
            auto* combo = new DropDownList(content_);
            combo->setPalette(systemPalette_);
            // activated reports a choice by the user, even of the item already selected, so the
            // model hears of that too.
            connect(combo, &QComboBox::activated, this, [this, id](int index) {
                model_.UserChooses(id, index);
                Render();
            });
            connect(combo, &DropDownList::dismissed, this, [this, id] {
                model_.UserDismissesList(id);
                Render();
            });
            return combo;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(content_);
            button->setPalette(systemPalette_);
            // Enter is the model's to decide (see keyPressEvent); the default button only
            // shows which button that is.
            button->setAutoDefault(false);
            button->setDefault(id == model_.defaultButton());
            // Also reached from keyPressEvent, which calls click() for Enter on a focused button.
            connect(button, &QPushButton::clicked, this, [this, id] {
                model_.UserClicks(id);
                Render();
            });
            return button;
        }
        case ControlKind::GroupBox: {
            return new FrameBox(content_);
        }
        case ControlKind::List: {
            auto* list = new QListWidget(content_);
            list->setSelectionMode(QAbstractItemView::NoSelection);
            list->setPalette(systemPalette_);
            return list;
        }
    }
    return new QWidget(content_);
}

// The order matters. Controls are drawn first because a widget that is still disabled or hidden
// cannot take the focus; the ring follows once the focus has moved; closing comes last, when the
// final state is on screen.
void DialogWidget::Render() {
    RenderControls();
    ApplyFocusRequest();
    focusRing_->Refresh();
    EndWhenModelEnded();
}

void DialogWidget::RenderControls() {
    // Worked out afresh on each pass, since the names are derived from the model's current state.
    const std::map<int, SpokenText> spoken = SpokenTexts(model_, tree_);
    for (const ControlWidgetEntry& entry : widgets_) {
        // Lasts for one turn of the loop, so it covers both the control's state and its spoken
        // text.
        const QSignalBlocker blocker(entry.widget);
        RenderControl(model_.control(entry.id), entry.widget);
        const auto text = spoken.find(entry.id);
        if (text != spoken.end()) RenderSpokenText(entry.widget, text->second);
    }
    setWindowTitle(ToQString(model_.title()));
}

void DialogWidget::RenderSpokenText(QWidget* widget, const SpokenText& text) {
    const QString name = ToQString(text.name);
    // Setting a name notifies assistive technology, so an unchanged one is not set again on each
    // redraw.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    const QString description = ToQString(text.description);
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

// Copies one control's state into its widget. Contents are compared before they are set, because
// this runs after each keystroke and setting them again has side effects: setText, for one, moves
// the cursor to the end, which would disturb typing in the middle of a field.
void DialogWidget::RenderControl(const Control& control, QWidget* widget) {
    widget->setHidden(!control.visible);
    widget->setEnabled(control.enabled);
    const QString text = ToQString(control.text);
    switch (control.kind) {
        case ControlKind::Static: {
            auto* label = static_cast<QLabel*>(widget);
            if (label->text() != text) label->setText(text);
            label->setAlignment(TextAlignment(control));
            break;
        }
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            // Never cut a longer text the model holds (a chosen folder can exceed the limit).
            const int limit = control.textLimit > 0 ? control.textLimit : kNoTextLimit;
            // Has to come before setText, which cuts a text to the maximum length. With a limit of
            // 8 and a model text of 12 characters the maximum becomes 12; once the text is down to
            // 8 or fewer, it is 8 again.
            edit->setMaxLength(std::max(limit, static_cast<int>(text.size())));
            if (edit->text() != text) {
                edit->setText(text);
                // A text the program put there (Read, Default) shows its start, as a typed
                // one shows where the typing is.
                if (!edit->hasFocus()) edit->setCursorPosition(0);
            }
            edit->setReadOnly(control.readOnly);
            // The Tab key passes over a read-only field; a click still selects its text.
            edit->setFocusPolicy(control.readOnly ? Qt::ClickFocus : Qt::StrongFocus);
            const QString placeholder = ToQString(control.placeholder);
            if (edit->placeholderText() != placeholder) edit->setPlaceholderText(placeholder);
            const QPalette& look = control.readOnly ? readOnlyPalette_ : systemPalette_;
            if (edit->palette() != look) edit->setPalette(look);
            edit->setEchoMode(control.masked ? QLineEdit::Password : QLineEdit::Normal);
            edit->setAlignment(TextAlignment(control));
            // Created only when missing, so redraws do not pile up validators. The pattern also
            // accepts an empty field.
            if (control.digitsOnly && edit->validator() == nullptr) {
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9]*")), edit));
            } else if (!control.digitsOnly && edit->validator() != nullptr) {
                edit->setValidator(nullptr);
            }
            break;
        }
        case ControlKind::DropDown: {
            auto* combo = static_cast<QComboBox*>(widget);
            const QStringList items = ToQStringList(control.items);
            if (!SameItems(*combo, items)) {
                combo->clear();
                combo->addItems(items);
            }
            // Comes after the refill, because adding items to an emptied combo box selects the
            // first one. A selection of -1 shows no item.
            combo->setCurrentIndex(control.selection);
            break;
        }
        case ControlKind::Button: {
            auto* button = static_cast<QPushButton*>(widget);
            // Escaped before the comparison, since the button holds its text with "&" already
            // doubled.
            const QString caption = PlainCaption(control.text);
            if (button->text() != caption) button->setText(caption);
            break;
        }
        case ControlKind::List: {
            auto* list = static_cast<QListWidget*>(widget);
            const QStringList items = ToQStringList(control.items);
            // Equal counts are checked first, which keeps items[i] within range in the loop below.
            bool same = list->count() == items.size();
            for (int i = 0; same && i < list->count(); ++i)
                same = list->item(i)->text() == items[i];
            if (!same) {
                list->clear();
                list->addItems(items);
            }
            break;
        }
        case ControlKind::GroupBox: {
            auto* frame = static_cast<QGroupBox*>(widget);
            const QString title = PlainCaption(control.text);
            if (frame->title() != title) frame->setTitle(title);
            break;
        }
    }
}

// Does nothing without a request or when the requested control has no widget. In an edit the whole
// text is selected, so that typing replaces it.
void DialogWidget::ApplyFocusRequest() {
    const std::optional<int> id = model_.TakeFocusRequest();
    if (!id) return;
    QWidget* widget = ControlWidget(*id);
    if (widget == nullptr) return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

void DialogWidget::EndWhenModelEnded() {
    // ended_ makes this a single call of done(), however many renders follow the model's end.
    if (model_.IsRunning() || ended_) return;
    ended_ = true;
    done(model_.end() == DialogEnd::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void DialogWidget::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A model that ended before its window was shown closes the window at once.
    if (!model_.IsRunning()) {
        // Render in the constructor may already have set ended_, so EndWhenModelEnded would do
        // nothing here and done() is called directly. The zero timer delays it until the event
        // loop runs again, after the show event has been handled.
        QTimer::singleShot(0, this, [this] {
            done(model_.end() == DialogEnd::Ok ? QDialog::Accepted : QDialog::Rejected);
        });
    }
}

// Does not call QDialog::reject: the model is told of the cancel, and Render closes the window
// only if the model has ended. If it had ended before, it is not cancelled a second time.
void DialogWidget::reject() {
    // A model that stays running after the cancel keeps its window open.
    if (model_.IsRunning()) model_.UserCancels();
    Render();
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier, which is masked out so that it counts as
    // plain. Ctrl+Enter is not plain and goes on to QDialog.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain) {
        // Enter on a button presses that button, as everywhere on the desktop; elsewhere the
        // model decides (its default button, or the framework's OK command).
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            // A disabled button swallows the key: the model is not asked instead.
            if (button->isEnabled()) button->click();
        } else {
            model_.UserPressesEnter();
            Render();
        }
        // Returning here keeps QDialog from pressing the default button itself, which would act a
        // second time on the same key.
        event->accept();
        return;
    }
    // Other keys take Qt's usual path; Escape comes back from there through reject().
    QDialog::keyPressEvent(event);
}

}  // namespace quorvel
