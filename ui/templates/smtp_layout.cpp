#include "ui/templates/smtp_layout.hpp"

#include "common/dialog/control.hpp"
#include "smtp/smtp_editor.hpp"
#include "smtp/smtp_editor_variant.hpp"

namespace quorvel {

DialogTemplate SmtpLayout(SmtpEditorClass editorClass) {
    const SmtpEditorVariant& ids = SmtpEditorVariantOf(editorClass);
    // clang-format off
    DialogTemplate layout{
        .number = DialogTemplateOf(editorClass), .width = 336, .height = 291,
        .places = {
            // id                        x    y    w    h
            {kSmtpModeFrame,          {  5,   4, 326,  21}},  // frame: mode
            {kSmtpModeLabel,          { 10,   8,  68,  13}},  // "Smtp Mode"
            {kSmtpModeList,           { 80,   8,  80,  13}},  // Auto / Manual
            {kSmtpPicturesFrame,      {  5,  27, 326,  21}},  // frame: pictures per day
            {kSmtpPicturesLabel,      { 10,  31,  68,  13}},  // "Picture No./ day"
            {kSmtpDailyLimitEdit,     { 80,  31,  24,  13}},  // pictures per day
            {kSmtpUnlimitedNote,      {108,  31, 150,  13}},  // "Note: 0 = Unlimited"
            {kSmtpCarrierFrame,       {  5,  50, 326,  21}},  // frame: country and operator
            {kSmtpCountryLabel,       { 10,  54,  68,  13}},  // "Country"
            {kSmtpCountryList,        { 80,  54,  80,  13}},  // country list
            {kSmtpOperatorLabel,      {171,  54,  68,  13}},  // "Operator"
            {kSmtpOperatorList,       {241,  54,  85,  13}},  // operator list
            {kSmtpSmsRemoteFrame,     {  5,  73, 326,  21}},  // frame: SMS remote control
            {ids.smsRemoteLabel,      { 10,  77,  68,  13}},  // "SMS Remote Control"
            {ids.smsRemoteList,       { 80,  77,  46,  13}},  // hour, or Off
            {kSmtpHourUnit,           {128,  77,  10,  13}},  // "H"
            // GPRS access, left
            {ids.gprsGroup,           {  5,  97, 161,  77}},  // "GPRS Setting"
            {kSmtpApnLabel,           { 10, 108,  68,  13}},  // "APN"
            {kSmtpApnEdit,            { 80, 108,  81,  13}},  // APN
            {kSmtpGprsAccountLabel,   { 10, 124,  68,  13}},  // "Account"
            {kSmtpGprsAccountEdit,    { 80, 124,  81,  13}},  // account
            {kSmtpGprsPasswordLabel,  { 10, 140,  68,  13}},  // "Password"
            {kSmtpGprsPasswordEdit,   { 80, 140,  81,  13}},  // password
            // The sending account, right
            {kSmtpSenderGroup,        {170,  97, 161,  77}},  // "Sender"
            {kSmtpServerLabel,        {175, 108,  68,  13}},  // "Smtp Server"
            {kSmtpServerEdit,         {245, 108,  81,  13}},  // server
            {kSmtpPortLabel,          {175, 124,  68,  13}},  // "Port"
            {kSmtpPortEdit,           {245, 124,  81,  13}},  // port
            {kSmtpSenderEmailLabel,   {175, 140,  68,  13}},  // "Sender Email"
            {kSmtpSenderEmailEdit,    {245, 140,  81,  13}},  // sender address
            {kSmtpSenderPasswordLabel, {175, 156,  68,  13}},  // "Password"
            {kSmtpSenderPasswordEdit, {245, 156,  81,  13}},  // sender password
            // Recipient and SMS
            {kSmtpRecipientsGroup,    {  5, 177, 161,  30}},  // "Recipients"
            {kSmtpRecipientLabel,     { 10, 189,  68,  13}},  // "Email 01"
            {kSmtpRecipientEdit,      { 80, 189,  81,  13}},  // recipient address
            {ids.smsGroup,            {170, 177, 161,  30}},  // "SMS"
            {ids.phoneLabel,          {175, 189,  68,  13}},  // "Phone No"
            {ids.phoneEdit,           {245, 189,  81,  13}},  // phone number
            // Output
            {kSmtpSelectButton,       {  5, 212,  73,  15}},  // "Select"
            {kSmtpFolderEdit,         { 80, 213, 251,  13}},  // output folder
            {kIdRead,                 { 28, 234,  64,  14}},  // "Read"
            {kSmtpGenerateButton,     {100, 234,  64,  14}},  // "Generate"
            {kIdCancel,               {172, 234,  64,  14}},  // "Exit"
            // Save settings... and Open settings..., as wide together as the row above
            {kIdSaveSettings,           { 28, 252,  100,  14}},
            {kIdOpenSettings,           {136, 252,  100,  14}},
            // Test e-mail account..., a row of its own as wide as the two above
            {kSmtpTestMailButton,       { 28, 270,  208,  14}},
        },
    };
    if (ids.statusLabel != 0) {
        layout.places.push_back({ids.statusLabel, {171, 8, 68, 13}});  // "Smtp Status"
        layout.places.push_back({ids.statusList,  {241, 8, 85, 13}});  // Off / VGA / SMS
    }
    // clang-format on
    return layout;
}

}  // namespace quorvel
