#pragma once
// What tells the two SMTP editor classes apart: a few control ids, the SMTP Status list
// and the length of the two e-mail fields.

#include "catalogue/model_catalogue.hpp"

namespace quorvel {

// Controls with the same id in both classes.
inline constexpr int kSmtpDailyLimitEdit = 1002;
inline constexpr int kSmtpApnEdit = 1003;
inline constexpr int kSmtpGprsAccountEdit = 1004;
inline constexpr int kSmtpGprsPasswordEdit = 1005;
inline constexpr int kSmtpServerEdit = 1006;
inline constexpr int kSmtpPortEdit = 1007;
inline constexpr int kSmtpSenderPasswordEdit = 1008;
inline constexpr int kSmtpSenderEmailEdit = 1009;
inline constexpr int kSmtpRecipientEdit = 1012;
inline constexpr int kSmtpFolderEdit = 1017;
inline constexpr int kSmtpModeList = 1087;
inline constexpr int kSmtpCountryList = 1088;
inline constexpr int kSmtpOperatorList = 1093;
inline constexpr int kSmtpSelectButton = 1111;
inline constexpr int kSmtpGenerateButton = 1112;

struct SmtpEditorVariant {
    SmtpEditorClass editorClass;
    int smsRemoteLabel;
    int smsRemoteList;
    int gprsGroup;
    int smsGroup;
    int phoneLabel;
    int phoneEdit;
    int statusLabel;  // 0: the class has no SMTP Status setting
    int statusList;
    int emailLimit;  // senderEmail and recipientEmail
};

const SmtpEditorVariant& SmtpEditorVariantOf(SmtpEditorClass editorClass);

}  // namespace quorvel
