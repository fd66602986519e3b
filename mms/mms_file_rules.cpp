/*
 * Decides whether settings are ones the MMS editor could have produced, and which field a refusal
 * belongs to. MmsRuleBreak runs the field bounds, phone1's digit limit, the recipient locks, the
 * checks of Generate and the remote-control check, and stops at the first break. Generation calls
 * LockedMmsRecipient and MmsRefusedField directly, so both paths name the same field for the same
 * fault.
 */
#include "mms/mms_file_rules.hpp"

#include <string>

#include "messaging/value_rule_breaks.hpp"
#include "mms/mms_fields.hpp"
#include "mms/mms_send_rules.hpp"
#include "mms/mms_validation.hpp"

namespace quorvel {

namespace {

// A recipient of this length unlocks the next one.
constexpr int kUnlockingLength = 5;

using Rule = ValueRuleBreak::Rule;

bool Unlocks(const std::u16string& text) {
    return static_cast<int>(text.size()) >= kUnlockingLength;
}

ValueRuleBreak TextBreak(std::string field, const std::u16string& value, Rule rule) {
    return ValueRuleBreak{.field = std::move(field), .rule = rule, .value = value, .text = true};
}

}  // namespace

// phone2 and phone3 share their message: with phone3 emptied, a refusal that stays is phone2's.
std::string MmsRefusedField(Message refusal, const MmsSettings& s, MmsVariant variant, int model) {
    switch (refusal) {
        case Message::PhoneError02:
            return "phone2";
        case Message::PhoneError03:
            return "phone3";
        case Message::RecheckPhone:
        case Message::RecheckPhoneOrEmail: {
            MmsSettings withoutPhone3 = s;
            withoutPhone3.phone3.clear();
            // The check returns an optional, and an empty one equals no message. So if phone2 is
            // fine and phone3 is not, the repeated check passes or gives another message, and
            // phone3 is named.
            return FirstFailedMmsCheck(withoutPhone3, variant, model) == refusal ? "phone2"
                                                                                 : "phone3";
        }
        case Message::EmailErrorAt:
        case Message::EmailErrorDot:
            return "email";
        case Message::UrlError0:
            return "url";
        case Message::ApnError0:
            return "apn";
        case Message::GatewayError0:
        case Message::GatewayErrorDotKb:
        case Message::GatewayErrorDotGeneric:
            return "gateway";
        case Message::PortError0:
            return "port";
        case Message::MmsPresetIncomplete:
            return "operatorIndex";
        default:
            break;
    }
    return "phone1";  // its own errors, and phone1 and email both empty
}

std::optional<ValueRuleBreak> LockedMmsRecipient(const MmsSettings& s) {
    // Either recipient is enough. With a phone1 of 4 characters and no e-mail address, a phone2 is
    // locked; a fifth character in phone1 unlocks it.
    if (!s.phone2.empty() && !Unlocks(s.phone1) && !Unlocks(s.email)) {
        ValueRuleBreak found = TextBreak("phone2", s.phone2, Rule::Locked);
        found.unlockedBy = {"phone1", "email"};
        found.min = kUnlockingLength;
        return found;
    }
    // Only phone2 counts here, however long phone1 or the e-mail address is.
    if (!s.phone3.empty() && !Unlocks(s.phone2)) {
        ValueRuleBreak found = TextBreak("phone3", s.phone3, Rule::Locked);
        found.unlockedBy = {"phone2"};
        found.min = kUnlockingLength;
        return found;
    }
    return std::nullopt;
}

// After the field bounds, the order is that of GenerateMmsFile. Keep the two in step, or settings
// with several faults are reported differently when read and when generated.
std::optional<ValueRuleBreak> MmsRuleBreak(const MmsSettings& s, int model) {
    if (auto found = FirstValueOutsideDescriptions(MmsFieldsOf(model), s)) return found;
    // The description of phone1 sets no length, so it is checked here, where the phone format and
    // the model are known. With a limit of 12, a phone1 of 13 characters breaks the rule and max
    // reports 12.
    const int digits = PhoneDigitLimit(s.phoneFormat, model);
    if (static_cast<int>(s.phone1.size()) > digits) {
        ValueRuleBreak found = TextBreak("phone1", s.phone1, Rule::TooLong);
        found.max = digits;
        return found;
    }
    if (auto found = LockedMmsRecipient(s)) return found;
    const MmsVariant variant = MmsVariantOf(MmsEditorFor(model));
    if (const auto refusal = FirstFailedMmsCheck(s, variant, model)) {
        return RefusedValue(MmsFieldsOf(model), s, MmsRefusedField(*refusal, s, variant, model),
                            *refusal);
    }
    // Auto mode's preset texts do not matter here: the check looks at phone1 and the hour.
    if (const auto remote = CheckMmsRemoteControl(s); !remote) {
        const Message refusal = remote.failure();
        return RefusedValue(MmsFieldsOf(model), s, MmsRefusedField(refusal, s, variant, model),
                            refusal);
    }
    return std::nullopt;
}

}  // namespace quorvel
