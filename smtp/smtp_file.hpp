#pragma once
// Generate: smtp.dat from the settings, with every message the user sees on the way.

#include <string_view>

#include "catalogue/editor_context.hpp"
#include "catalogue/model_catalogue.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

inline constexpr std::u16string_view kSmtpFileName = u"smtp.dat";

// Applies the carrier preset (to a copy: the editor's fields stay as they are), runs the
// checks, builds the records and writes smtp.dat into settings.outputFolder with the SMTP
// addend. Shows the first failing check, a text the code page cannot hold, a file error, or
// the success message once the file is complete. Returns whether smtp.dat was written.
bool GenerateSmtpFile(const SmtpSettings& settings, SmtpEditorClass editorClass,
                      const EditorContext& ctx);

}  // namespace quorvel
