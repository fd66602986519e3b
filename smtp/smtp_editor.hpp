#pragma once
// The SMTP editor model of CQuorvelKASmtp and CQuorvelKBSmtp: one model, the differences
// in SmtpEditorVariant.

#include <memory>

#include "messaging/messaging_editor.hpp"
#include "run/editor_context.hpp"
#include "smtp/smtp_editor_variant.hpp"
#include "smtp/smtp_file_reader.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

// Test e-mail account..., in a row of its own below the profile buttons.
inline constexpr int kSmtpTestMailButton = 1153;

class SmtpEditor : public MessagingEditor, public ProfileEditor {
  public:
    SmtpEditor(const EditorContext& ctx, SmtpEditorClass editorClass);

    std::u16string_view FileName() const override;
    bool MakeFile(FileStore& files, const std::u16string& folder) override;
    bool ShowFile(std::span<const std::uint8_t> bytes, std::u16string_view shownPath,
                  std::u16string_view note, std::span<const ShownPassword> passwords) override;
    std::vector<ShownPassword> PasswordsShown() const override;

    const SmtpEditorVariant& variant() const { return variant_; }
    // The values as last read from the controls (the lists are taken in by Generate).
    const SmtpSettings& settings() const { return values_; }

  protected:
    void OnTextChanged(int id) override;
    void OnSelectionChanged(int id) override;
    void OnClicked(int id) override;
    void OnListDismissed(int id) override;
    // Enter outside a button: neither template has a default button, and ending the editor
    // here would end the program with everything typed unwritten. Nothing happens.
    void OnOk() override {}
    // The GPRS edits are locked in Auto mode.
    void LayOutForMode() override;
    void ShowPresetPlaceholders() override;
    int ControlOfField(std::string_view field) const override;
    std::vector<int> OtherModelsReading(std::span<const std::uint8_t> bytes) const override;

  private:
    void AddControls();
    void AddBindings();
    // Ties each field to the captions that name it.
    void NameFields();

    void OnGenerate();
    // Generate's checks of the account fields, then the account to the check.
    void OnTestMail();
    void ChooseOwnLists(const SmtpSettings& file);
    MessagingFileReading<DecodedSmtpRecords> ReadBytes(std::span<const std::uint8_t> bytes) const;
    void OnRead();

    const SmtpEditorVariant& variant_;
    SmtpSettings values_;
    // The phone edit's id is the class's.
    const EditedText<SmtpSettings> phoneText_[1];
    const MessagingFields<SmtpSettings> fields_;
};

// Opens the SMTP editor of the current model.
std::unique_ptr<DialogModel> OpenSmtpEditor(const EditorContext& ctx);

}  // namespace quorvel
