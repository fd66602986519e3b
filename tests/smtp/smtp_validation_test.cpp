// The checks before smtp.dat is written: order, messages and the class differences.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "smtp/smtp_validation.hpp"

namespace quorvel {
namespace {

constexpr auto KA = SmtpEditorClass::CQuorvelKASmtp;
constexpr auto KB = SmtpEditorClass::CQuorvelKBSmtp;

// Settings that pass every check in both classes.
SmtpSettings Passing() {
    // The phone number, APN and remote hour keep their defaults. The cases lean on that: switching
    // to Manual is enough to fail the APN check, and the remote control is off until a case sets
    // an hour.
    SmtpSettings s;
    s.mode = MessagingMode::Auto;
    s.smtpServer = u"smtp.example.com";
    s.smtpPort = u"25";
    s.senderEmail = u"camera@example.com";
    s.senderPassword = u"secret";
    s.recipientEmail = u"me@example.org";
    return s;
}

// change is applied to a new copy of the passing settings, so a case names only what it spoils.
// expected is the first message alone, even when several values are wrong.
struct ValidationCase {
    const char* name;
    SmtpEditorClass editorClass;
    std::function<void(SmtpSettings&)> change;
    std::optional<Message> expected;  // nothing: the settings may be written
};

// Leaves the APN as it is, which is empty in the passing settings, so a case that is to get past
// check 1 must set one.
void Manual(SmtpSettings& s) {
    s.mode = MessagingMode::Manual;
}

const ValidationCase kCases[] = {
    {"passing settings, KA", KA, [](SmtpSettings&) {}, std::nullopt},
    {"passing settings, KB", KB, [](SmtpSettings&) {}, std::nullopt},
    // 1: the APN only in Manual mode
    {"Manual, empty APN", KA, [](SmtpSettings& s) { Manual(s); }, Message::GprsApn},
    {"Manual, APN of 1", KB,
     [](SmtpSettings& s) {
         // The shortest accepted APN has two characters: this one fails and "ab" passes. A single
         // character is too short for the server, the port and the sender password as well.
         Manual(s);
         s.apn = u"a";
     },
     Message::GprsApn},
    {"Manual, APN of 2", KA,
     [](SmtpSettings& s) {
         Manual(s);
         s.apn = u"ab";
     },
     std::nullopt},
    {"Auto ignores an empty APN", KA, [](SmtpSettings& s) { s.apn.clear(); }, std::nullopt},
    {"Manual APN before the server", KA,
     [](SmtpSettings& s) {
         // Two values are wrong at once, here and in the other cases named "before": the message
         // shows which check runs first.
         Manual(s);
         s.smtpServer.clear();
     },
     Message::GprsApn},
    // 2, 3
    {"server of 1", KA, [](SmtpSettings& s) { s.smtpServer = u"s"; }, Message::SmtpServer},
    {"server before port", KB,
     [](SmtpSettings& s) {
         s.smtpServer.clear();
         s.smtpPort.clear();
     },
     Message::SmtpServer},
    {"port of one digit", KA, [](SmtpSettings& s) { s.smtpPort = u"5"; }, Message::Port},
    {"port of two digits", KB, [](SmtpSettings& s) { s.smtpPort = u"25"; }, std::nullopt},
    {"port is not checked as a number", KA, [](SmtpSettings& s) { s.smtpPort = u"xx"; },
     std::nullopt},
    // 4..6: the sender address
    {"empty sender", KA, [](SmtpSettings& s) { s.senderEmail.clear(); }, Message::PleaseInputEmail},
    {"sender of 1", KB, [](SmtpSettings& s) { s.senderEmail = u"@"; }, Message::PleaseInputEmail},
    {"sender without @", KA, [](SmtpSettings& s) { s.senderEmail = u"camera.example.com"; },
     Message::EmailErrorAt},
    {"sender without full stop", KA, [](SmtpSettings& s) { s.senderEmail = u"camera@example"; },
     Message::EmailErrorDot},
    {"sender: full stop before @ is enough", KB, [](SmtpSettings& s) { s.senderEmail = u".@"; },
     std::nullopt},
    {"sender address before its password", KA,
     [](SmtpSettings& s) {
         // The address has an at sign but no full stop, so check 6 answers before the empty
         // password reaches check 7.
         s.senderEmail = u"x@y";
         s.senderPassword.clear();
     },
     Message::EmailErrorDot},
    // 7
    {"sender password of 1", KA, [](SmtpSettings& s) { s.senderPassword = u"p"; },
     Message::SenderEmailPassword},
    {"sender password before recipient", KB,
     [](SmtpSettings& s) {
         s.senderPassword.clear();
         s.recipientEmail.clear();
     },
     Message::SenderEmailPassword},
    // 8..10: the recipient address
    {"empty recipient", KA, [](SmtpSettings& s) { s.recipientEmail.clear(); },
     Message::PleaseInputEmail},
    {"recipient without @", KB, [](SmtpSettings& s) { s.recipientEmail = u"me.example.org"; },
     Message::EmailErrorAt},
    {"recipient without full stop", KA, [](SmtpSettings& s) { s.recipientEmail = u"me@example"; },
     Message::EmailErrorDot},
    {"recipient before the phone", KB,
     [](SmtpSettings& s) {
         // Either value alone would be refused in KB; the address is reported because its checks
         // come first.
         s.recipientEmail = u"me@x";
         s.phoneNumber = u"1";
     },
     Message::EmailErrorDot},
    // 11: KB only, a phone number of 1..4 characters even with remote control Off
    {"remote Off, no phone, KA", KA, [](SmtpSettings& s) { s.phoneNumber.clear(); }, std::nullopt},
    {"remote Off, no phone, KB", KB, [](SmtpSettings& s) { s.phoneNumber.clear(); }, std::nullopt},
    {"remote Off, phone of 3, KA", KA, [](SmtpSettings& s) { s.phoneNumber = u"123"; },
     std::nullopt},
    {"remote Off, phone of 3, KB", KB, [](SmtpSettings& s) { s.phoneNumber = u"123"; },
     Message::PhoneNoError},
    {"remote Off, phone of 1, KB", KB, [](SmtpSettings& s) { s.phoneNumber = u"1"; },
     Message::PhoneNoError},
    {"remote Off, phone of 4, KB", KB, [](SmtpSettings& s) { s.phoneNumber = u"1234"; },
     Message::PhoneNoError},
    {"remote Off, phone of 5, KB", KB, [](SmtpSettings& s) { s.phoneNumber = u"12345"; },
     std::nullopt},
    // 12: remote control on needs 5 characters
    {"remote at 0 h, phone of 4, KA", KA,
     [](SmtpSettings& s) {
         // Hour 0 is a real hour and counts as on: with the remote control off, KA accepts even a
         // three-character number, and here four are too few.
         s.smsRemoteHour = 0;
         s.phoneNumber = u"1234";
     },
     Message::PhoneNoError},
    {"remote at 0 h, phone of 5, KA", KA,
     [](SmtpSettings& s) {
         // Five characters are enough, the same limit that KB applies to a number entered with the
         // remote control off.
         s.smsRemoteHour = 0;
         s.phoneNumber = u"12345";
     },
     std::nullopt},
    {"remote at 24 h, no phone, KB", KB, [](SmtpSettings& s) { s.smsRemoteHour = 24; },
     Message::PhoneNoError},
    {"remote at 24 h, no phone, KA", KA, [](SmtpSettings& s) { s.smsRemoteHour = 24; },
     Message::PhoneNoError},
};

TEST(SmtpValidation, ChecksInOrder) {
    for (const ValidationCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Copied anew for each case, so no change carries over to the next.
        SmtpSettings settings = Passing();
        c.change(settings);
        // The comparison is between optionals, so an unexpected message and a missing one both
        // fail.
        EXPECT_EQ(FirstFailedSmtpCheck(settings, c.editorClass), c.expected);
    }
}

}  // namespace
}  // namespace quorvel
