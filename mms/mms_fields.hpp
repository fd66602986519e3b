#pragma once
// The settings of setup.dat described field by field. Ranges, limits and option lists are
// the ones the editor and the records use.

#include <vector>

#include "common/field_description.hpp"
#include "mms/mms_settings.hpp"

namespace quorvel {

using MmsFieldDescription = FieldDescription<MmsSettings>;

// The MmsSettings fields in declaration order, without the output folder. The MMS Send list
// depends on the model.
std::vector<MmsFieldDescription> MmsFieldsOf(int model);

}  // namespace quorvel
