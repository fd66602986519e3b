#include "ui/templates/mms_layout.hpp"

#include "common/dialog/control.hpp"
#include "mms/mms_editor_variant.hpp"

namespace quorvel {

DialogTemplate MmsLayout(MmsEditorClass editorClass) {
    const MmsEditorVariant& ids = MmsEditorVariantOf(editorClass);
    // clang-format off
    return DialogTemplate{
        .number = DialogTemplateOf(editorClass), .width = 336, .height = 291,
        .places = {
            // id                      x    y    w    h
            {kMmsGroup,           {  5,   3, 326, 222}},  // "MMS", around everything but the buttons
            // Sending
            {kMmsModeLabel,       { 15,  19,  68,  13}},  // "MMS Mode"
            {kMmsModeList,        { 85,  19,  80,  13}},  // Auto / Manual
            {kMmsStatusLabel,     {171,  19,  68,  13}},  // "MMS Status"
            {kMmsSendList,        {241,  19,  80,  13}},  // what is sent
            {kMmsPicturesLabel,   { 15,  35,  68,  13}},  // "Picture No./ day"
            {kMmsPicturesEdit,    { 85,  35,  24,  13}},  // pictures per day
            {kMmsUnlimitedNote,   {113,  35, 150,  13}},  // "Note: 0 = Unlimited"
            {kMmsCountryLabel,    { 15,  51,  68,  13}},  // "Country"
            {kMmsCountryList,     { 85,  51,  80,  13}},  // country list
            {kMmsOperatorLabel,   {171,  51,  68,  13}},  // "Operator"
            {kMmsOperatorList,    {241,  51,  80,  13}},  // operator list
            {ids.smsRemoteLabel,  { 15,  67,  68,  13}},  // "SMS Remote Control"
            {ids.smsRemoteList,   { 85,  67,  46,  13}},  // hour, or Off
            {kMmsHourUnit,        {133,  67,  10,  13}},  // "H"
            // Connection: the connection type stands as the caption of the APN field
            {kMmsConnectionList,  { 15,  94,  44,  13}},  // APN / CSD
            {kMmsApnEdit,         { 85,  94,  80,  13}},  // APN
            {kMmsUrlLabel,        {171,  94,  68,  13}},  // "URL"
            {kMmsUrlEdit,         {241,  94,  80,  13}},  // URL
            {kMmsGatewayLabel,    { 15, 110,  68,  13}},  // "Gateway"
            {kMmsGatewayEdit,     { 85, 110,  80,  13}},  // gateway
            {kMmsPortLabel,       {171, 110,  68,  13}},  // "Port"
            {kMmsPortEdit,        {241, 110,  80,  13}},  // port
            {kMmsAccountLabel,    { 15, 126,  68,  13}},  // "Account"
            {kMmsAccountEdit,     { 85, 126,  80,  13}},  // account
            {kMmsPasswordLabel,   {171, 126,  68,  13}},  // "Password"
            {kMmsPasswordEdit,    {241, 126,  80,  13}},  // password
            // Recipients
            {kMmsPhone1Label,     { 15, 152,  68,  13}},  // "Phone No"
            {kMmsPhone1Edit,      { 85, 152,  80,  13}},  // phone 1
            {kMmsPhoneFormatList, {171, 152,  80,  13}},  // Domestic / International
            {kMmsEmailLabel,      { 15, 168,  68,  13}},  // "Email"
            {kMmsEmailEdit,       { 85, 168, 236,  13}},  // e-mail address
            {kMmsPhone2Label,     { 15, 184,  68,  13}},  // "Phone or Email"
            {kMmsPhone2Edit,      { 85, 184, 236,  13}},  // phone 2
            {kMmsPhone3Label,     { 15, 200,  68,  13}},  // "Phone or Email"
            {kMmsPhone3Edit,      { 85, 200, 236,  13}},  // phone 3
            // Output
            {kMmsSelectButton,    {  5, 230,  78,  15}},  // "Select"
            {kMmsFolderEdit,      { 85, 231, 246,  13}},  // output folder
            {kIdRead,             { 28, 252,  64,  14}},  // "Read"
            {kIdOk,               {100, 252,  64,  14}},  // "Generate", the default button
            {kIdCancel,           {172, 252,  64,  14}},  // "Exit"
            // Save settings... and Open settings..., as wide together as the row above
            {kIdSaveSettings,       { 28, 270,  100,  14}},
            {kIdOpenSettings,       {136, 270,  100,  14}},
        },
        .texts = {},
        .frames = {
            { 10,  14, 316,  72},  // sending
            { 10,  89, 316,  55},  // connection
            { 10, 147, 316,  71},  // recipients
        },
    };
    // clang-format on
}

}  // namespace quorvel
