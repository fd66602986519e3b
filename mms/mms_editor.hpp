#pragma once
// The MMS editor model of CQuorvelMMS and CQuorvelKBMMS: the controls, the rules that lock
// and unlock the fields, and Generate.

#include <memory>

#include "messaging/messaging_editor.hpp"
#include "mms/mms_editor_variant.hpp"
#include "mms/mms_file_reader.hpp"
#include "mms/mms_settings.hpp"
#include "run/editor_context.hpp"

namespace quorvel {

class MmsEditor : public MessagingEditor, public ProfileEditor {
  public:
    MmsEditor(const EditorContext& ctx, MmsEditorClass editorClass);

    std::u16string_view FileName() const override;
    bool MakeFile(FileStore& files, const std::u16string& folder) override;
    bool ShowFile(std::span<const std::uint8_t> bytes, std::u16string_view shownPath,
                  std::u16string_view note, std::span<const ShownPassword> passwords) override;
    std::vector<ShownPassword> PasswordsShown() const override;

    // The values as last read from the controls.
    const MmsSettings& settings() const { return settings_; }

  protected:
    void OnTextChanged(int id) override;
    void OnSelectionChanged(int id) override;
    void OnClicked(int id) override;
    // Generate is the default button with id 1: it generates and the editor stays open.
    void OnOk() override;
    // The connection-type list and the layout of the mode, or the SMS-only layout.
    void LayOutForMode() override;
    void ShowPresetPlaceholders() override;
    int ControlOfField(std::string_view field) const override;
    std::vector<int> OtherModelsReading(std::span<const std::uint8_t> bytes) const override;
    // Only International numbers carry the addend.
    bool WritesAddend() const override;

  private:
    enum class Layout { Auto, Manual, SmsOnly };

    void AddControls();
    void AddBindings();
    void ApplyLayout(Layout layout);
    // Ties each field to the captions that name it.
    void NameFields();
    bool SendsSmsOnly() const;
    void EmptyRecipients(bool phone2Too);

    void OnSendChanged();
    void OnPhone1Changed();
    void OnEmailChanged();
    void OnPhone2Changed();
    void OnPhoneFormatChanged();
    void OnSelect();
    void TakeOwnLists();
    void ChooseOwnLists(const MmsSettings& file);
    MessagingFileReading<DecodedMmsRecords> ReadBytes(std::span<const std::uint8_t> bytes) const;
    void OnGenerate();
    void OnRead();

    const MmsEditorVariant& variant_;
    int model_;
    MmsSettings settings_;
};

// Opens the MMS editor of the current model.
std::unique_ptr<DialogModel> OpenMmsEditor(const EditorContext& ctx);

}  // namespace quorvel
