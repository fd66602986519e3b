#pragma once
// What depends on the variant and the model: the MMS Send list, the code each entry stores,
// which entry sends SMS only, and how many digits phone1 may have.

#include <cstdint>
#include <optional>
#include <string>

#include "common/generate_outcome.hpp"
#include "common/language.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"
#include "common/outcome.hpp"
#include "mms/mms_settings.hpp"

namespace quorvel {

// The option table of the MMS Send list.
OptionTable MmsSendOptions(MmsVariant variant, int model);

// The code of byte 0 of the settings record; nothing for a position outside the list.
std::optional<std::uint8_t> MmsSendCode(MmsVariant variant, int model, int sendPosition);

// Whether the entry sends SMS on a model whose SMS needs phone numbers only.
bool IsSmsOnly(MmsVariant variant, int model, int sendPosition);

// The most characters phone1 may have: 32 for International; for Domestic 11 on the models
// of the generic variant (and the models without MMS editor), 12 on the models of the KB variant.
int PhoneDigitLimit(PhoneFormat format, int model);

// Nothing for a phone1 that fits that limit; for a longer one the refusal, which under a
// Domestic number typed with + or 00 names the International format that takes it.
std::optional<GenerateRefusal> PhoneDigitsRefusal(const MmsSettings& settings, int model);

// Passes a phone1 that fits that limit; refuses a longer one with the message, and under a
// Domestic number typed with + or 00 the International format that takes it.
Outcome<Done, ExplainedMessage> CheckPhoneDigits(const MmsSettings& settings, int model,
                                                 Language language);

}  // namespace quorvel
