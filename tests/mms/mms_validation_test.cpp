/*
 * Pins which message FirstFailedMmsCheck gives for a set of settings, or that it gives none. Send
 * position, variant and model first select a chain: the SMS-only one looks at the three recipients
 * alone, and the ordinary one also needs phone1 or an e-mail address, then checks recipients,
 * e-mail and, in manual mode, the connection. As just the first failure is reported, the order of
 * checks is part of the behaviour, and many rows break two fields to fix it. The separate
 * remote-control check ties a set hour to phone1.
 */
#include "mms/mms_validation.hpp"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

constexpr MmsVariant kKb = MmsVariant::Kb;
constexpr MmsVariant kGeneric = MmsVariant::Generic;
constexpr PhoneFormat kIntl = PhoneFormat::International;

// KB: SMS is position 2. Generic models 5 and 6: position 2; models 1, 3 and 9: position 3.
MmsSettings Sms(int position = 2) {
    MmsSettings s;
    s.sendPosition = position;
    return s;
}

// Default settings take the ordinary chain even on KB model 2, where Sms() takes the SMS-only one.
MmsSettings Vga() {
    return MmsSettings{};
}

// Passes the ordinary chain as it stands, so a row has to spoil just the fields it is about.
MmsSettings Manual() {
    MmsSettings s;
    s.mode = MessagingMode::Manual;
    s.phone1 = u"13912345678";
    s.url = u"http://mms.example";
    s.apn = u"mms";
    s.gateway = u"10.0.0.172";
    s.port = u"80";
    return s;
}

// Works on its own copy and returns it, so a row can be written as one expression and no change
// leaks into the next.
template <typename Change>
MmsSettings With(MmsSettings s, Change change) {
    change(s);
    return s;
}

// Variant and model belong to the case because they decide which chain runs: the same Sms()
// settings pass on KB model 2 and fail on KB model 8.
struct Case {
    const char* name;
    MmsSettings settings;
    MmsVariant variant;
    int model;
    std::optional<Message> expected;  // nothing: the chain passes
};

TEST(FirstFailedMmsCheck, BothChainsInTheirOrder) {
    const Case cases[] = {
        // SMS-only chain: KB models 2, 4, 7 and generic models 1, 3, 5, 6.
        {"kb2 sms, everything empty", Sms(), kKb, 2, std::nullopt},
        {"kb8 sms follows the ordinary chain", Sms(), kKb, 8, Message::PhoneEmailError0},
        {"generic5 sms, everything empty", Sms(2), kGeneric, 5, std::nullopt},
        {"generic1 sms, everything empty", Sms(3), kGeneric, 1, std::nullopt},
        {"generic1 qvga is no sms", Sms(2), kGeneric, 1, Message::PhoneEmailError0},
        {"generic9 sms follows the ordinary chain", Sms(3), kGeneric, 9, Message::PhoneEmailError0},
        {"sms phone1 of 4", With(Sms(), [](auto& s) { s.phone1 = u"1234"; }), kKb, 4,
         Message::PhoneError01},
        {"sms phone2 of 1", With(Sms(), [](auto& s) { s.phone2 = u"1"; }), kKb, 7,
         Message::PhoneError02},
        {"sms phone3 of 2", With(Sms(), [](auto& s) { s.phone3 = u"12"; }), kKb, 2,
         Message::PhoneError03},
        {"sms partial phone1 before partial phone2",
         With(Sms(),
              [](auto& s) {
                  // Both numbers are under five characters. The expected message is the one for
                  // phone1, so checking phone2 first would fail this row.
                  s.phone1 = u"12";
                  s.phone2 = u"1";
              }),
         kKb, 2, Message::PhoneError01},
        {"sms partial phone2 before partial phone3",
         With(Sms(),
              [](auto& s) {
                  s.phone2 = u"1";
                  s.phone3 = u"1";
              }),
         kKb, 2, Message::PhoneError02},
        {"sms domestic plus", With(Sms(), [](auto& s) { s.phone1 = u"+4912345678"; }), kKb, 2,
         Message::OnlyNumbersAllowed},
        {"sms international plus",
         With(Sms(),
              [](auto& s) {
                  // The same number is refused as domestic in the row above; the format alone
                  // makes the plus acceptable.
                  s.phone1 = u"+4912345678";
                  s.phoneFormat = kIntl;
              }),
         kKb, 2, std::nullopt},
        {"sms e-mail in phone2",
         With(Sms(),
              [](auto& s) {
                  // Six characters, so the length is fine and the refusal comes from the contents:
                  // the SMS-only chain takes no e-mail address as a recipient.
                  s.phone1 = u"12345";
                  s.phone2 = u"a@b.cd";
              }),
         kKb, 2, Message::RecheckPhone},
        {"sms letter in phone3", With(Sms(2), [](auto& s) { s.phone3 = u"12a45"; }), kGeneric, 6,
         Message::RecheckPhone},
        {"sms plus anywhere in phone2", With(Sms(), [](auto& s) { s.phone2 = u"49+123"; }), kKb, 2,
         std::nullopt},
        {"sms ignores e-mail and connection",
         With(Sms(3),
              [](auto& s) {
                  // The bad e-mail address and the empty manual connection would both stop the
                  // ordinary chain. Position 3 on generic model 3 is SMS-only, so neither is
                  // looked at.
                  s.email = u"nonsense";
                  s.mode = MessagingMode::Manual;
                  s.phone1 = u"12345";
              }),
         kGeneric, 3, std::nullopt},

        // Ordinary chain.
        {"phone1 and email empty", Vga(), kKb, 2, Message::PhoneEmailError0},
        {"email alone", With(Vga(), [](auto& s) { s.email = u"a@b.c"; }), kKb, 2, std::nullopt},
        {"phone1 alone", With(Vga(), [](auto& s) { s.phone1 = u"12345"; }), kGeneric, 1,
         std::nullopt},
        {"phone1 of 4 with email",
         With(Vga(),
              [](auto& s) {
                  // A valid e-mail address can replace an empty phone1 but doesn't excuse a
                  // partial one.
                  s.phone1 = u"1234";
                  s.email = u"a@b.c";
              }),
         kKb, 2, Message::PhoneError01},
        {"phone2 of 3 with at sign",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"12345";
                  // Three characters: the length is tested before the contents, so the at sign
                  // doesn't help.
                  s.phone2 = u"a@b";
              }),
         kKb, 2, Message::PhoneError02},
        {"phone3 of 4",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"12345";
                  s.phone3 = u"1234";
              }),
         kKb, 2, Message::PhoneError03},
        {"domestic plus", With(Vga(), [](auto& s) { s.phone1 = u"+4912345678"; }), kGeneric, 1,
         Message::OnlyNumbersAllowed},
        {"international plus",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"+4912345678";
                  s.phoneFormat = kIntl;
              }),
         kGeneric, 1, std::nullopt},
        {"international first character is not checked",
         With(Vga(),
              [](auto& s) {
                  // The first place is where a plus may stand, and the check skips it whatever it
                  // holds. The digits after it are still examined.
                  s.phone1 = u"x2345";
                  s.phoneFormat = kIntl;
              }),
         kKb, 8, std::nullopt},
        {"international later characters are",
         With(Vga(),
              [](auto& s) {
                  // The leading plus is skipped, but the second one, at index 4, is checked as a
                  // digit and refused.
                  s.phone1 = u"+123+5";
                  s.phoneFormat = kIntl;
              }),
         kKb, 8, Message::OnlyNumbersAllowed},
        {"e-mail in phone2 accepted",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"12345";
                  // An at sign is enough for a recipient. The e-mail field is stricter and wants a
                  // dot as well.
                  s.phone2 = u"anything@";
              }),
         kKb, 8, std::nullopt},
        {"letters in phone2",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"12345";
                  s.phone2 = u"abcde";
              }),
         kKb, 8, Message::RecheckPhoneOrEmail},
        {"blank in phone3",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"12345";
                  // Five characters including the blank, so it gets past the length check and
                  // fails on its contents.
                  s.phone3 = u"12 45";
              }),
         kGeneric, 9, Message::RecheckPhoneOrEmail},
        {"recipient before email",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"12345";
                  s.phone2 = u"abcde";
                  s.email = u"x";
              }),
         kKb, 8, Message::RecheckPhoneOrEmail},
        {"email without at",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"12345";
                  // Has a dot, so the missing at sign is the one thing that can fail.
                  s.email = u"a.b";
              }),
         kKb, 8, Message::EmailErrorAt},
        {"email without dot", With(Vga(), [](auto& s) { s.email = u"a@bcd"; }), kKb, 8,
         Message::EmailErrorDot},
        {"auto ignores the typed connection",
         With(Vga(),
              [](auto& s) {
                  s.phone1 = u"12345";
                  // This gateway has no dot and would be refused in manual mode, as the last rows
                  // show.
                  s.gateway = u"1234";
              }),
         kKb, 8, std::nullopt},

        // Manual-mode connection checks, after the recipients.
        {"manual complete", Manual(), kKb, 8, std::nullopt},
        {"manual email before connection",
         With(Manual(),
              [](auto& s) {
                  s.url.clear();
                  // Lacks both the at sign and the dot; the at sign is reported first, and both
                  // come before the empty URL.
                  s.email = u"abc";
              }),
         kKb, 8, Message::EmailErrorAt},
        {"manual url",
         With(Manual(),
              [](auto& s) {
                  // This row and the next two empty a field together with its successor, which
                  // fixes the order URL, APN, gateway, port.
                  s.url.clear();
                  s.apn.clear();
              }),
         kKb, 8, Message::UrlError0},
        {"manual apn",
         With(Manual(),
              [](auto& s) {
                  s.apn.clear();
                  s.gateway.clear();
              }),
         kKb, 8, Message::ApnError0},
        {"manual gateway",
         With(Manual(),
              [](auto& s) {
                  s.gateway.clear();
                  s.port.clear();
              }),
         kKb, 8, Message::GatewayError0},
        {"manual port",
         With(Manual(),
              [](auto& s) {
                  s.port.clear();
                  // A filled gateway without a dot loses to an empty port: its contents are
                  // checked after all four fields are known to be filled.
                  s.gateway = u"1234";
              }),
         kKb, 8, Message::PortError0},
        {"kb gateway without dot", With(Manual(), [](auto& s) { s.gateway = u"1234"; }), kKb, 8,
         Message::GatewayErrorDotKb},
        {"generic gateway without dot", With(Manual(), [](auto& s) { s.gateway = u"1234"; }),
         kGeneric, 1, Message::GatewayErrorDotGeneric},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstFailedMmsCheck(c.settings, c.variant, c.model), c.expected) << c.name;
    }
}

// Hour 0 counts as set, so it needs phone1 just as 7 does; kSmsRemoteHourOff alone lifts the
// demand. The length counts characters, not digits: "+4912" passes with its plus as one of the
// five.
TEST(CheckMmsRemoteControl, AnHourNeedsAPhone1OfFiveCharacters) {
    struct RemoteCase {
        int hour;
        std::u16string phone1;
        bool refused;
    };
    const RemoteCase cases[] = {
        {kSmsRemoteHourOff, u"", false}, {7, u"", true},       {0, u"1234", true},
        {24, u"12345", false},           {7, u"+4912", false},
    };
    for (const RemoteCase& c : cases) {
        MmsSettings s;
        s.smsRemoteHour = c.hour;
        s.phone1 = c.phone1;
        // A good e-mail address would satisfy the ordinary chain without phone1. Setting it in all
        // rows shows that remote control doesn't accept it as a substitute.
        s.email = u"a@b.c";
        const auto checked = CheckMmsRemoteControl(s);
        ASSERT_EQ(!checked, c.refused) << c.hour;
        if (!checked) {
            EXPECT_EQ(checked.failure(), Message::PhoneError01SetPhone1) << c.hour;
        }
    }
}

}  // namespace
}  // namespace quorvel
