/*
 * Runs the checks that stand before writing smtp.dat and returns the message of the first one that
 * fails. The order is APN, carrier preset, account fields, then phone number. The account checks
 * form a function of their own so that they can also run alone.
 */
#include "smtp/smtp_validation.hpp"

#include <string>

#include "smtp/smtp_carrier_preset.hpp"

namespace quorvel {
namespace {

bool Shorter(const std::u16string& text, std::size_t length) {
    return text.size() < length;
}

bool Lacks(const std::u16string& text, char16_t character) {
    return text.find(character) == std::u16string::npos;
}

// Only the at sign and the full stop are looked for, anywhere and in any order.
std::optional<Message> CheckEmail(const std::u16string& email) {
    if (Shorter(email, 2)) return Message::PleaseInputEmail;
    if (Lacks(email, u'@')) return Message::EmailErrorAt;
    if (Lacks(email, u'.')) return Message::EmailErrorDot;
    return std::nullopt;
}

}  // namespace

// The sender must stay ahead of the recipient: SmtpRefusedField relies on it to tell the two
// addresses apart.
std::optional<Message> FirstFailedAccountCheck(const SmtpSettings& settings) {
    if (Shorter(settings.smtpServer, 2)) return Message::SmtpServer;
    if (Shorter(settings.smtpPort, 2)) return Message::Port;
    if (auto failure = CheckEmail(settings.senderEmail)) return failure;
    if (Shorter(settings.senderPassword, 2)) return Message::SenderEmailPassword;
    return CheckEmail(settings.recipientEmail);
}

std::optional<Message> FirstFailedSmtpCheck(const SmtpSettings& settings,
                                            SmtpEditorClass editorClass) {
    // In Auto mode the APN comes from the carrier database, whatever the field holds.
    if (settings.mode == MessagingMode::Manual && Shorter(settings.apn, 2)) return Message::GprsApn;
    if (LacksUsablePreset(settings)) return Message::GprsPresetIncomplete;
    if (auto failure = FirstFailedAccountCheck(settings)) return failure;
    const std::size_t phoneLength = settings.phoneNumber.size();
    // KB accepts an empty number or one of at least five units; "1234" is refused even with remote
    // control off.
    if (editorClass == SmtpEditorClass::CQuorvelKBSmtp && phoneLength >= 1 && phoneLength <= 4) {
        return Message::PhoneNoError;
    }
    // For both classes, remote control needs a number of five units or more, so an empty one fails
    // here.
    if (settings.smsRemoteHour != kSmsRemoteHourOff && phoneLength < 5) {
        return Message::PhoneNoError;
    }
    return std::nullopt;
}

}  // namespace quorvel
