/*
 * Describes the SMTP settings as a list of named fields, each tied to a member of SmtpSettings
 * with its options, range or length limit. Fields that matter in one mode only are wrapped with a
 * function that looks at the settings and says whether they apply or why not.
 */
#include "smtp/smtp_fields.hpp"

#include <string>

#include "common/labels.hpp"
#include "common/options.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"
#include "messaging/sms_remote_hours.hpp"
#include "smtp/smtp_editor_variant.hpp"

namespace quorvel {
namespace {

using S = SmtpSettings;

// For the GPRS texts, which Auto mode takes from the carrier preset.
FieldUnused UnlessManual(const S& s) {
    return s.mode == MessagingMode::Manual ? FieldUnused::Applies : FieldUnused::TypedInAutoMode;
}
// The counterpart for country and operator, which select that preset.
FieldUnused UnlessAuto(const S& s) {
    return s.mode == MessagingMode::Auto ? FieldUnused::Applies : FieldUnused::CarrierInManualMode;
}

}  // namespace

std::vector<SmtpFieldDescription> SmtpFieldsOf(SmtpEditorClass editor) {
    // 32 for KA and 40 for KB, used for sender and recipient alike.
    const int emailLimit = SmtpEditorVariantOf(editor).emailLimit;
    // Option names are the English ones whatever language the dialog shows. Operator names come
    // from a function, not a fixed list, because they depend on the country in the settings at
    // hand.
    std::vector<SmtpFieldDescription> fields = {
        MakeChoiceField<S>(
            "mode", FixedOptions<S>(OptionTexts(OptionTable::AutoManualSmtp, Language::English)),
            &S::mode),
        MakeNumberField<S>("maxImagesPerDay", &S::picturesPerDay, 0, kPicturesPerDayMax),
        UnusedWhen(MakeChoiceField<S>(
                       "countryPosition",
                       FixedOptions<S>(CountryNames(Language::English, CountryListKind::Smtp)),
                       &S::countrySlot),
                   UnlessAuto),
        UnusedWhen(MakeChoiceField<S>(
                       "operatorPosition",
                       [](const S& s) { return GprsOperatorNames(s.countrySlot, false); },
                       &S::operatorIndex),
                   UnlessAuto),
        UnusedWhen(MakeTextField<S>("apn", &S::apn, kGprsTextLimit), UnlessManual),
        UnusedWhen(MakeTextField<S>("gprsAccount", &S::gprsAccount, kGprsTextLimit), UnlessManual),
        UnusedWhen(MakeTextField<S>("gprsPassword", &S::gprsPassword, kGprsTextLimit, true),
                   UnlessManual),
        MakeTextField<S>("smtpServer", &S::smtpServer, kSmtpServerLimit),
        MakeTextField<S>("smtpPort", &S::smtpPort, kSmtpPortLimit),
        MakeTextField<S>("senderEmail", &S::senderEmail, emailLimit),
        MakeTextField<S>("senderPassword", &S::senderPassword, kSenderPasswordLimit, true),
        MakeTextField<S>("recipientEmail", &S::recipientEmail, emailLimit),
        MakeChoiceField<S>("smsRemoteControl",
                           FixedOptions<S>(SmsRemoteHourTexts(Language::English)),
                           &S::smsRemoteHour),
        MakeTextField<S>("phoneNumber", &S::phoneNumber, kSmtpPhoneLimit),
    };
    // KA has no status list, so it ends with 14 fields; KB gets this one as its fifteenth.
    if (SmtpEditorVariantOf(editor).statusList != 0) {
        fields.push_back(MakeChoiceField<S>(
            "smtpStatus", FixedOptions<S>(OptionTexts(OptionTable::OffVgaSms, Language::English)),
            &S::smtpStatus));
    }
    return fields;
}

}  // namespace quorvel
