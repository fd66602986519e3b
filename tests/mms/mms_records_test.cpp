/*
 * Pins the byte layout that BuildMmsRecords gives a set of MmsSettings, and checks that
 * DecodeMmsRecords reads it back. Record 0 carries the choices and numbers, one per fixed byte;
 * records 1 to 10 carry one text apiece, with its length at byte 57. Golden tests compare whole
 * records, while the table tests look at chosen bytes for a given variant and model. The later
 * tests cover refusals: the builder names a reason, a field and a character, and the decoder names
 * the byte, what it found and what it accepts.
 */
#include "mms/mms_records.hpp"

#include <gtest/gtest.h>

#include <string>

#include "messaging/carrier_database.hpp"
#include "mms/mms_preset_step.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FromHex;

// Differs from kTvByte so that swapping bytes 5 and 6 of the settings record would fail the tests.
constexpr std::uint8_t kLanguageByte = 2;
constexpr std::uint8_t kTvByte = 1;

// The default pair, KB model 8, has the three-entry send list Off, VGA, SMS, so a test that omits
// them must keep sendPosition within 0..2.
Outcome<PlainRecords, MmsRecordsRefusal> Build(const MmsSettings& s,
                                               MmsVariant variant = MmsVariant::Kb, int model = 8) {
    return BuildMmsRecords(s, variant, model, kLanguageByte, kTvByte);
}

std::vector<std::uint8_t> Bytes(const RecordBlock& record) {
    return {record.begin(), record.end()};
}

// Each byte brings its own leading blank, so the result can be appended straight after a hex
// digit.
std::string Zeros(int count) {
    std::string hex;
    for (int i = 0; i < count; ++i) hex += " 00";
    return hex;
}

// Comparing all 60 bytes also catches a stray write to a byte that the table test below doesn't
// list for its cases. The 11 leading bytes and 44 zeros put the Auto flag at 55, and CR LF lands
// at 58 and 59.
TEST(MmsSettingsRecord, GoldenAutoRecord) {
    MmsSettings s;
    s.sendPosition = 1;
    s.picturesPerDay = 37;
    s.phoneFormat = PhoneFormat::International;
    s.countrySlot = 2;    // Deutschland
    s.operatorIndex = 2;  // its third operator
    s.smsRemoteHour = 7;
    const auto result = Build(s);
    ASSERT_TRUE(result);
    // send code, position + 1, APN, tens, units, language, TV, International, slot, operator,
    // hour; zeros; Auto flag at 55; no CRC; CR LF.
    EXPECT_EQ(Bytes(result.value()[0]),
              FromHex("01 02 00 03 07 02 01 01 02 02 07" + Zeros(44) + " 01 00 00 0D 0A"));
}

TEST(MmsSettingsRecord, BytesByCase) {
    struct Case {
        const char* name;
        MmsVariant variant;
        int model;
        MmsSettings settings;
        // Pairs of byte index and expected value within record 0.
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
    };
    // Starts from default settings, so a row shows just the fields that matter to it.
    auto with = [](auto change) {
        MmsSettings s;
        change(s);
        return s;
    };
    // Byte 0 depends on variant and model, byte 1 does not: position 2 is stored as code 2 on KB
    // model 2 but as 3 on generic model 5, and byte 1 is 3 in both. The position therefore
    // survives even where two lists give it different codes.
    const Case cases[] = {
        {"kb2 sms", MmsVariant::Kb, 2, with([](auto& s) { s.sendPosition = 2; }), {{0, 2}, {1, 3}}},
        {"generic5 sms",
         MmsVariant::Generic,
         5,
         with([](auto& s) { s.sendPosition = 2; }),
         {{0, 3}, {1, 3}}},
        {"generic3 qvga",
         MmsVariant::Generic,
         3,
         with([](auto& s) { s.sendPosition = 2; }),
         {{0, 2}, {1, 3}}},
        {"generic1 sms",
         MmsVariant::Generic,
         1,
         with([](auto& s) { s.sendPosition = 3; }),
         {{0, 3}, {1, 4}}},
        {"off", MmsVariant::Kb, 8, with([](auto& s) { s.sendPosition = 0; }), {{0, 0}, {1, 1}}},
        {"unlimited pictures", MmsVariant::Kb, 8, MmsSettings{}, {{3, 0}, {4, 0}}},
        {"99 pictures",
         MmsVariant::Kb,
         8,
         with([](auto& s) { s.picturesPerDay = 99; }),
         {{3, 9}, {4, 9}}},
        {"defaults",
         MmsVariant::Kb,
         8,
         MmsSettings{},
         {{2, 0}, {5, kLanguageByte}, {6, kTvByte}, {7, 0}, {8, 0}, {9, 0}, {10, 25}, {55, 1}}},
        {"manual csd",
         MmsVariant::Kb,
         8,
         with([](auto& s) {
             // Slot 5 and operator 1 are set on purpose: in manual mode byte 8 must hold 0x80 and
             // byte 9 zero, so neither choice may reach the record.
             s.mode = MessagingMode::Manual;
             s.connectionType = ConnectionType::Csd;
             s.countrySlot = 5;
             s.operatorIndex = 1;
         }),
         {{2, 1}, {8, 0x80}, {9, 0}, {55, 0}}},
        {"csd is never stored in auto mode",
         MmsVariant::Kb,
         8,
         with([](auto& s) { s.connectionType = ConnectionType::Csd; }),
         {{2, 0}}},
        {"hour 0", MmsVariant::Kb, 8, with([](auto& s) { s.smsRemoteHour = 0; }), {{10, 0}}},
    };
    for (const Case& c : cases) {
        const auto result = Build(c.settings, c.variant, c.model);
        ASSERT_TRUE(result) << c.name;
        for (const auto& [index, value] : c.bytes) {
            EXPECT_EQ(result.value()[0][index], value) << c.name << " byte " << index;
        }
        // Stops before 55, because that byte holds the Auto flag and differs between cases.
        for (std::size_t i = 11; i < 55; ++i) EXPECT_EQ(result.value()[0][i], 0) << c.name << i;
        EXPECT_TRUE(HasLineEnd(result.value()[0])) << c.name;
    }
}

// The address has 10 characters, hence 47 zeros up to byte 57 and 0A there. That 0A is the length
// and not part of the line end that follows it.
TEST(MmsTextRecords, GoldenTextRecord) {
    MmsSettings s;
    s.url = u"http://mms";
    const auto result = Build(s);
    ASSERT_TRUE(result);
    // The narrow text from byte 0, zero-filled, its length at 57, CR LF.
    EXPECT_EQ(Bytes(result.value()[1]),
              FromHex("68 74 74 70 3A 2F 2F 6D 6D 73" + Zeros(47) + " 0A 0D 0A"));
}

TEST(MmsTextRecords, TenTextsInTheirFixedOrder) {
    MmsSettings s;
    s.mode = MessagingMode::Manual;
    s.url = u"url";
    s.apn = u"apn1";
    s.gateway = u"gate.way";
    s.port = u"8080";
    s.phone1 = u"123456";
    s.email = u"e@mail.x";
    s.account = u"account";
    s.password = u"pass\u00e9";  // é is 0x82 in code page 437
    s.phone2 = u"phone-two";
    s.phone3 = u"";
    const auto result = Build(s);
    ASSERT_TRUE(result);
    // Pairs the code page 437 bytes with the UTF-16 source. The first gives the expected contents,
    // the second the expected length. The empty last text must still produce a record, with length
    // 0.
    const std::pair<std::string, std::u16string> expected[] = {
        {"url", s.url},         {"apn1", s.apn},          {"gate.way", s.gateway},
        {"8080", s.port},       {"123456", s.phone1},     {"e@mail.x", s.email},
        {"account", s.account}, {"pass\x82", s.password}, {"phone-two", s.phone2},
        {"", s.phone3},
    };
    for (std::size_t i = 0; i < 10; ++i) {
        const RecordBlock& record = result.value()[i + 1];
        const std::string& narrow = expected[i].first;
        SCOPED_TRACE(i + 1);
        for (std::size_t b = 0; b < 57; ++b) {
            const std::uint8_t want = b < narrow.size() ? static_cast<std::uint8_t>(narrow[b]) : 0;
            EXPECT_EQ(record[b], want) << b;
        }
        EXPECT_EQ(record[57], expected[i].second.size());
        EXPECT_TRUE(HasLineEnd(record));
    }
}

// 60 characters don't fit the 57 text bytes. The builder neither refuses nor cuts the text: it
// leaves the text bytes zero and still writes 60 at byte 57. Record 5 is the one for phone1.
TEST(MmsTextRecords, TextTooLongForItsRecordKeepsZeroBytesAndItsLength) {
    MmsSettings s;
    s.phone1 = std::u16string(60, u'1');
    const auto result = Build(s);
    ASSERT_TRUE(result);
    for (std::size_t b = 0; b < 57; ++b) EXPECT_EQ(result.value()[5][b], 0) << b;
    EXPECT_EQ(result.value()[5][57], 60);
}

TEST(MmsTextRecords, UnstorableTextIsRefusedNamingItsField) {
    struct Case {
        std::u16string MmsSettings::*text;
        MmsTextField field;
        Label label;
    };
    const Case cases[] = {
        {&MmsSettings::url, MmsTextField::Url, Label::Url},
        {&MmsSettings::port, MmsTextField::Port, Label::PortMms},
        {&MmsSettings::phone1, MmsTextField::Phone1, Label::PhoneNo},
        {&MmsSettings::email, MmsTextField::Email, Label::Email},
        {&MmsSettings::password, MmsTextField::Password, Label::PasswordAccount},
        {&MmsSettings::phone3, MmsTextField::Phone3, Label::PhoneOrEmail},
    };
    for (const Case& c : cases) {
        MmsSettings s;
        s.mode = MessagingMode::Manual;
        // The character has no place in code page 437. It stands third, between storable letters,
        // so the refusal must report the offending character and not simply the first one.
        s.*c.text = u"ab\u540dc";
        const auto result = Build(s);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.failure().reason, MmsRecordsRefusal::Reason::Unstorable);
        EXPECT_EQ(result.failure().field, c.field);
        EXPECT_EQ(result.failure().character, u'\u540d');
        EXPECT_EQ(MmsFieldLabel(c.field), c.label);
    }
}

TEST(MmsRecords, ValuesNoEditorProducesAreRefused) {
    auto with = [](auto change) {
        MmsSettings s;
        change(s);
        return s;
    };
    // One field per row leaves its range, so no row can pass because of another field's limit.
    // Operator indexes count from 0, which makes the operator count itself the first invalid
    // index.
    const MmsSettings cases[] = {
        with([](auto& s) { s.sendPosition = 3; }),  // the KB list has three entries
        with([](auto& s) { s.picturesPerDay = 100; }),
        with([](auto& s) { s.picturesPerDay = -1; }),
        with([](auto& s) { s.smsRemoteHour = 26; }),
        with([](auto& s) { s.countrySlot = 43; }),
        with([](auto& s) { s.operatorIndex = MmsOperatorCount(0); }),
    };
    for (const MmsSettings& s : cases) {
        const auto result = Build(s);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.failure().reason, MmsRecordsRefusal::Reason::OutOfRange);
    }
}

TEST(DecodeMmsRecords, GivesBackTheSettingsThatProducedTheRecords) {
    // Country and operator keep their defaults here: a manual record holds 0x80 and 0 in their
    // bytes, so another choice could not come back. CSD is tried in this set because auto mode
    // doesn't store it.
    MmsSettings manual;
    manual.mode = MessagingMode::Manual;
    manual.sendPosition = 2;
    manual.picturesPerDay = 58;
    manual.connectionType = ConnectionType::Csd;
    manual.phoneFormat = PhoneFormat::International;
    manual.smsRemoteHour = 13;
    manual.url = u"http://mmsc.example:8002/";
    manual.apn = u"mms.example";
    manual.gateway = u"010.000.000.172";
    manual.port = u"9201";
    manual.account = u"user";
    manual.password = u"secret";
    manual.phone1 = u"+49170123456";
    manual.phone2 = u"someone@example.org";
    manual.phone3 = u"0170123456";
    manual.email = u"me@example.org";

    MmsSettings automatic;
    automatic.countrySlot = 20;  // France
    automatic.operatorIndex = 3;
    automatic.phone1 = u"0612345678";
    const MmsSettings presetApplied = *ApplyMmsPreset(automatic);

    for (const MmsSettings& s : {manual, presetApplied}) {
        const auto built = Build(s, MmsVariant::Generic, 1);
        ASSERT_TRUE(built);
        const auto decoded = DecodeMmsRecords(built.value());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->settings, s);
        // On generic model 1 codes equal positions, so position 2 gives code 2, and the preset
        // settings, which keep the default position, give 1. The decoder receives neither variant
        // nor model and reports the code beside the position.
        EXPECT_EQ(decoded->sendCode, s.sendPosition == 2 ? 2 : 1);
        EXPECT_EQ(decoded->languageByte, kLanguageByte);
        EXPECT_EQ(decoded->tvModeByte, kTvByte);
    }
}

TEST(DecodeMmsRecords, RefusesASettingsRecordNoGenerationWrites) {
    const auto built = Build(MmsSettings{});
    ASSERT_TRUE(built);
    for (const std::size_t index : {1u, 2u, 3u, 4u, 7u, 10u, 55u}) {
        PlainRecords damaged = built.value();
        // Byte 1 holds position + 1, so 0 is impossible there. The other bytes get 127, far above
        // a digit, a flag or an hour. Each pass damages a fresh copy, leaving one wrong byte at a
        // time.
        damaged[0][index] = index == 1 ? 0 : 0x7F;
        EXPECT_EQ(DecodeMmsRecords(damaged).reason(), ReadReason::ForeignValues) << index;
    }
}

TEST(DecodeMmsRecords, NamesTheByteAndWhatItMayHold) {
    PlainRecords records = Build(MmsSettings{}).value();
    // One past the top of the range; 25 is valid, being what default settings write.
    records[0][10] = 26;  // the remote-control hour
    const auto decoded = DecodeMmsRecords(records);
    EXPECT_EQ(decoded.detail().where, "settings record byte 10");
    EXPECT_EQ(decoded.detail().found, "26");
    EXPECT_EQ(decoded.detail().expected, "0..25");
}

}  // namespace
}  // namespace quorvel
