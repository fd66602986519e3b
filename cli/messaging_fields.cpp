/*
 * Builds the field descriptions with which the command line reads and sets MmsSettings and
 * SmtpSettings. Small templates turn a member pointer into a description with a getter and a
 * checked setter, which returns false and leaves the settings as they were when a value does not
 * fit. With adds a test that tells why a field is unused in the current mode. MmsFieldsOf and
 * SmtpFieldsOf put these together in a fixed order. Some option lists depend on other settings, so
 * mode and country have to be set before the connection type and operator that depend on them.
 */
#include "cli/messaging_fields.hpp"

#include <string>

#include "common/labels.hpp"
#include "common/options.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"
#include "mms/mms_send_rules.hpp"
#include "smtp/smtp_editor_variant.hpp"

namespace quorvel::cli {

namespace {

constexpr int kEnglish = 2;

// Copies the texts into strings of their own, so a field's list does not depend on how long the
// source table lives.
template <typename Texts>
std::vector<std::u16string> Owned(const Texts& texts) {
    return std::vector<std::u16string>(texts.begin(), texts.end());
}

std::vector<std::u16string> EnglishOptions(OptionTable table) {
    return Owned(OptionTexts(table, kEnglish));
}

// "0".."24" then "Off": the SMS remote-control list of both messaging editors.
std::vector<std::u16string> RemoteHourOptions() {
    std::vector<std::u16string> options;
    // The position is the hour itself, and "Off" follows at position kSmsRemoteHourCount, one past
    // the last hour.
    for (int hour = 0; hour < kSmsRemoteHourCount; ++hour) {
        const std::string digits = std::to_string(hour);
        options.emplace_back(digits.begin(), digits.end());
    }
    options.emplace_back(LabelText(Label::Off, kEnglish));
    return options;
}

// The value is the zero-based position in list. Both the options and the setter ask list again on
// each call, with the settings of that moment, so the range follows the fields it depends on. A
// value already stored is not checked again when such a field changes.
template <typename Settings>
FieldDescription<Settings> Choice(std::string name,
                                  std::function<std::vector<std::u16string>(const Settings&)> list,
                                  int Settings::*member) {
    FieldDescription<Settings> field;
    field.name = std::move(name);
    field.kind = FieldKind::Choice;
    field.options = list;
    field.getInt = [member](const Settings& s) { return s.*member; };
    field.setInt = [member, list](Settings& s, int value) {
        if (value < 0 || value >= static_cast<int>(list(s).size())) return false;
        s.*member = value;
        return true;
    };
    return field;
}

// A choice held as an enum of the settings struct.
template <typename Settings, typename Enum>
FieldDescription<Settings> EnumChoice(
    std::string name, std::function<std::vector<std::u16string>(const Settings&)> list,
    Enum Settings::*member) {
    FieldDescription<Settings> field;
    field.name = std::move(name);
    field.kind = FieldKind::Choice;
    field.options = list;
    field.getInt = [member](const Settings& s) { return static_cast<int>(s.*member); };
    field.setInt = [member, list](Settings& s, int value) {
        if (value < 0 || value >= static_cast<int>(list(s).size())) return false;
        // The position becomes the enumerator's value, so list must follow the enum's numbering:
        // position 1 is stored as the enumerator with value 1.
        s.*member = static_cast<Enum>(value);
        return true;
    };
    return field;
}

template <typename Settings>
FieldDescription<Settings> Number(std::string name, int Settings::*member, int min, int max) {
    FieldDescription<Settings> field;
    field.name = std::move(name);
    field.kind = FieldKind::Number;
    field.min = min;
    field.max = max;
    field.getInt = [member](const Settings& s) { return s.*member; };
    field.setInt = [member, min, max](Settings& s, int value) {
        if (value < min || value > max) return false;
        s.*member = value;
        return true;
    };
    return field;
}

// limit counts UTF-16 code units, so a character outside the basic plane uses two. A limit of 0
// turns the length check off. A text that is too long is refused whole, not cut short.
template <typename Settings>
FieldDescription<Settings> Text(std::string name, std::u16string Settings::*member, int limit,
                                bool secret = false) {
    FieldDescription<Settings> field;
    field.name = std::move(name);
    field.kind = FieldKind::Text;
    field.maxLength = limit;
    field.secret = secret;
    field.getText = [member](const Settings& s) { return s.*member; };
    field.setText = [member, limit](Settings& s, std::u16string_view text) {
        if (limit > 0 && static_cast<int>(text.size()) > limit) return false;
        s.*member = std::u16string(text);
        return true;
    };
    return field;
}

// Typed connection settings and the carrier choice exclude each other, as in the editors.
std::string UnlessManualMms(const MmsSettings& s) {
    // An empty result means the field is in use; any other text is the reason it is not.
    return s.mode == MmsMode::Manual
               ? ""
               : "Auto mode takes it from the carrier preset; set mode = \"Manual\" to type it";
}
std::string UnlessAutoMms(const MmsSettings& s) {
    return s.mode == MmsMode::Auto ? "" : "Manual mode has no carrier choice";
}
std::string UnlessManualSmtp(const SmtpSettings& s) {
    return s.mode == kSmtpModeManual
               ? ""
               : "Auto mode takes it from the carrier preset; set mode = \"Manual\" to type it";
}
std::string UnlessAutoSmtp(const SmtpSettings& s) {
    return s.mode == kSmtpModeAuto ? "" : "Manual mode has no carrier choice";
}

// Attaches the reason but does not change the setters, which still accept a value while the field
// is unused. Whoever writes a field has to ask unusedBecause as well.
template <typename Settings>
FieldDescription<Settings> With(FieldDescription<Settings> field,
                                std::string (*unusedBecause)(const Settings&)) {
    field.unusedBecause = unusedBecause;
    return field;
}

}  // namespace

std::vector<MmsField> MmsFieldsOf(int model) {
    using S = MmsSettings;
    const MmsVariant variant = MmsVariantOf(MmsEditorFor(model));
    // Depends on the model alone, so it is worked out once and the field keeps a copy.
    const auto sendOptions = EnglishOptions(MmsSendOptions(variant, model));
    // CSD is offered in Manual mode only.
    auto connections = [](const S& s) {
        // In Auto mode the list has one entry, so setInt with 1 is refused; in Manual mode the
        // same call picks "CSD".
        return s.mode == MmsMode::Manual ? std::vector<std::u16string>{u"APN", u"CSD"}
                                         : std::vector<std::u16string>{u"APN"};
    };
    // operatorIndex comes after countrySlot because its list is that of the chosen country: a
    // position valid for one country can be out of range for the next.
    return {
        EnumChoice<S>(
            "mode", [](const S&) { return EnglishOptions(OptionTable::AutoManualMms); }, &S::mode),
        Choice<S>(
            "sendPosition", [sendOptions](const S&) { return sendOptions; }, &S::sendPosition),
        Number<S>("picturesPerDay", &S::picturesPerDay, 0, kPicturesPerDayMax),
        With(Choice<S>(
                 "countrySlot",
                 [](const S&) { return Owned(CountryNames(kEnglish, CountryListKind::Mms)); },
                 &S::countrySlot),
             UnlessAutoMms),
        With(Choice<S>(
                 "operatorIndex", [](const S& s) { return MmsOperatorNames(s.countrySlot, false); },
                 &S::operatorIndex),
             UnlessAutoMms),
        EnumChoice<S>("connectionType", connections, &S::connectionType),
        EnumChoice<S>(
            "phoneFormat",
            [](const S&) { return EnglishOptions(OptionTable::DomesticInternational); },
            &S::phoneFormat),
        Choice<S>(
            "smsRemoteHour", [](const S&) { return RemoteHourOptions(); }, &S::smsRemoteHour),
        With(Text<S>("url", &S::url, kMmsUrlLimit), UnlessManualMms),
        With(Text<S>("apn", &S::apn, kMmsApnLimit), UnlessManualMms),
        With(Text<S>("gateway", &S::gateway, kMmsGatewayLimit), UnlessManualMms),
        With(Text<S>("port", &S::port, kMmsPortLimit), UnlessManualMms),
        With(Text<S>("account", &S::account, kMmsAccountLimit), UnlessManualMms),
        With(Text<S>("password", &S::password, kMmsPasswordLimit, true), UnlessManualMms),
        // phone1 has no limit of its own: the editor's digit-limit check names it.
        Text<S>("phone1", &S::phone1, 0),
        Text<S>("phone2", &S::phone2, kMmsRecipientLimit),
        Text<S>("phone3", &S::phone3, kMmsRecipientLimit),
        Text<S>("email", &S::email, kMmsEmailLimit),
    };
}

// Unlike the MMS mode, the SMTP mode is a plain int and so uses Choice. The APN, account and
// password of the connection are marked unused in Auto mode, while the server, sender and
// recipient fields apply in both modes.
std::vector<SmtpField> SmtpFieldsOf(SmtpEditorClass editor) {
    using S = SmtpSettings;
    const int emailLimit = SmtpEditorVariantOf(editor).emailLimit;
    std::vector<SmtpField> fields = {
        Choice<S>(
            "mode", [](const S&) { return EnglishOptions(OptionTable::AutoManualSmtp); }, &S::mode),
        Number<S>("maxImagesPerDay", &S::maxImagesPerDay, 0, kMaxImagesPerDayLimit),
        With(Choice<S>(
                 "countryPosition",
                 [](const S&) { return Owned(CountryNames(kEnglish, CountryListKind::Smtp)); },
                 &S::countryPosition),
             UnlessAutoSmtp),
        With(Choice<S>(
                 "operatorPosition",
                 [](const S& s) { return GprsOperatorNames(s.countryPosition, false); },
                 &S::operatorPosition),
             UnlessAutoSmtp),
        With(Text<S>("apn", &S::apn, kGprsTextLimit), UnlessManualSmtp),
        With(Text<S>("gprsAccount", &S::gprsAccount, kGprsTextLimit), UnlessManualSmtp),
        With(Text<S>("gprsPassword", &S::gprsPassword, kGprsTextLimit, true), UnlessManualSmtp),
        Text<S>("smtpServer", &S::smtpServer, kSmtpServerLimit),
        Text<S>("smtpPort", &S::smtpPort, kSmtpPortLimit),
        Text<S>("senderEmail", &S::senderEmail, emailLimit),
        Text<S>("senderPassword", &S::senderPassword, kSenderPasswordLimit, true),
        Text<S>("recipientEmail", &S::recipientEmail, emailLimit),
        Choice<S>(
            "smsRemoteControl", [](const S&) { return RemoteHourOptions(); }, &S::smsRemoteControl),
        Text<S>("phoneNumber", &S::phoneNumber, kSmtpPhoneLimit),
    };
    // For classes whose statusList is 0 the list has no smtpStatus field at all. It is added last,
    // which leaves the positions of the other fields equal for every class.
    if (SmtpEditorVariantOf(editor).statusList != 0) {
        fields.push_back(Choice<S>(
            "smtpStatus", [](const S&) { return EnglishOptions(OptionTable::OffVgaSms); },
            &S::smtpStatus));
    }
    return fields;
}

}  // namespace quorvel::cli
