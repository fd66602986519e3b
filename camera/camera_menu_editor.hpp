#pragma once
// The camera menu editor: one model for the six editor classes, each described by its
// variant table. It holds every control the dialog shows, applies the field rules while
// the user types and writes menu.dat on Generate and Default.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camera/camera_editor_variants.hpp"
#include "camera/camera_settings.hpp"
#include "camera/menu_file.hpp"
#include "camera/rule_breaks.hpp"
#include "common/dialog/dialog_model.hpp"
#include "common/messages.hpp"
#include "run/editor_context.hpp"
#include "run/profile_actions.hpp"

namespace quorvel {

class CameraMenuEditor : public DialogModel, public ProfileEditor {
  public:
    // Opens the editor of the class of ctx.app's model; the clock is captured at once.
    explicit CameraMenuEditor(const EditorContext& ctx);

    CameraEditorClass editorClass() const { return variant_.editor; }
    const CameraVariant& variant() const { return variant_; }
    const CameraSettings& settings() const { return settings_; }

    std::u16string_view FileName() const override;
    bool MakeFile(FileStore& files, const std::u16string& folder) override;
    bool ShowFile(std::span<const std::uint8_t> bytes, std::u16string_view shownPath,
                  std::u16string_view note, std::span<const ShownPassword> passwords) override;
    std::vector<ShownPassword> PasswordsShown() const override;

  protected:
    void OnTextChanged(int id) override;
    void OnSelectionChanged(int id) override;
    void OnClicked(int id) override;
    void OnOk() override;  // Generate, without reading the controls

  private:
    void BuildControls();
    bool IsColumnCaption(int id) const;
    void BindValues();
    void ApplySwitch(const SwitchGroup& group);
    void ShowChoices();
    void RefreshClock();
    void SelectFolder();
    // Shows why the folder cannot be written to or read from (no full path, or on a card
    // pulled out), if it cannot.
    bool RefuseFolder(const std::u16string& folder);
    // The typed Set Clock text into the captured clock, or a message and false when it
    // names a moment that does not exist.
    bool TakeTypedClock();
    void ReformatClockText(int fromDateFormat);
    void Generate();
    // Generate's checks of the values, with their messages; false when one fails.
    bool AcceptValues();
    void Read();
    // The file's settings shown; added goes after the message that says so, note under it. The
    // password field named in `passwords` shows that text instead of the file's.
    bool ShowMenuFile(std::span<const std::uint8_t> bytes, std::u16string_view shownPath,
                      std::u16string_view note, std::u16string_view added,
                      std::span<const ShownPassword> passwords);
    // The control of a setting; 0 when the class shows none.
    int ControlOf(CameraField field, int element = 0) const;
    std::u16string ShownName(int id) const;
    std::u16string ShownValue(const RuleBreak& value) const;
    std::u16string CurrentFolder() const;
    void RestoreDefaults();
    void WriteMenu(const std::u16string& folder, MenuContent content);

    bool ApplyNumberRule(const NumberControl& number);
    bool ApplyCoordinateRule(int id);
    int& Value(CameraField field, int element = 0);

    const ChoiceControl* FindChoice(int id) const;
    const NumberControl* FindNumber(int id) const;
    const SwitchGroup* FindSwitch(int id) const;

    EditorContext ctx_;
    const CameraVariant& variant_;
    std::vector<ChoiceControl> choices_;
    std::vector<NumberControl> numbers_;
    std::vector<SwitchGroup> switches_;
    CameraSettings settings_;
    std::u16string clockText_;
};

// Opens the camera menu editor of the current model's class.
std::unique_ptr<DialogModel> OpenCameraEditor(const EditorContext& ctx);

}  // namespace quorvel
