/*
 * Turns MmsSettings into a list that general code can walk: a name, a pointer to the member, and
 * the options, range or length that bound it. The rule check uses the list to find a value outside
 * its bounds; the file reader uses it to drop fields the mode leaves unused and to compare how two
 * models show a file. It is built anew per call because the MMS Send options depend on the model.
 */
#include "mms/mms_fields.hpp"

#include <string>

#include "common/labels.hpp"
#include "common/options.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"
#include "messaging/sms_remote_hours.hpp"
#include "mms/mms_send_rules.hpp"

namespace quorvel {
namespace {

using S = MmsSettings;

// Used for the six connection texts: in Auto mode the file takes them from the carrier preset, so
// a typed value has no effect.
FieldUnused UnlessManual(const S& s) {
    return s.mode == MessagingMode::Manual ? FieldUnused::Applies : FieldUnused::TypedInAutoMode;
}
// Used for country and operator, which only pick a preset. In Manual mode the record stores a
// fixed country byte and operator 0 instead.
FieldUnused UnlessAuto(const S& s) {
    return s.mode == MessagingMode::Auto ? FieldUnused::Applies : FieldUnused::CarrierInManualMode;
}

}  // namespace

std::vector<MmsFieldDescription> MmsFieldsOf(int model) {
    const MmsVariant variant = MmsVariantOf(MmsEditorFor(model));
    // CSD is offered in Manual mode only.
    OptionList<S> connections = [](const S& s) {
        // Worked out from the settings being looked at, so the same connection type can fit in
        // Manual mode and fall outside the one-entry list of Auto mode.
        return s.mode == MessagingMode::Manual ? std::vector<std::u16string>{u"APN", u"CSD"}
                                               : std::vector<std::u16string>{u"APN"};
    };
    // The names have to match the strings MmsRefusedField returns, as a refused value is looked up
    // here by name. The operator list follows countrySlot of the same settings, so an index that
    // fits one country may be outside the list of another.
    return {
        MakeChoiceField<S>(
            "mode", FixedOptions<S>(OptionTexts(OptionTable::AutoManualMms, Language::English)),
            &S::mode),
        MakeChoiceField<S>(
            "sendPosition",
            FixedOptions<S>(OptionTexts(MmsSendOptions(variant, model), Language::English)),
            &S::sendPosition),
        MakeNumberField<S>("picturesPerDay", &S::picturesPerDay, 0, kPicturesPerDayMax),
        UnusedWhen(MakeChoiceField<S>(
                       "countrySlot",
                       FixedOptions<S>(CountryNames(Language::English, CountryListKind::Mms)),
                       &S::countrySlot),
                   UnlessAuto),
        UnusedWhen(
            MakeChoiceField<S>(
                "operatorIndex", [](const S& s) { return MmsOperatorNames(s.countrySlot, false); },
                &S::operatorIndex),
            UnlessAuto),
        MakeChoiceField<S>("connectionType", connections, &S::connectionType),
        MakeChoiceField<S>(
            "phoneFormat",
            FixedOptions<S>(OptionTexts(OptionTable::DomesticInternational, Language::English)),
            &S::phoneFormat),
        MakeChoiceField<S>("smsRemoteHour", FixedOptions<S>(SmsRemoteHourTexts(Language::English)),
                           &S::smsRemoteHour),
        UnusedWhen(MakeTextField<S>("url", &S::url, kMmsUrlLimit), UnlessManual),
        UnusedWhen(MakeTextField<S>("apn", &S::apn, kMmsApnLimit), UnlessManual),
        UnusedWhen(MakeTextField<S>("gateway", &S::gateway, kMmsGatewayLimit), UnlessManual),
        UnusedWhen(MakeTextField<S>("port", &S::port, kMmsPortLimit), UnlessManual),
        UnusedWhen(MakeTextField<S>("account", &S::account, kMmsAccountLimit), UnlessManual),
        UnusedWhen(MakeTextField<S>("password", &S::password, kMmsPasswordLimit, true),
                   UnlessManual),
        // phone1 has no limit of its own: the editor's digit-limit check names it.
        MakeTextField<S>("phone1", &S::phone1, 0),
        MakeTextField<S>("phone2", &S::phone2, kMmsRecipientLimit),
        MakeTextField<S>("phone3", &S::phone3, kMmsRecipientLimit),
        MakeTextField<S>("email", &S::email, kMmsEmailLimit),
    };
}

}  // namespace quorvel
