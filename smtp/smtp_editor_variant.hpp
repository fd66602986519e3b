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
inline constexpr int kSmtpModeLabel = 1086;
inline constexpr int kSmtpPicturesLabel = 1089;
inline constexpr int kSmtpUnlimitedNote = 1090;
inline constexpr int kSmtpCountryLabel = 1091;
inline constexpr int kSmtpOperatorLabel = 1092;
inline constexpr int kSmtpHourUnit = 1085;
inline constexpr int kSmtpApnLabel = 1097;
inline constexpr int kSmtpGprsAccountLabel = 1098;
inline constexpr int kSmtpGprsPasswordLabel = 1099;
inline constexpr int kSmtpSenderGroup = 1104;
inline constexpr int kSmtpServerLabel = 1100;
inline constexpr int kSmtpPortLabel = 1101;
inline constexpr int kSmtpSenderEmailLabel = 1103;
inline constexpr int kSmtpSenderPasswordLabel = 1102;
inline constexpr int kSmtpRecipientsGroup = 1105;
inline constexpr int kSmtpRecipientLabel = 1106;
// Frames without a caption: mode, pictures per day, country and operator, SMS remote control.
inline constexpr int kSmtpModeFrame = 1094;
inline constexpr int kSmtpPicturesFrame = 1095;
inline constexpr int kSmtpCarrierFrame = 1096;
inline constexpr int kSmtpSmsRemoteFrame = 1131;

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
