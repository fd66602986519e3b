/*
 * Turns an MMS Send list position into the code to be stored, and settles which entries need phone
 * numbers only and how long phone1 may be. SendCodes picks one code table per variant and model,
 * and the option list, the stored code and the SMS-only test are all derived from that choice, so
 * they agree on what a position means. The digit rule is separate: PhoneDigitLimit sets the limit,
 * PhoneDigitsRefusal measures phone1 against it, and CheckPhoneDigits words the refusal.
 */
#include "mms/mms_send_rules.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "common/messages.hpp"

namespace quorvel {

namespace {

constexpr std::array<std::uint8_t, 3> kKbCodes = {0, 1, 2};              // Off, VGA, SMS
constexpr std::array<std::uint8_t, 3> kGenericShortCodes = {0, 1, 3};    // Off, VGA, SMS
constexpr std::array<std::uint8_t, 4> kGenericLongCodes = {0, 1, 2, 3};  // Off, VGA, QVGA, SMS

// SMS has a different code per variant: 2 stands for SMS here but for QVGA in the long generic
// list, so a code means nothing without its variant.
constexpr std::uint8_t kKbSmsCode = 2;
constexpr std::uint8_t kGenericSmsCode = 3;

constexpr std::array<int, 3> kKbSmsOnlyModels = {2, 4, 7};
constexpr std::array<int, 4> kGenericSmsOnlyModels = {1, 3, 5, 6};
constexpr std::array<int, 8> kElevenDigitModels = {1, 3, 5, 6, 9, 11, 12, 14};

constexpr int kInternationalDigits = 32;

template <std::size_t N>
bool Contains(const std::array<int, N>& models, int model) {
    return std::find(models.begin(), models.end(), model) != models.end();
}

bool HasShortGenericList(int model) {
    return model == 5 || model == 6;
}

// The index into the returned span is the list position and the element is the code. Position 2
// gives 2 (SMS) for Kb, 3 (SMS) for generic model 5 and 2 (QVGA) for generic model 1. The span
// points at constants with static lifetime, so callers may keep it.
std::span<const std::uint8_t> SendCodes(MmsVariant variant, int model) {
    if (variant == MmsVariant::Kb) return kKbCodes;
    if (HasShortGenericList(model)) return kGenericShortCodes;
    return kGenericLongCodes;
}

}  // namespace

// The list length selects the option table, so a new code list with other entries needs its own
// case here.
OptionTable MmsSendOptions(MmsVariant variant, int model) {
    return SendCodes(variant, model).size() == 3 ? OptionTable::OffVgaSms
                                                 : OptionTable::OffVgaQvgaSms;
}

std::optional<std::uint8_t> MmsSendCode(MmsVariant variant, int model, int sendPosition) {
    const auto codes = SendCodes(variant, model);
    // The signed check comes before the cast to size_t, which would turn -1 into a huge index.
    if (sendPosition < 0 || sendPosition >= static_cast<int>(codes.size())) return std::nullopt;
    return codes[static_cast<std::size_t>(sendPosition)];
}

// The test is on the code, not the position, because SMS sits at position 2 or 3 depending on the
// list. A position outside the list yields an empty optional, which equals no code, so the answer
// is false.
bool IsSmsOnly(MmsVariant variant, int model, int sendPosition) {
    const auto code = MmsSendCode(variant, model, sendPosition);
    if (variant == MmsVariant::Kb) return code == kKbSmsCode && Contains(kKbSmsOnlyModels, model);
    return code == kGenericSmsCode && Contains(kGenericSmsOnlyModels, model);
}

int PhoneDigitLimit(PhoneFormat format, int model) {
    if (format == PhoneFormat::International) return kInternationalDigits;
    return Contains(kElevenDigitModels, model) ? 11 : 12;
}

std::optional<GenerateRefusal> PhoneDigitsRefusal(const MmsSettings& settings, int model) {
    const int limit = PhoneDigitLimit(settings.phoneFormat, model);
    const std::u16string_view phone1 = settings.phone1;
    // The length counts UTF-16 units, so a leading "+" uses up one place. On model 2 a Domestic
    // text of 13 characters starting with "+" exceeds 12 and is refused with digitLimit 12 and
    // internationalDigits 32.
    if (static_cast<int>(phone1.size()) <= limit) return std::nullopt;
    GenerateRefusal refusal;
    refusal.reason = GenerateRefusal::Reason::DigitLimit;
    refusal.digitLimit = limit;
    // A number typed with its country code needs the International format, which the message
    // itself does not name.
    const bool international = phone1.starts_with(u"+") || phone1.starts_with(u"00");
    if (settings.phoneFormat == PhoneFormat::Domestic && international) {
        refusal.internationalDigits = kInternationalDigits;
    }
    return refusal;
}

Outcome<Done, ExplainedMessage> CheckPhoneDigits(const MmsSettings& settings, int model,
                                                 Language language) {
    if (const auto refusal = PhoneDigitsRefusal(settings, model)) {
        return Failed{GenerateRefusalText(*refusal, language)};
    }
    return {};
}

}  // namespace quorvel
