#pragma once
// The values of one MMS editor: what the camera sends, to whom, and how it reaches the
// operator's MMS centre. Choice settings are list positions.

#include <string>

#include "catalogue/model_catalogue.hpp"
#include "messaging/messaging_mode.hpp"
#include "messaging/sms_remote_hours.hpp"

namespace quorvel {

enum class ConnectionType { Apn = 0, Csd = 1 };
enum class PhoneFormat { Domestic = 0, International = 1 };

// The two MMS editor classes differ by table only: CQuorvelKBMMS and CQuorvelMMS.
enum class MmsVariant { Kb, Generic };

inline MmsVariant MmsVariantOf(MmsEditorClass editor) {
    return editor == MmsEditorClass::CQuorvelKBMMS ? MmsVariant::Kb : MmsVariant::Generic;
}

// Field limits in UTF-16 code units, as the editor's controls apply them.
inline constexpr int kMmsUrlLimit = 50;
inline constexpr int kMmsApnLimit = 30;
inline constexpr int kMmsGatewayLimit = 20;
inline constexpr int kMmsPortLimit = 10;
inline constexpr int kMmsAccountLimit = 30;
inline constexpr int kMmsPasswordLimit = 30;
inline constexpr int kMmsRecipientLimit = 32;  // phone2, phone3
inline constexpr int kMmsEmailLimit = 40;

struct MmsSettings {
    MessagingMode mode = MessagingMode::Auto;
    int sendPosition = 1;    // VGA
    int picturesPerDay = 0;  // 0: unlimited
    int countrySlot = 0;
    int operatorIndex = 0;
    ConnectionType connectionType = ConnectionType::Apn;
    PhoneFormat phoneFormat = PhoneFormat::Domestic;
    int smsRemoteHour = kSmsRemoteHourOff;
    std::u16string url;
    std::u16string apn;
    std::u16string gateway;
    std::u16string port;
    std::u16string account;
    std::u16string password;
    std::u16string phone1;
    std::u16string phone2;  // a phone number or an e-mail address
    std::u16string phone3;  // a phone number or an e-mail address
    std::u16string email;
    std::u16string outputFolder;  // where the editor writes; it opens on EditorStartFolder

    bool operator==(const MmsSettings&) const = default;
};

}  // namespace quorvel
