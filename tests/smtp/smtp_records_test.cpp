// The eleven plain records of smtp.dat, byte by byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "smtp/smtp_records.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FromHex;

constexpr auto KA = SmtpEditorClass::CQuorvelKASmtp;
constexpr auto KB = SmtpEditorClass::CQuorvelKBSmtp;
constexpr std::uint8_t kEnglish = 2;

std::vector<std::uint8_t> Bytes(const RecordBlock& record) {
    return {record.begin(), record.end()};
}

std::string TextBytes(const RecordBlock& record, std::size_t count) {
    return std::string(record.begin(), record.begin() + count);
}

// A refused text fails the test here, and the caller then gets default records, since a failed
// result has no value to hand on.
PlainRecords Build(const SmtpSettings& s, SmtpEditorClass editorClass,
                   std::uint8_t language = kEnglish) {
    const auto result = BuildSmtpRecords(s, editorClass, language);
    EXPECT_TRUE(result);
    return result ? result.value() : PlainRecords{};
}

// picturesPerDay 37 is split into the digit bytes 03 and 07. Bytes 9 to 54 stay zero, and the
// 60-byte record ends in CR LF at 58 and 59.
TEST(SmtpSettingsRecord, WholeRecordOfAnAutoKbSetting) {
    SmtpSettings s;
    s.operatorIndex = 2;
    s.countrySlot = 3;
    s.picturesPerDay = 37;
    s.smtpStatus = kSmtpStatusSms;
    s.smsRemoteHour = 7;
    // operator, country, tens, units, language, status, remote hour, 1; Auto flag at 55.
    EXPECT_EQ(Bytes(Build(s, KB)[0]), FromHex("00 02 03 03 07 02 02 07 01 00 "
                                              "00 00 00 00 00 00 00 00 00 00 "
                                              "00 00 00 00 00 00 00 00 00 00 "
                                              "00 00 00 00 00 00 00 00 00 00 "
                                              "00 00 00 00 00 00 00 00 00 00 "
                                              "00 00 00 00 00 01 00 00 0D 0A"));
}

TEST(SmtpSettingsRecord, ClassesDifferInBytes6To8) {
    struct Case {
        SmtpEditorClass editorClass;
        int smtpStatus;
        int smsRemoteHour;
        std::uint8_t byte6, byte7, byte8;
    };
    // kSmsRemoteHourOff is stored as 25, one past hour 24. The KA rows carry different statuses
    // and give the same bytes 6 and 7, so the status is left out of a KA file.
    const Case cases[] = {
        {KA, kSmtpStatusSms, 7, 1, 1, 7},  // KA has no status: 1, 1, hour
        {KA, kSmtpStatusOff, kSmsRemoteHourOff, 1, 1, 25},
        {KB, kSmtpStatusOff, 0, 0, 0, 1},  // KB: status, hour, 1
        {KB, kSmtpStatusVga, kSmsRemoteHourOff, 1, 25, 1},
        {KB, kSmtpStatusSms, 24, 2, 24, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        SmtpSettings s;
        s.smtpStatus = c.smtpStatus;
        s.smsRemoteHour = c.smsRemoteHour;
        const RecordBlock record = Build(s, c.editorClass)[0];
        EXPECT_EQ(record[kSmtpStatusByte], c.byte6);
        EXPECT_EQ(record[kSmtpKbRemoteHourByte], c.byte7);
        EXPECT_EQ(record[kSmtpKaRemoteHourByte], c.byte8);
    }
}

TEST(SmtpSettingsRecord, AutoAndManualBytes) {
    SmtpSettings s;
    s.countrySlot = 41;  // Israel
    s.operatorIndex = 0;
    RecordBlock record = Build(s, KA)[0];
    EXPECT_EQ(record[2], 41);
    EXPECT_EQ(record[55], 1);

    // Manual shows in two places: the flag at 55 drops to 0, and the country byte becomes 0x80
    // although the slot is 0.
    s.mode = MessagingMode::Manual;
    s.countrySlot = 0;
    record = Build(s, KA)[0];
    EXPECT_EQ(record[1], 0);
    EXPECT_EQ(record[2], 0x80);
    EXPECT_EQ(record[55], 0);
}

TEST(SmtpSettingsRecord, DailyLimitDigitsAndLanguageByte) {
    // The limits cover one and two digits: 9 gives 0 and 9, 10 gives 1 and 0. The language 15
    // equals no digit, so it can't be mistaken for one.
    for (int limit : {0, 9, 10, 37, 99}) {
        SmtpSettings s;
        s.picturesPerDay = limit;
        const RecordBlock record = Build(s, KB, 15)[0];
        EXPECT_EQ(record[3], limit / 10) << limit;
        EXPECT_EQ(record[4], limit % 10) << limit;
        EXPECT_EQ(record[5], 15);
    }
}

TEST(SmtpTextRecords, EachTextInItsRecordWithItsLength) {
    SmtpSettings s;
    s.mode = MessagingMode::Manual;
    s.apn = u"internet";
    s.gprsAccount = u"user";
    s.gprsPassword = u"gprs-pw";
    s.smtpServer = u"mail.example.net";
    s.smtpPort = u"587";
    s.senderEmail = u"camera@example.com";
    s.senderPassword = u"sender-pw";
    s.phoneNumber = u"+4912345";
    s.recipientEmail = u"me@example.org";
    const PlainRecords records = Build(s, KA);
    // Record 9 has no setting of its own: it holds the part of the sender address before the at
    // sign. The other numbers fix which record each text belongs to, which a reader of the file
    // depends on.
    const struct {
        std::size_t record;
        std::string text;
    } expected[] = {
        {1, "internet"},         {2, "user"},     {3, "gprs-pw"},
        {4, "mail.example.net"}, {5, "587"},      {6, "camera@example.com"},
        {7, "sender-pw"},        {8, "+4912345"}, {9, "camera"},
        {10, "me@example.org"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.record);
        const RecordBlock& record = records[e.record];
        EXPECT_EQ(TextBytes(record, e.text.size()), e.text);
        // zero-terminated and zero-filled up to the length byte
        for (std::size_t i = e.text.size(); i < 57; ++i) ASSERT_EQ(record[i], 0) << i;
        EXPECT_EQ(record[57], e.text.size());
        EXPECT_EQ(record[58], 0x0D);
        EXPECT_EQ(record[59], 0x0A);
    }
}

TEST(SmtpTextRecords, SenderUserPartIsCutFromTheNarrowAddress) {
    struct Case {
        std::u16string sender;
        std::string userPart;
    };
    const Case cases[] = {
        {u"camera@example.com", "camera"},
        {u"a@b@c.de", "a"},  // the first at sign ends it
        {u"@example.com", ""},
        {u"caf\u00e9@example.fr", "caf\x82"},  // é is one byte (0x82) of code page 437
    };
    for (const Case& c : cases) {
        SmtpSettings s;
        s.senderEmail = c.sender;
        const RecordBlock record = Build(s, KB)[kSmtpSenderUserRecord];
        // One byte more than the user part is compared, so a cut that came too late would show:
        // for "camera" the seventh byte has to be 0, not the at sign.
        EXPECT_EQ(TextBytes(record, c.userPart.size() + 1), c.userPart + '\0');
        EXPECT_EQ(record[57], c.userPart.size());
    }
}

TEST(SmtpTextRecords, NonAsciiTextIsStoredInCodePage437) {
    SmtpSettings s;
    s.smtpServer = u"m\u00fcnchen.example";  // ü is 0x81
    const RecordBlock record = Build(s, KA)[kSmtpServerRecord];
    // Fifteen characters give fifteen bytes, since ü takes one byte here and two in UTF-8. The
    // sixteenth is the terminator, taken on the expected side from the end of the literal.
    EXPECT_EQ(TextBytes(record, 16), std::string("m\x81nchen.example", 16));
    EXPECT_EQ(record[57], 15);
}

TEST(SmtpTextRecords, UnstorableTextNamesItsField) {
    struct Case {
        std::u16string SmtpSettings::*field;
        Label label;
    };
    const Case cases[] = {
        {&SmtpSettings::apn, Label::Apn},
        {&SmtpSettings::gprsAccount, Label::Account},
        {&SmtpSettings::gprsPassword, Label::PasswordAccount},
        {&SmtpSettings::smtpServer, Label::SmtpServer},
        {&SmtpSettings::smtpPort, Label::PortSmtp},
        {&SmtpSettings::senderEmail, Label::SenderEmail},
        {&SmtpSettings::senderPassword, Label::PasswordSender},
        {&SmtpSettings::phoneNumber, Label::PhoneNo},
        {&SmtpSettings::recipientEmail, Label::Email01},
    };
    for (const Case& c : cases) {
        SmtpSettings s;
        // One field at a time is spoiled, in settings whose default mode is Auto, so an unstorable
        // APN is refused even where the mode does not need it. The ASCII letters around the
        // character check that the failure picks out the right one.
        s.*c.field = u"ok\u4e2dno";  // 中 has no byte in code page 437
        const auto result = BuildSmtpRecords(s, KA, kEnglish);
        ASSERT_FALSE(result) << static_cast<int>(c.label);
        EXPECT_EQ(result.failure().field, c.label);
        EXPECT_EQ(result.failure().character, u'\u4e2d');
    }
}

TEST(SmtpRecordsDecoding, BuildThenDecodeGivesTheSettings) {
    SmtpSettings s;
    s.mode = MessagingMode::Manual;
    s.picturesPerDay = 58;
    s.apn = u"web.example";
    s.gprsAccount = u"acc";
    s.gprsPassword = u"pw";
    s.smtpServer = u"smtp.example.com";
    s.smtpPort = u"465";
    s.senderEmail = u"cam\u00e9ra@example.com";
    s.senderPassword = u"secret";
    s.recipientEmail = u"me@example.org";
    s.smsRemoteHour = 12;
    s.phoneNumber = u"+441234567";
    // The folder is not stored in the records, so it has to be empty for the comparison of whole
    // settings to hold.
    s.outputFolder.clear();
    for (SmtpEditorClass editorClass : {KA, KB}) {
        // A KA record has no status, and decoding gives Vga for it, so the expected settings must
        // say Vga too. For KB another value, Off, shows that the byte is really read.
        s.smtpStatus = editorClass == KB ? kSmtpStatusOff : kSmtpStatusVga;
        const auto decoded = DecodeSmtpRecords(Build(s, editorClass, 7), editorClass);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->settings, s);
        EXPECT_EQ(decoded->languageByte, 7);
        EXPECT_EQ(decoded->senderUserPart, u"cam\u00e9ra");
    }
}

TEST(SmtpRecordsDecoding, RefusesRecordsThatAreNotSmtpRecords) {
    const PlainRecords good = Build(SmtpSettings{}, KA);
    PlainRecords noLineEnd = good;
    noLineEnd[4][59] = 0;
    EXPECT_FALSE(DecodeSmtpRecords(noLineEnd, KA).has_value());
    PlainRecords badFlag = good;
    // The flag is 1 for Auto and 0 for Manual; 2 is neither and makes the decoder refuse the whole
    // set.
    badFlag[0][55] = 2;
    EXPECT_FALSE(DecodeSmtpRecords(badFlag, KA).has_value());
    // The unchanged copy decodes, so each refusal above comes from its one altered byte.
    EXPECT_TRUE(DecodeSmtpRecords(good, KA).has_value());
}

}  // namespace
}  // namespace quorvel
