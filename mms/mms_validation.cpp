#include "mms/mms_validation.hpp"

#include <algorithm>
#include <string_view>

#include "mms/mms_preset_step.hpp"
#include "mms/mms_send_rules.hpp"

namespace quorvel {

namespace {

// A recipient of 5 or more characters is taken as complete; 1 to 4 is a typing error.
constexpr std::size_t kCompleteRecipient = 5;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsPhoneCharacter(char16_t c) {
    return IsDigit(c) || c == u'+';
}

bool Contains(std::u16string_view text, char16_t c) {
    return text.find(c) != std::u16string_view::npos;
}

bool IsPartial(std::u16string_view recipient) {
    return !recipient.empty() && recipient.size() < kCompleteRecipient;
}

// Code page 437 stores one byte per character, and a character it cannot hold is no digit
// either, so walking the typed text gives the same answer as walking its narrow form.
bool Phone1HasNonDigit(std::u16string_view phone1, PhoneFormat format) {
    if (phone1.size() < kCompleteRecipient) return false;
    // The first character of an international number is its "+", not checked.
    if (format == PhoneFormat::International) phone1.remove_prefix(1);
    return !std::all_of(phone1.begin(), phone1.end(), IsDigit);
}

bool IsBadPhone(std::u16string_view recipient) {
    return recipient.size() >= kCompleteRecipient &&
           !std::all_of(recipient.begin(), recipient.end(), IsPhoneCharacter);
}

// An address with "@" in phone2 or phone3 passes the ordinary chain unexamined.
bool IsBadPhoneOrEmail(std::u16string_view recipient) {
    return !Contains(recipient, u'@') && IsBadPhone(recipient);
}

std::optional<Message> CheckPartialPhones(const MmsSettings& s) {
    if (IsPartial(s.phone1)) return Message::PhoneError01;
    if (IsPartial(s.phone2)) return Message::PhoneError02;
    if (IsPartial(s.phone3)) return Message::PhoneError03;
    if (Phone1HasNonDigit(s.phone1, s.phoneFormat)) return Message::OnlyNumbersAllowed;
    return std::nullopt;
}

std::optional<Message> ValidateSmsOnly(const MmsSettings& s) {
    if (auto failure = CheckPartialPhones(s)) return failure;
    if (IsBadPhone(s.phone2) || IsBadPhone(s.phone3)) return Message::RecheckPhone;
    return std::nullopt;
}

std::optional<Message> CheckManualConnection(const MmsSettings& s, MmsVariant variant) {
    if (s.url.empty()) return Message::UrlError0;
    if (s.apn.empty()) return Message::ApnError0;
    if (s.gateway.empty()) return Message::GatewayError0;
    if (s.port.empty()) return Message::PortError0;
    if (!Contains(s.gateway, u'.')) {
        return variant == MmsVariant::Kb ? Message::GatewayErrorDotKb
                                         : Message::GatewayErrorDotGeneric;
    }
    return std::nullopt;
}

std::optional<Message> ValidateOrdinary(const MmsSettings& s, MmsVariant variant) {
    if (s.phone1.empty() && s.email.empty()) return Message::PhoneEmailError0;
    if (auto failure = CheckPartialPhones(s)) return failure;
    if (IsBadPhoneOrEmail(s.phone2) || IsBadPhoneOrEmail(s.phone3)) {
        return Message::RecheckPhoneOrEmail;
    }
    if (!s.email.empty() && !Contains(s.email, u'@')) return Message::EmailErrorAt;
    if (!s.email.empty() && !Contains(s.email, u'.')) return Message::EmailErrorDot;
    if (s.mode == MessagingMode::Manual) return CheckManualConnection(s, variant);
    if (LacksUsablePreset(s)) return Message::MmsPresetIncomplete;
    return std::nullopt;
}

}  // namespace

std::optional<Message> FirstFailedMmsCheck(const MmsSettings& settings, MmsVariant variant,
                                           int model) {
    if (IsSmsOnly(variant, model, settings.sendPosition)) return ValidateSmsOnly(settings);
    return ValidateOrdinary(settings, variant);
}

Outcome<Done, Message> CheckMmsRemoteControl(const MmsSettings& settings) {
    if (settings.smsRemoteHour != kSmsRemoteHourOff &&
        settings.phone1.size() < kCompleteRecipient) {
        return Failed{Message::PhoneError01SetPhone1};
    }
    return {};
}

}  // namespace quorvel
