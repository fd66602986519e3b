/*
 * Names the field behind a failed check and finds the first rule that settings break.
 * SmtpRuleBreak tries the field descriptions first and the checks of Generate second, then has
 * SmtpRefusedField name the culprit. Both rely on the fixed order of FirstFailedSmtpCheck.
 */
#include "smtp/smtp_file_rules.hpp"

#include <string>

#include "messaging/value_rule_breaks.hpp"
#include "smtp/smtp_fields.hpp"
#include "smtp/smtp_validation.hpp"

namespace quorvel {

// The two addresses share their messages, and the sender is checked first: with a good recipient, a
// refusal that stays is the sender's.
std::string SmtpRefusedField(Message refusal, const SmtpSettings& s, SmtpEditorClass editorClass) {
    switch (refusal) {
        case Message::GprsApn:
            return "apn";
        case Message::GprsPresetIncomplete:
            return "operatorPosition";
        case Message::SmtpServer:
            return "smtpServer";
        case Message::Port:
            return "smtpPort";
        case Message::PleaseInputEmail:
        case Message::EmailErrorAt:
        case Message::EmailErrorDot: {
            SmtpSettings goodRecipient = s;
            goodRecipient.recipientEmail = u"a@b.c";
            return FirstFailedSmtpCheck(goodRecipient, editorClass) == refusal ? "senderEmail"
                                                                               : "recipientEmail";
        }
        case Message::SenderEmailPassword:
            return "senderPassword";
        default:
            break;
    }
    // PhoneNoError ends here, as does any message without a case of its own.
    return "phoneNumber";
}

std::optional<ValueRuleBreak> SmtpRuleBreak(const SmtpSettings& s, SmtpEditorClass editorClass) {
    const auto fields = SmtpFieldsOf(editorClass);
    if (auto found = FirstValueOutsideDescriptions(fields, s)) return found;
    if (const auto refusal = FirstFailedSmtpCheck(s, editorClass)) {
        return RefusedValue(fields, s, SmtpRefusedField(*refusal, s, editorClass), *refusal);
    }
    return std::nullopt;
}

}  // namespace quorvel
