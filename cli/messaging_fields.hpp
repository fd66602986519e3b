#pragma once
// The settings of setup.dat and smtp.dat described field by field. Ranges, limits and option
// lists are the core's; this file only names them for the command line.

#include <string_view>
#include <vector>

#include "catalogue/model_catalogue.hpp"
#include "cli/field_description.hpp"
#include "mms/mms_settings.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel::cli {

using MmsField = FieldDescription<MmsSettings>;
using SmtpField = FieldDescription<SmtpSettings>;

// The MmsSettings fields in declaration order, without the output folder. The MMS Send list
// depends on the model.
std::vector<MmsField> MmsFieldsOf(int model);

// The SmtpSettings fields of the class in declaration order, without the output folder.
std::vector<SmtpField> SmtpFieldsOf(SmtpEditorClass editor);

}  // namespace quorvel::cli
