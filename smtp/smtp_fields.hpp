#pragma once
// The settings of smtp.dat described field by field. Ranges, limits and option lists are
// the ones the editor and the records use.

#include <vector>

#include "catalogue/model_catalogue.hpp"
#include "common/field_description.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

using SmtpFieldDescription = FieldDescription<SmtpSettings>;

// The SmtpSettings fields of the class in declaration order, without the output folder.
std::vector<SmtpFieldDescription> SmtpFieldsOf(SmtpEditorClass editor);

}  // namespace quorvel
