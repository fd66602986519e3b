#pragma once
// The values of one SMTP editor: GPRS access, the SMTP server and sender account, one
// recipient, the daily picture limit and SMS remote control.

#include <string>

#include "messaging/messaging_mode.hpp"
#include "messaging/sms_remote_hours.hpp"

namespace quorvel {

inline constexpr int kSmtpStatusOff = 0;
inline constexpr int kSmtpStatusVga = 1;
inline constexpr int kSmtpStatusSms = 2;

// Field lengths in UTF-16 code units.
inline constexpr int kGprsTextLimit = 32;  // apn, gprsAccount, gprsPassword
inline constexpr int kSmtpServerLimit = 40;
inline constexpr int kSmtpPortLimit = 10;
inline constexpr int kSenderPasswordLimit = 32;
inline constexpr int kSmtpPhoneLimit = 30;
// senderEmail and recipientEmail: SmtpEditorVariant::emailLimit (32 or 40).

struct SmtpSettings {
    MessagingMode mode = MessagingMode::Auto;
    int picturesPerDay = 0;  // 0: unlimited
    int countrySlot = 0;     // SMTP country list position (Manual: 0)
    int operatorIndex = 0;
    std::u16string apn;
    std::u16string gprsAccount;
    std::u16string gprsPassword;
    std::u16string smtpServer;
    std::u16string smtpPort;  // kept as typed
    std::u16string senderEmail;
    std::u16string senderPassword;
    std::u16string recipientEmail;
    int smsRemoteHour = kSmsRemoteHourOff;
    std::u16string phoneNumber;
    int smtpStatus = kSmtpStatusVga;  // CQuorvelKBSmtp only
    std::u16string outputFolder;      // where the editor writes; it opens on EditorStartFolder

    bool operator==(const SmtpSettings&) const = default;
};

}  // namespace quorvel
