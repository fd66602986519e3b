/*
 * Runs the camera settings dialog: it lays out the controls of the model's variant, keeps
 * settings_ in step with them, and writes or reads the menu file. Number and text fields are bound
 * to settings_ and clockText_, so ReadControls takes typed values in and ShowValues puts them
 * back. Drop-downs are not bound: OnSelectionChanged stores them and ShowChoices shows them. After
 * settings_ is replaced, the choices must be shown before ApplySwitch, which looks at the
 * selections, and ShowValues comes last. Generating checks the values first, while a refused file
 * leaves them unchanged.
 */
#include "camera/camera_menu_editor.hpp"

#include <algorithm>

#include "camera/camera_field_names.hpp"
#include "camera/camera_options.hpp"
#include "camera/factory_settings.hpp"
#include "camera/menu_models.hpp"
#include "camera/menu_record.hpp"
#include "camera/menu_record_reader.hpp"
#include "camera/rule_breaks.hpp"
#include "camera/typed_clock.hpp"
#include "camera/value_rules.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/editor_file_read.hpp"
#include "common/files/card_folder.hpp"
#include "common/files/output_path.hpp"
#include "common/generate_outcome.hpp"
#include "common/options.hpp"
#include "common/services/clock.hpp"
#include "common/services/folder_picker.hpp"
#include "common/services/message_sink.hpp"
#include "common/utf.hpp"

namespace quorvel {

namespace {

std::u16string LabelControlText(const LabelControl& label, Language language) {
    switch (label.source) {
        case TextSource::IntervalUnitMinutes: {
            const auto units = OptionTexts(OptionTable::IntervalUnit, language);
            // The minutes unit is the second entry of the unit list; a shorter list gives an empty
            // caption instead of an access past its end.
            return units.size() > 1 ? std::u16string(units[1]) : std::u16string();
        }
        case TextSource::Fixed:
            return std::u16string(label.fixed);
        case TextSource::Label:
            break;
    }
    return std::u16string(LabelText(label.label, language));
}

}  // namespace

// The control tables are derived from variant_, so the class must declare variant_ ahead of
// choices_, numbers_ and switches_: members are initialised in the order of declaration, not of
// this list.
CameraMenuEditor::CameraMenuEditor(const EditorContext& ctx)
    : DialogModel(ctx.messages, ctx.app.messageLanguage()),
      ctx_(ctx),
      variant_(VariantOf(CameraEditorFor(ctx.app.modelIndex()))),
      choices_(ChoiceControlsOf(variant_)),
      numbers_(NumberControlsOf(variant_)),
      switches_(SwitchGroupsOf(variant_)),
      settings_(InitialSettings(ctx.app.modelIndex(), ctx.configuration.defaultWirelessPassword)) {
    // The Set Clock text starts in the first date format, whatever Date Format shows.
    CaptureClock(ctx_.capturedClock, ctx_.clock);
    clockText_ = FormatClockText(ctx_.capturedClock, 0).value_or(std::u16string());
    // Set before BindValues and ShowValues, so the folder field shows the start folder from the
    // beginning.
    settings_.outputFolder = EditorStartFolder(ctx_.cards, ctx_.configuration.userFolders);

    // The order matters: the controls must exist before values are bound to them, and ShowValues
    // needs the bindings. ApplySwitch further down relies on the selections that BuildControls
    // sets.
    BuildControls();
    BindValues();
    ShowValues();
    SetTitle(std::u16string(EditorTitle(ctx_.app.modelIndex())));
    for (const SwitchGroup& group : switches_) ApplySwitch(group);
    SetDefaultButton(kIdOk);
    // Names refer to caption controls by id, so this waits until the captions have been added.
    for (FieldNames& field : FieldNamesOf(variant_)) {
        NameBy(field.fieldId, field.nameIds);
        At(field.fieldId).namePosition = field.position;
    }
    // The folder has no caption control to point to, so its name is given as text.
    NameAs(kIdFolder, std::u16string(LabelText(Label::Folder, ctx_.app.language())));
}

// The Hour/Min/Sec captions over the time fields and KJ's captions over the coordinate
// columns sit centred over their fields.
bool CameraMenuEditor::IsColumnCaption(int id) const {
    if (id >= kIdFirstTimeCaption && id <= kIdLastTimeCaption) return true;
    // The second id range counts only for the KJ editor; in the other editors an id in that range
    // is not treated as a column caption.
    return variant_.editor == CameraEditorClass::CQuorvelKJMenu &&
           id >= kIdFirstKjCoordinateCaption && id <= kIdLastKjCoordinateCaption;
}

void CameraMenuEditor::BuildControls() {
    const Language language = ctx_.app.language();
    const int model = ctx_.app.modelIndex();

    for (const LabelControl& label : LabelControlsOf(variant_)) {
        AddControl(Control{.id = label.id,
                           .kind = ControlKind::Static,
                           .text = LabelControlText(label, language),
                           .centred = IsColumnCaption(label.id)});
    }
    for (const LabelControl& button : CameraButtons()) {
        AddControl(Control{.id = button.id,
                           .kind = ControlKind::Button,
                           .text = LabelControlText(button, language)});
    }
    for (int frame : variant_.frames) {
        AddControl(Control{.id = frame, .kind = ControlKind::GroupBox});
    }
    for (const ChoiceControl& choice : choices_) {
        const auto list = ChoiceListOf(variant_.editor, choice.field);
        AddControl(Control{.id = choice.id, .kind = ControlKind::DropDown});
        // A choice without an option list still gets its drop-down, only an empty one. The
        // selection comes from settings_, which the constructor has already filled.
        SetItems(choice.id,
                 list ? ChoiceTexts(*list, model, language) : std::vector<std::u16string>{},
                 Value(choice.field, choice.element));
    }
    for (const NumberControl& number : numbers_) {
        AddControl(Control{
            .id = number.id, .kind = ControlKind::Edit, .digitsOnly = true, .centred = true});
    }
    // Typing a clock is possible only where the variant takes the clock from its fields; elsewhere
    // the text just shows the captured time.
    AddControl(Control{
        .id = kIdSetClock, .kind = ControlKind::Edit, .readOnly = !variant_.clockFromFields});
    AddControl(
        Control{.id = kIdFolder, .kind = ControlKind::Edit, .textLimit = kOutputFolderLimit});
    // A passwordId of 0 means the variant has no password field, and every later use of the id
    // tests for that.
    if (variant_.passwordId != 0) {
        // The camera's wireless password is a secret: shown as dots, never in the clear.
        AddControl(Control{.id = variant_.passwordId,
                           .kind = ControlKind::Edit,
                           .text = settings_.wirelessPassword,
                           .textLimit = kWirelessPasswordLength,
                           .digitsOnly = true,
                           .masked = true});
    }
    // Hidden controls are created like the rest and only then made invisible, so bindings and
    // switches can still address them by id.
    for (int id : variant_.hidden) At(id).visible = false;
}

void CameraMenuEditor::BindValues() {
    // The order of binding is the order of reading, and a failed check cuts a read short. Moving
    // an id therefore changes which fields are still taken in after a bad entry.
    for (int id : variant_.bindingOrder) {
        if (id == kIdSetClock) {
            BindText(id, clockText_);
        } else if (id == kIdFolder) {
            // The field takes at most 80 typed characters, but a longer folder chosen with
            // Select is kept: refusing it at every read would leave the Timer2 fields bound
            // after it unread, and Generate would write their old values. A typed folder
            // counts at once, so Generate writes where the field says.
            BindTypedText(id, settings_.outputFolder);
        } else if (const NumberControl* number = FindNumber(id)) {
            // A number field without a known range is bound to 0..0, so only zero fits it.
            const NumberRange range = NumberRangeOf(number->field).value_or(NumberRange{0, 0});
            BindInt(id, Value(number->field), IntRange{range.min, range.max, RangeStyle::Brand});
        }
    }
}

// Returns a reference into settings_, so assigning to it changes the setting itself. The field
// must have an integer behind it, since the pointer is not tested.
int& CameraMenuEditor::Value(CameraField field, int element) {
    return *IntField(settings_, field, element);
}

// The pointer leads into choices_, so it holds only as long as that list is not changed. Null
// means the id is not a drop-down of this variant.
const ChoiceControl* CameraMenuEditor::FindChoice(int id) const {
    const auto it = std::find_if(choices_.begin(), choices_.end(),
                                 [id](const ChoiceControl& c) { return c.id == id; });
    return it != choices_.end() ? &*it : nullptr;
}

const NumberControl* CameraMenuEditor::FindNumber(int id) const {
    const auto it = std::find_if(numbers_.begin(), numbers_.end(),
                                 [id](const NumberControl& n) { return n.id == id; });
    return it != numbers_.end() ? &*it : nullptr;
}

// Looks for the drop-down that does the switching, not for the controls it governs; an id from
// group.controls is not found by it.
const SwitchGroup* CameraMenuEditor::FindSwitch(int id) const {
    const auto it = std::find_if(switches_.begin(), switches_.end(),
                                 [id](const SwitchGroup& s) { return s.switchId == id; });
    return it != switches_.end() ? &*it : nullptr;
}

void CameraMenuEditor::ApplySwitch(const SwitchGroup& group) {
    // Compared with the group's own onIndex, because "on" need not be the same entry in each list:
    // with an onIndex of 1, selection 1 frees the controls and any other locks them.
    const bool on = Selection(group.switchId) == group.onIndex;
    for (int id : group.controls) {
        // Groups may have unused places, marked by 0.
        if (id == 0) continue;
        // The variant's group decides how a control is locked: read-only or disabled.
        if (group.effect == SwitchEffect::ReadOnly) {
            SetReadOnly(id, !on);
        } else {
            SetEnabled(id, on);
        }
    }
}

// ShowValues does not cover the drop-downs, so any code that replaces settings_ has to call this
// too.
void CameraMenuEditor::ShowChoices() {
    for (const ChoiceControl& choice : choices_) {
        SetSelection(choice.id, Value(choice.field, choice.element));
    }
}

// ----- field rules -----

void CameraMenuEditor::OnTextChanged(int id) {
    const NumberControl* number = FindNumber(id);
    if (number == nullptr) return;  // Set Clock, the folder and the password have no rule
    // A failed read still lets the rule run on the values the model holds.
    ReadControls();
    // The fields are redrawn only if the rule changed something; otherwise the typed text is left
    // alone.
    if (ApplyNumberRule(*number)) ShowValues();
}

bool CameraMenuEditor::ApplyNumberRule(const NumberControl& number) {
    int& value = Value(number.field);
    // Kept so that the caller can be told whether the rule altered the value; value is a reference
    // and is overwritten in place.
    const int before = value;
    switch (number.rule) {
        case NumberRule::VideoLength:
            value = VideoLengthRule(value);
            break;
        case NumberRule::IntervalValue:
            value = IntervalValueRule(value, settings_.intervalUnit);
            break;
        case NumberRule::Hour:
            value = HourRule(value);
            break;
        case NumberRule::MinuteOrSecond:
            value = MinuteRule(value);
            break;
        case NumberRule::Coordinate:
            // Coordinates return on their own because one rule may change three settings, which
            // comparing a single value would miss.
            return ApplyCoordinateRule(number.id);
    }
    return value != before;
}

bool CameraMenuEditor::ApplyCoordinateRule(int id) {
    for (const CoordinateControls& row : variant_.coordinates) {
        // Finds the row the edited field belongs to. The direction is left out, as it is no number
        // field.
        if (id != row.degreesId && id != row.minutesId && id != row.secondsId) continue;
        int& degrees = Value(FindNumber(row.degreesId)->field);
        int& minutes = Value(FindNumber(row.minutesId)->field);
        int& seconds = Value(FindNumber(row.secondsId)->field);
        // The degrees can affect the minutes and seconds, so the rule gets and returns all three,
        // and a change in any of them counts.
        if (id == row.degreesId) {
            const Coordinate before{degrees, minutes, seconds};
            const Coordinate after = DegreesRule(before, row.maxDegrees);
            degrees = after.degrees;
            minutes = after.minutes;
            seconds = after.seconds;
            return after != before;
        }
        int& value = id == row.minutesId ? minutes : seconds;
        const int before = value;
        // Minutes and seconds are judged against the degrees already held and the row's maximum;
        // only the edited one is changed.
        value = MinuteOrSecondRule(value, degrees, row.maxDegrees);
        return value != before;
    }
    return false;
}

void CameraMenuEditor::OnSelectionChanged(int id) {
    const ChoiceControl* choice = FindChoice(id);
    if (choice == nullptr) return;
    // Stored before the event is handled, since the cases below work on settings_ and must see the
    // new selection.
    Value(choice->field, choice->element) = Selection(id);

    switch (choice->event) {
        case ChoiceEvent::None:
            break;
        case ChoiceEvent::ReadControls:
            ReadControls();
            break;
        case ChoiceEvent::Switch: {
            const SwitchGroup* group = FindSwitch(id);
            if (group == nullptr) break;
            // The typed values are read before the switch locks or frees the controls, and shown
            // again afterwards. Groups that do not exchange values leave the text fields
            // untouched.
            if (group->exchangesValues) ReadControls();
            ApplySwitch(*group);
            if (group->exchangesValues) ShowValues();
            break;
        }
        case ChoiceEvent::IntervalUnit: {
            ReadControls();
            // The value is read first, so the rule judges what is typed now against the newly
            // selected unit.
            const int value = IntervalUnitRule(settings_.intervalValue, settings_.intervalUnit);
            if (value != settings_.intervalValue) {
                settings_.intervalValue = value;
                ShowValues();
            }
            break;
        }
        case ChoiceEvent::DateFormat:
            // This captures the current time again and does not convert the shown text, so a clock
            // typed by hand is replaced.
            RefreshClock();
            break;
    }
}

void CameraMenuEditor::OnClicked(int id) {
    switch (id) {
        case kIdGetTime:
            RefreshClock();
            break;
        case kIdSelect:
            SelectFolder();
            break;
        case kIdDefault:
            RestoreDefaults();
            break;
        case kIdRead:
            Read();
            break;
        case kIdSaveSettings:
            // The profile service is optional; without one, the two settings buttons do nothing.
            if (ctx_.profiles != nullptr) ctx_.profiles->Save(*this);
            break;
        case kIdOpenSettings:
            if (ctx_.profiles != nullptr) ctx_.profiles->Open(*this);
            break;
        default:
            break;
    }
}

void CameraMenuEditor::OnOk() {
    Generate();
}

// ----- flows -----

void CameraMenuEditor::RefreshClock() {
    CaptureClock(ctx_.capturedClock, ctx_.clock);
    // If the clock cannot be formatted, the previous text stays.
    if (auto text = FormatClockText(ctx_.capturedClock, settings_.dateFormat)) clockText_ = *text;
    ShowValues();
}

void CameraMenuEditor::SelectFolder() {
    const auto chosen = PickOutputFolder(
        ctx_.folders,
        FolderChoiceStart(settings_.outputFolder, ctx_.cards, ctx_.configuration.userFolders));
    if (!chosen) return;  // cancelled: the folder and every field stay as they are
    settings_.outputFolder = *chosen;
    // The chosen folder reaches the field through its binding; Generate then takes it from the
    // field.
    ShowValues();
}

void CameraMenuEditor::WriteMenu(const std::u16string& folder, MenuContent content) {
    // The clamped year stays in the shared clock for every later use.
    ctx_.capturedClock.year = ClampCameraYear(ctx_.capturedClock.year);
    // The outcome is shown whether the file was written or not, which is where MakeFile differs.
    ShowOutcome(messages(), GenerateMenuFile(ctx_, settings_, variant_.editor, content, folder),
                messageLanguage());
}

// Returns true when the folder cannot be used, and by then the user has been told why; callers
// just stop.
bool CameraMenuEditor::RefuseFolder(const std::u16string& folder) {
    const auto usable = CheckEditorFolder(folder, ctx_.cards, messageLanguage());
    if (!usable) ShowMessage(messages(), usable.failure().message, usable.failure().detail);
    return !usable;
}

bool CameraMenuEditor::TakeTypedClock() {
    // The captured clock is passed along with the text and the date format, and is replaced only
    // after the typed one has been accepted.
    const CapturedClock typed =
        ReadTypedClock(control(kIdSetClock).text, settings_.dateFormat, ctx_.capturedClock);
    // The date is judged as typed (2032/02/29 exists); the camera then takes it in its years.
    if (const auto problem = ImpossibleClockValue(typed)) {
        ShowMessage(messages(), ImpossibleClockMessage(*problem, messageLanguage()));
        return false;
    }
    ctx_.capturedClock = ClampCameraDate(typed);
    return true;
}

void CameraMenuEditor::ReformatClockText(int fromDateFormat) {
    // The text must be parsed in the format it was written in. settings_.dateFormat already holds
    // the new one at this point, so the caller has to pass the old.
    const CapturedClock shown = ReadTypedClock(clockText_, fromDateFormat, ctx_.capturedClock);
    if (auto text = FormatClockText(shown, settings_.dateFormat)) clockText_ = *text;
}

// The folder the field shows, typed or chosen.
std::u16string CameraMenuEditor::CurrentFolder() const {
    return control(kIdFolder).text;
}

void CameraMenuEditor::Generate() {
    // No read: the other classes write the values taken in by the last read.
    const std::u16string folder = CurrentFolder();
    // The folder is checked before the values, so a bad folder gives one message and leaves the
    // clock and password as they were.
    if (RefuseFolder(folder)) return;
    if (!AcceptValues()) return;
    WriteMenu(folder, MenuContent::Settings);
}

// Shared by Generate and MakeFile. It shows its own message on failure, so a caller that gets
// false need not add one.
bool CameraMenuEditor::AcceptValues() {
    // A read cut short by another field's check takes values in without their own rule; a
    // file holding them would not read back.
    if (const auto broken = FirstRuleBreak(variant_.editor, ctx_.app.modelIndex(), settings_)) {
        ShowMessage(messages(), DisallowedValueMessage(ShownValue(*broken), messageLanguage()));
        return false;
    }
    if (variant_.clockFromFields && !TakeTypedClock()) return false;
    // BindValues leaves the password field out, so its text is fetched here, just before a file is
    // made from settings_.
    if (variant_.passwordId != 0) settings_.wirelessPassword = control(variant_.passwordId).text;
    return true;
}

std::u16string_view CameraMenuEditor::FileName() const {
    return kMenuFileName;
}

// Makes the same file as Generate but into the store and folder the caller gives. Success is
// silent, so only a failure brings up a message.
bool CameraMenuEditor::MakeFile(FileStore& files, const std::u16string& folder) {
    if (!AcceptValues()) return false;
    ctx_.capturedClock.year = ClampCameraYear(ctx_.capturedClock.year);
    // A second context with the given store in place of the editor's own; the other services and
    // the captured clock are those of ctx_.
    EditorContext made{ctx_.app,           ctx_.messages, ctx_.folders,      ctx_.clock,
                       ctx_.capturedClock, files,         ctx_.configuration};
    const GenerateOutcome outcome =
        GenerateMenuFile(made, settings_, variant_.editor, MenuContent::Settings, folder);
    if (outcome.result == GenerateOutcome::Result::Written) return true;
    ShowOutcome(messages(), outcome, messageLanguage());
    return false;
}

std::vector<ShownPassword> CameraMenuEditor::PasswordsShown() const {
    if (variant_.passwordId == 0) return {};
    // Taken from the control and not from settings_, so a password typed since the last file was
    // made is included.
    return {{FieldName(CameraField::WirelessPassword), control(variant_.passwordId).text}};
}

// The settings of the folder's menu.dat (cameras write "MENU.DAT": any letter case is found),
// shown as Default shows its values. The clock stays the one the editor captured (a file's
// clock is the moment it was written), and the file's language and TV mode bytes are not
// applied to the program. Settings the file does not carry keep what the editor shows, and
// the message names them, and the other models whose editors show the file otherwise.
void CameraMenuEditor::Read() {
    const std::u16string folder = CurrentFolder();
    if (RefuseFolder(folder)) return;
    // The path found here, with the file's real letter case, is also the one named in the
    // messages.
    const std::u16string path = ctx_.files.FindIgnoringCase(OutputPath(folder, kMenuFileName));
    const auto bytes = ReadEditorFile(ctx_.files, messages(), path, messageLanguage());
    if (!bytes) return;
    // Other models are worked out from the raw bytes, before the file replaces anything on screen.
    const std::u16string others =
        ModelNamesText(OtherModelsReadingMenu(*bytes, ctx_.app.modelIndex()));
    ShowMenuFile(*bytes, path, {}, AlsoFitsNote(others, messageLanguage()), {});
}

bool CameraMenuEditor::ShowFile(std::span<const std::uint8_t> bytes, std::u16string_view path,
                                std::u16string_view note,
                                std::span<const ShownPassword> passwords) {
    // The empty argument is the remark about other models, which only Read adds.
    return ShowMenuFile(bytes, path, note, {}, passwords);
}

bool CameraMenuEditor::ShowMenuFile(std::span<const std::uint8_t> bytes, std::u16string_view path,
                                    std::u16string_view note, std::u16string_view added,
                                    std::span<const ShownPassword> passwords) {
    // Decoding fills a separate reading, so both refusals below return with the editor's values
    // untouched.
    const MenuReading reading = DecodeMenuRecord(variant_.editor, ctx_.app.modelIndex(), bytes);
    // A value the editor does not allow gets a message that names it; other problems get the
    // general refusal.
    if (reading.ruleBreak) {
        ShowMessage(messages(), ForeignValueReadMessage(path, ShownValue(*reading.ruleBreak),
                                                        messageLanguage()));
        return false;
    }
    if (!reading) {
        ShowMessage(messages(),
                    ReadRefusedMessage(path, RefusalOf(reading.problem), u"", messageLanguage()));
        return false;
    }
    // The folder, the date format and the typed clock are saved now because the steps below
    // overwrite them or need the old state.
    const std::u16string folder = CurrentFolder();
    const int oldDateFormat = settings_.dateFormat;
    if (variant_.clockFromFields) clockText_ = control(kIdSetClock).text;  // as typed
    CameraSettings read = reading.settings;
    for (const ShownPassword& password : passwords) {
        // Matched by field name; entries with another name are passed over.
        if (password.name == FieldName(CameraField::WirelessPassword)) {
            read.wirelessPassword = password.text;
        }
    }
    std::vector<std::u16string> kept;
    // Fields the file does not carry are filled from settings_, which must therefore still hold
    // the old values; the assignment comes after the loop.
    for (CameraField field : reading.unstoredFields) {
        if (int* value = IntField(read, field)) {
            *value = *IntField(settings_, field);
        } else if (std::u16string* text = TextField(read, field)) {
            *text = *TextField(settings_, field);
        }
        const int id = ControlOf(field);
        // Only names the user can find on screen are reported: a field without a control, with a
        // hidden one or without captions is kept silently.
        if (id != 0 && control(id).visible && !ShownName(id).empty()) kept.push_back(ShownName(id));
    }
    // Assigned in place, so the references given to the bindings still lead to the right values.
    // The record's folder is then replaced by the one the field showed.
    settings_ = read;
    settings_.outputFolder = folder;
    ShowChoices();
    // Must follow ShowChoices, because ApplySwitch decides by the selection on screen and would
    // otherwise go by the old one.
    for (const SwitchGroup& group : switches_) ApplySwitch(group);
    if (variant_.passwordId != 0) SetText(variant_.passwordId, settings_.wirelessPassword);
    // The clock text follows a date format that the file changed.
    if (settings_.dateFormat != oldDateFormat) ReformatClockText(oldDateFormat);
    // Comes after the clock text has been reformatted, so that one redraw shows everything.
    ShowValues();
    ShowMessage(messages(),
                ReadDoneMessage(path, messageLanguage()) + NotInFileNote(kept, messageLanguage()) +
                    std::u16string(added),
                note);
    return true;
}

// The element tells apart several drop-downs that share one field; number fields are matched by
// field alone. A field with neither, such as the folder, gives 0.
int CameraMenuEditor::ControlOf(CameraField field, int element) const {
    for (const ChoiceControl& choice : choices_) {
        if (choice.field == field && choice.element == element) return choice.id;
    }
    for (const NumberControl& number : numbers_) {
        if (number.field == field) return number.id;
    }
    return 0;
}

// The captions that name a field on screen ("Timer2 Start Hour"), without their colons.
std::u16string CameraMenuEditor::ShownName(int id) const {
    std::u16string name;
    for (const int labelId : control(id).nameIds) {
        // Captions the dialog does not have are skipped, so a name may be shorter than its list of
        // ids.
        if (!HasControl(labelId)) continue;
        std::u16string text = control(labelId).text;
        // Strips from the end until another character is met, so "Start: " loses first the space
        // and then the colon.
        while (!text.empty() &&
               (text.back() == u':' || text.back() == u'：' || text.back() == u' ')) {
            text.pop_back();
        }
        // A caption of nothing but colons and spaces adds neither a word nor a second space.
        if (text.empty()) continue;
        if (!name.empty()) name += u' ';
        name += text;
    }
    return name;
}

// A value the editor does not allow, as the screen would name it: "Interval 0 Min".
std::u16string CameraMenuEditor::ShownValue(const RuleBreak& value) const {
    const int id = ControlOf(value.field, value.element);
    // Without a control there are no captions to join, so the setting's own field name stands in.
    std::u16string text = id != 0 ? ShownName(id) : FromUtf8(std::string(FieldName(value.field)));
    text += u' ';
    text += FromUtf8(std::to_string(value.value));
    if (value.kind == RuleBreakKind::ZeroMinutes) {
        const auto& units = control(kIdIntervalUnit).items;
        // The unit is taken from the drop-down's items, so it appears in the language of the
        // screen; a list too short for it leaves the unit out.
        if (units.size() > kIntervalMinutes) text += u' ' + units[kIntervalMinutes];
    }
    return text;
}

void CameraMenuEditor::RestoreDefaults() {
    // Taken from the field before anything is redrawn, so the file goes to the folder the user saw
    // when clicking.
    const std::u16string folder = CurrentFolder();
    ReadControls();  // a failure is shown, and the reset goes on
    const int dateFormat = settings_.dateFormat;
    // The current settings are passed in too, which is why the typed values are read first.
    settings_ = FactorySettings(variant_.editor, ctx_.app.modelIndex(), settings_,
                                ctx_.configuration.defaultWirelessPassword);
    // The clock text follows a date format that the reset changed.
    if (settings_.dateFormat != dateFormat) ReformatClockText(dateFormat);
    ShowChoices();
    // As after reading a file, the switches follow the selections just shown.
    for (const SwitchGroup& group : switches_) ApplySwitch(group);
    if (variant_.passwordId != 0) SetText(variant_.passwordId, settings_.wirelessPassword);
    ShowValues();
    // A folder that is no full path refuses only the file, as a missing folder does.
    if (!RefuseFolder(folder)) WriteMenu(folder, MenuContent::Factory);
}

std::unique_ptr<DialogModel> OpenCameraEditor(const EditorContext& ctx) {
    // One class serves the camera editors; its constructor chooses the variant from the model
    // index in ctx.
    return std::make_unique<CameraMenuEditor>(ctx);
}

}  // namespace quorvel
