#pragma once
// The SMTP editor model of CQuorvelKASmtp and CQuorvelKBSmtp: one model, the differences
// in SmtpEditorVariant.

#include "catalogue/editor_context.hpp"
#include "common/dialog/dialog_model.hpp"
#include "smtp/smtp_editor_variant.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

class SmtpEditor : public DialogModel {
  public:
    SmtpEditor(const EditorContext& ctx, SmtpEditorClass editorClass);

    const SmtpEditorVariant& variant() const { return variant_; }
    // The values as last read from the controls (the lists are taken in by Generate).
    const SmtpSettings& settings() const { return values_; }

  protected:
    void OnTextChanged(int id) override;
    void OnSelectionChanged(int id) override;
    void OnClicked(int id) override;
    void OnListDismissed(int id) override;

  private:
    void AddControls();
    void AddBindings();
    void FillAutoLists(bool chineseOperatorNames);
    void FillManualLists();
    void SetGprsEditsReadOnly(bool readOnly);
    bool InAutoMode() const;
    // Auto mode: the chosen preset's GPRS values, shown in the locked fields.
    void ShowPresetPlaceholders();
    // Ties each field to the captions that name it.
    void NameFields();

    void OnModeChanged();
    void OnCountryChanged();
    void OnDailyLimitChanged();
    void OnSelectFolder();
    void OnGenerate();
    void OnRead();
    void ShowRead(const SmtpSettings& read);

    EditorContext ctx_;
    const SmtpEditorVariant& variant_;
    SmtpSettings values_;
};

}  // namespace quorvel
