#pragma once
// The rules of the SMTP editors that an smtp.dat read back must keep: values the editor never
// lets a user make mark a file of another program, whatever its records.

#include <optional>
#include <string>

#include "catalogue/model_catalogue.hpp"
#include "common/messages.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

// The field whose value a check of Generate refuses with this message, named as a settings
// file names it ("recipientEmail").
std::string SmtpRefusedField(Message refusal, const SmtpSettings& settings,
                             SmtpEditorClass editorClass);

// The first rule the settings break, for the class's editor: the ranges, lists and lengths of
// the fields (the daily limit 0..99 among them) and the checks of Generate. Nothing when the
// editor can make these settings and write them.
std::optional<ValueRuleBreak> SmtpRuleBreak(const SmtpSettings& settings,
                                            SmtpEditorClass editorClass);

}  // namespace quorvel
