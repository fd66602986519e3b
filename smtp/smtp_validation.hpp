#pragma once
// The checks made before smtp.dat is written, in their fixed order.

#include <optional>

#include "catalogue/model_catalogue.hpp"
#include "common/messages.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

// The message of the first check the settings fail; nothing when they may be written.
// Lengths are counted in UTF-16 code units. The daily limit is range-checked by the
// editor while it reads its fields, not here.
std::optional<Message> FirstFailedSmtpCheck(const SmtpSettings& settings,
                                            SmtpEditorClass editorClass);

// The checks of the account fields alone (server, port, sender, password, recipient), in the
// same order: the fields the e-mail account check needs.
std::optional<Message> FirstFailedAccountCheck(const SmtpSettings& settings);

}  // namespace quorvel
