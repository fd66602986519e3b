#pragma once
// Generate: smtp.dat from the settings: preset, checks, records, file.

#include <string_view>

#include "catalogue/model_catalogue.hpp"
#include "common/generate_outcome.hpp"
#include "common/messages.hpp"
#include "run/editor_context.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

inline constexpr std::u16string_view kSmtpFileName = u"smtp.dat";

// Applies the carrier preset (to a copy: the editor's fields stay as they are), runs the
// checks, builds the records and writes smtp.dat into folder (settings' own folder is not
// used) through ctx.files with the SMTP addend. Shows nothing: the outcome carries the
// first failing check, a text the code page cannot hold, a file error, or the success
// message once the file is complete.
GenerateOutcome GenerateSmtpFile(const EditorContext& ctx, const SmtpSettings& settings,
                                 SmtpEditorClass editorClass, std::u16string_view folder);

// The refusal Generate shows for a failed check of the settings, naming the field it is about.
GenerateOutcome RefuseSmtpSettings(Message message, const SmtpSettings& checked,
                                   SmtpEditorClass editorClass);

}  // namespace quorvel
