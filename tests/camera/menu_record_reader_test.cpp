/*
 * Tests DecodeMenuRecord, mostly against records made by EncodeMenuRecord. A good record must give
 * back the settings, clock, language byte and TV mode byte, and must encode again to the same
 * bytes. A bad one must name its reason, and the tests damage records so that each check is
 * reached: length, line end, CRC, foreign values, then rules that span several fields. Distinctive
 * supplies one set of unusual settings per class and is shared by several tests. The class and
 * model given to the decoder matter as much as the bytes, since they decide which values are
 * legal.
 */
#include "camera/menu_record_reader.hpp"

#include <gtest/gtest.h>

#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "common/crc16.hpp"
#include "common/hex_text.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using testing::FromHex;

std::vector<std::uint8_t> Bytes(const RecordBlock& record) {
    return {record.begin(), record.end()};
}

// Takes the parts from year down to second, so the arguments read like a written date.
CapturedClock Clock(int year, int month, int day, int hour, int minute, int second) {
    CapturedClock c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    c.minute = minute;
    c.second = second;
    return c;
}

bool SameClock(const CapturedClock& a, const CapturedClock& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

// Makes a damaged record pass the CRC check again, so the decoder goes on to look at the values.
// Call it after the last change to the covered bytes, and only on a record of full length, since
// it writes to bytes 56 and 57.
void FixCrc(std::vector<std::uint8_t>& bytes) {
    const std::uint16_t crc = Crc16(std::span<const std::uint8_t>(bytes).first(kMenuCrcLength));
    // The low byte goes first: a CRC of 0x1234 is stored as 34 12.
    bytes[56] = static_cast<std::uint8_t>(crc & 0xFF);
    bytes[57] = static_cast<std::uint8_t>(crc >> 8);
}

// Settings that differ from the opening values in every field the class stores, each with
// a value of its own, so that a byte read into the wrong field shows.
struct ClassCase {
    C editor;
    // Must be a model of this editor class, because the size lists are chosen by the model.
    int model;
    CameraSettings settings;
};

// Returns one case per class, in a fixed order that other tests rely on: the generic class is
// taken with front() and KL with back(). A new class belongs between them.
std::vector<ClassCase> Distinctive() {
    std::vector<ClassCase> cases;
    const std::pair<C, int> classes[] = {{C::CQuorvelCameraMenu, 5}, {C::CQuorvelKBMenu, 7},
                                         {C::CQuorvelKDMenu, 6},     {C::CQuorvelKFMenu, 8},
                                         {C::CQuorvelKJMenu, 11},    {C::CQuorvelKLMenu, 14}};
    for (const auto& [editor, model] : classes) {
        // Guards the table above: a model paired with the wrong class would make later failures
        // hard to understand.
        EXPECT_EQ(CameraEditorFor(model), editor);
        CameraSettings s = InitialSettings(model, u"9947");
        s.cameraMode = 2;
        // Uses the last entry of the model's list, so the highest legal index is tried. Model 5
        // has three image sizes and gets 2, model 11 has two and gets 1.
        s.imageSize = static_cast<int>(ImageSizeOptions(model).texts.size()) - 1;
        s.videoSize = static_cast<int>(VideoSizeOptions(model).texts.size()) - 1;
        s.pictureNumber = 2;
        s.videoLengthSeconds = 37;
        s.timeStamp = 1;
        s.intervalUnit = 0;  // seconds: bit 7
        s.intervalValue = 45;
        s.senseLevel = 3;
        s.timer1Switch = 1;
        s.timer1StartHour = 6;
        s.timer1StartMinute = 15;
        s.timer1StopHour = 18;
        s.timer1StopMinute = 45;
        s.timeLapseSwitch = 0;
        s.timeLapseHours = 2;
        s.timeLapseMinutes = 30;
        s.timeLapseSeconds = 50;
        s.serialSwitch = 1;
        // Stands for A7Z0. Four different indexes show up any mix-up in the order of the
        // characters.
        s.serialCharacters = {10, 7, 35, 0};
        s.timer2Switch = 1;
        s.timer2StartHour = 20;
        s.timer2StartMinute = 5;
        s.timer2StopHour = 23;
        s.timer2StopMinute = 59;
        // Fields that the class lacks keep their opening values, because its record has no place
        // to bring a changed one back from. On also matters for KB: KF fixes Side PIR at Off, and
        // that is what makes this KB record foreign to KF.
        if (HasSetting(editor, CameraField::SidePir)) s.sidePir = 1;
        if (HasSetting(editor, CameraField::BeepSound)) s.beepSound = 0;
        if (HasSetting(editor, CameraField::SdCycle)) s.sdCycle = 1;
        if (HasSetting(editor, CameraField::Recycle)) s.recycle = 1;
        if (HasSetting(editor, CameraField::LongitudeDegrees)) {
            s.longitudeDirection = 1;
            // Stays below 180 degrees, and the latitude below 90, so minutes and seconds may be
            // non-zero without breaking the rule on maximum degrees.
            s.longitudeDegrees = 123;
            s.longitudeMinutes = 45;
            s.longitudeSeconds = 6;
            s.latitudeDirection = 1;
            s.latitudeDegrees = 47;
            s.latitudeMinutes = 8;
            s.latitudeSeconds = 59;
        }
        if (HasSetting(editor, CameraField::WirelessSwitch)) {
            s.wirelessSwitch = 1;
            s.wirelessPassword = u"3051";
        }
        // KB has this setting but does not store it, so the round trip has to allow for the
        // difference through unstoredFields.
        if (HasSetting(editor, CameraField::DateFormat)) s.dateFormat = 2;
        cases.push_back({editor, model, s});
    }
    return cases;
}

TEST(MenuRecordReaderTest, EveryClassReadsBackWhatItWrote) {
    // Six different numbers, so two clock parts read in the wrong order cannot go unnoticed.
    const CapturedClock clock = Clock(2027, 12, 31, 23, 59, 58);
    for (const ClassCase& c : Distinctive()) {
        SCOPED_TRACE(static_cast<int>(c.editor));
        const RecordBlock record = EncodeMenuRecord(c.editor, c.settings, clock, 7, 1);
        const MenuReading read = DecodeMenuRecord(c.editor, c.model, Bytes(record));
        ASSERT_TRUE(read) << static_cast<int>(read.problem);
        // Settings the record does not carry keep the opening values (checked below).
        CameraSettings expected = c.settings;
        // The record holds no folder, so the decoder's own value is taken over before the whole
        // structs are compared.
        expected.outputFolder = read.settings.outputFolder;
        // Only the fields that the decoder itself reports as unstored are excused. A field lost
        // without being reported still fails the comparison below.
        for (CameraField field : read.unstoredFields) {
            *IntField(expected, field) = *IntField(read.settings, field);
        }
        EXPECT_EQ(read.settings, expected);
        EXPECT_TRUE(SameClock(read.clock, clock));
        EXPECT_EQ(read.languageByte, 7);
        EXPECT_EQ(read.tvModeByte, 1);
        // Encoding the reading again catches a value that decodes plausibly but would not be
        // written the same way.
        EXPECT_EQ(EncodeMenuRecord(c.editor, read.settings, read.clock, 7, 1), record);
    }
}

// Independently worked golden record: model 1 with its opening values on 2014-05-07.
TEST(MenuRecordReaderTest, GoldenRecordReadsAndWritesAgainByteForByte) {
    // Written out as a literal instead of being encoded here. A round trip cannot see a mistake
    // that the encoder and decoder share, such as two fields swapped in both, but this comparison
    // can.
    const std::vector<std::uint8_t> golden = FromHex(
        "00 00 00 00 09 00 01 00 00 01 01 00 00 00 04 05 07 0A 14 1E "
        "00 00 00 00 00 00 00 00 00 03 "
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
        "01 00 00 00 00 9B B8 0D 0A");
    const MenuReading read = DecodeMenuRecord(C::CQuorvelCameraMenu, 1, golden);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.settings.videoLengthSeconds, 10);
    EXPECT_EQ(read.settings.intervalUnit, 1);
    EXPECT_EQ(read.settings.intervalValue, 1);
    EXPECT_EQ(read.settings.sidePir, 1);
    EXPECT_EQ(read.settings.timeLapseSwitch, 1);
    EXPECT_TRUE(SameClock(read.clock, Clock(2014, 5, 7, 10, 20, 30)));
    EXPECT_EQ(read.languageByte, 3);
    EXPECT_EQ(Bytes(EncodeMenuRecord(C::CQuorvelCameraMenu, read.settings, read.clock,
                                     read.languageByte, read.tvModeByte)),
              golden);
}

TEST(MenuRecordReaderTest, DamagedFilesGiveTheirReason) {
    // KL is used because it stores a password, which one of the cases below needs.
    const ClassCase kl = Distinctive().back();
    const std::vector<std::uint8_t> good =
        Bytes(EncodeMenuRecord(kl.editor, kl.settings, Clock(2020, 1, 2, 3, 4, 5), 2, 0));
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        void (*damage)(std::vector<std::uint8_t>&);
        ReadReason problem;
    };
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, ReadReason::WrongLength},
        {"one byte short", [](auto& b) { b.pop_back(); }, ReadReason::WrongLength},
        {"two records", [](auto& b) { b.insert(b.end(), b.begin(), b.end()); },
         ReadReason::WrongLength},
        {"LF only", [](auto& b) { b[58] = 0x0A; }, ReadReason::NoLineEnd},
        {"a setting changed", [](auto& b) { b[3] ^= 1; }, ReadReason::CheckMismatch},
        {"the CRC changed", [](auto& b) { b[57] ^= 0x80; }, ReadReason::CheckMismatch},
        {"a value outside its list",
         [](auto& b) {
             // The CRC is repaired after the change. Without that the decoder would stop at
             // CheckMismatch, as in the two cases above, and never judge the value.
             b[0] = 9;
             FixCrc(b);
         },
         ReadReason::ForeignValues},
        {"a byte the class leaves 0",
         [](auto& b) {
             b[45] = 1;
             FixCrc(b);
         },
         ReadReason::ForeignValues},
        {"a password digit of 10",
         [](auto& b) {
             // One byte holds one password digit, so 10 fits the byte but is no digit.
             b[37] = 10;
             FixCrc(b);
         },
         ReadReason::ForeignValues},
        {"a year after 2031",
         [](auto& b) {
             // The golden record stores 2014 as 4, so 22 stands for 2032, one year past the last
             // one accepted.
             b[14] = 22;
             FixCrc(b);
         },
         ReadReason::ForeignValues},
        {"video length 0",
         [](auto& b) {
             // The byte holds the length less one, as the golden record's 9 for 10 seconds shows.
             // A length of 0 would wrap round to 0xFF.
             b[4] = 0xFF;
             FixCrc(b);
         },
         ReadReason::ForeignValues},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so the cases do not add up.
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        EXPECT_EQ(DecodeMenuRecord(kl.editor, kl.model, bytes).problem, c.problem) << c.name;
    }
    // The fixed record that KB writes for Default gets a reason of its own, so it is not mistaken
    // for a damaged or foreign file.
    EXPECT_EQ(DecodeMenuRecord(C::CQuorvelKBMenu, 7, Bytes(FixedFactoryRecord())).problem,
              ReadReason::FactoryRecord);
}

// Each reason says where it was found, what was there and what the class writes there.
TEST(MenuRecordReaderTest, TheReasonSaysWhereAndWhatWasFound) {
    const ClassCase kl = Distinctive().back();
    const std::vector<std::uint8_t> good =
        Bytes(EncodeMenuRecord(kl.editor, kl.settings, Clock(2020, 1, 2, 3, 4, 5), 2, 0));
    // Joins the two stored bytes, low one first, into the form the detail uses. The CRC case
    // leaves the covered bytes alone, so this is also the value the decoder should expect.
    const std::string goodCrc = Hex16(static_cast<std::uint16_t>(good[56] | good[57] << 8));
    struct Case {
        const char* name;
        void (*damage)(std::vector<std::uint8_t>&);
        // Holds where, found and expected, in that order. Lengths are given in decimal with a
        // unit, single bytes as two hex digits, and the CRC as one 16-bit number.
        ReadDetail detail;  // expected empty: not compared
    };
    const Case cases[] = {
        {"one byte short", [](auto& b) { b.pop_back(); }, {"length", "59 bytes", "60 bytes"}},
        {"LF only", [](auto& b) { b[58] = 0x0A; }, {"bytes 58 and 59", "0A 0A", "0D 0A"}},
        {"the CRC changed",
         [](auto& b) {
             // Stored as 34 12 and reported as 0x1234, which checks the byte order along with the
             // message.
             b[56] = 0x34;
             b[57] = 0x12;
         },
         {"bytes 56 and 57", "0x1234", goodCrc}},
        {"a value outside its list",
         [](auto& b) {
             b[0] = 9;
             FixCrc(b);
         },
         {"byte 0", "09", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        const MenuReading read = DecodeMenuRecord(kl.editor, kl.model, bytes);
        EXPECT_EQ(read.detail.where, c.detail.where);
        EXPECT_EQ(read.detail.found, c.detail.found);
        if (!c.detail.expected.empty()) {
            EXPECT_EQ(read.detail.expected, c.detail.expected);
        }
    }
}

// A file of one class read as another: the constants and the bytes only one class uses
// tell them apart, and the model's own lists tell models of one class apart.
TEST(MenuRecordReaderTest, FilesOfAnotherClassOrModelAreForeign) {
    // The clock is valid and the CRCs are correct, so what makes a record foreign here is its
    // content.
    const CapturedClock clock = Clock(2020, 6, 1, 12, 0, 0);
    const auto cases = Distinctive();
    for (const ClassCase& writer : cases) {
        const RecordBlock record = EncodeMenuRecord(writer.editor, writer.settings, clock, 2, 0);
        for (const ClassCase& reader : cases) {
            // A class reading its own file is covered by the round trip test. Of the 30 remaining
            // pairs, the exception below leaves 29.
            if (reader.editor == writer.editor) continue;
            // KF writes KB's layout with Side PIR fixed at Off: a KF file is a KB file.
            if (writer.editor == C::CQuorvelKFMenu && reader.editor == C::CQuorvelKBMenu) continue;
            const MenuReading read = DecodeMenuRecord(reader.editor, reader.model, Bytes(record));
            EXPECT_EQ(read.problem, ReadReason::ForeignValues)
                << static_cast<int>(writer.editor) << " read as "
                << static_cast<int>(reader.editor);
            // A foreign record must also list the bytes that do not fit, not just carry the
            // reason.
            EXPECT_FALSE(read.differences.empty());
        }
    }
    // Model 5's last Video Size is beyond the list of model 1, of the same class.
    const ClassCase generic = cases.front();
    // States what the check below depends on: model 5 has three video sizes and model 1 has two,
    // so the stored index 2 has no entry in model 1's list.
    ASSERT_GT(VideoSizeOptions(5).texts.size(), VideoSizeOptions(1).texts.size());
    const RecordBlock record = EncodeMenuRecord(generic.editor, generic.settings, clock, 2, 0);
    const MenuReading read = DecodeMenuRecord(generic.editor, 1, Bytes(record));
    ASSERT_EQ(read.problem, ReadReason::ForeignValues);
    // Byte 2 holds the video size. It is the first difference because the image size index 2
    // exists in both models' lists.
    EXPECT_EQ(read.differences.front().position, 2u);
}

// Bytes that each fit on their own but that the editor's rules would change together: the
// reading shows them, and names the value, but the file is not one the editor writes.
TEST(MenuRecordReaderTest, ValuesTheEditorsRulesWouldChangeAreNamed) {
    struct Case {
        const char* what;
        C editor;
        int model;
        // Applied to opening settings, so each case spells out only the values that break the
        // rule.
        void (*change)(CameraSettings&);
        RuleBreak expected;
    };
    const Case cases[] = {
        {"interval 0 Min",
         C::CQuorvelCameraMenu,
         1,
         [](CameraSettings& s) { s.intervalValue = 0; },
         {CameraField::IntervalValue, 0, 0, RuleBreakKind::ZeroMinutes}},
        {"interval 0 Min, KF",
         C::CQuorvelKFMenu,
         8,
         [](CameraSettings& s) { s.intervalValue = 0; },
         {CameraField::IntervalValue, 0, 0, RuleBreakKind::ZeroMinutes}},
        {"180 degrees 30 minutes",
         C::CQuorvelKJMenu,
         11,
         [](CameraSettings& s) {
             // 180 is the largest longitude, so it is legal only with zero minutes and seconds.
             // Degrees and minutes would each pass a check of their own range.
             s.longitudeDegrees = 180;
             s.longitudeMinutes = 30;
         },
         {CameraField::LongitudeMinutes, 0, 30, RuleBreakKind::PastMaximumDegrees}},
        {"90 degrees 0 minutes 15 seconds",
         C::CQuorvelKJMenu,
         12,
         [](CameraSettings& s) {
             // The same rule for latitude at 90 degrees. The minutes stay 0, so the seconds are
             // the part that gets named.
             s.latitudeDegrees = 90;
             s.latitudeSeconds = 15;
         },
         {CameraField::LatitudeSeconds, 0, 15, RuleBreakKind::PastMaximumDegrees}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The interval unit opens at 1, which is minutes, so setting just the value to 0 gives the
        // 0 Min case.
        CameraSettings s = InitialSettings(c.model, u"");
        c.change(s);
        // The encoder writes the values as they are given and adds a matching CRC, so the record
        // passes the earlier checks and reaches the rules.
        const RecordBlock record = EncodeMenuRecord(c.editor, s, Clock(2020, 6, 1, 12, 0, 0), 2, 0);
        const MenuReading read = DecodeMenuRecord(c.editor, c.model, Bytes(record));
        EXPECT_EQ(read.problem, ReadReason::RuleBroken);
        EXPECT_EQ(read.ruleBreak, c.expected);
        // No single byte is wrong, so the differences stay empty and ruleBreak alone explains the
        // refusal.
        EXPECT_TRUE(read.differences.empty());
        // The value from the file is kept in the reading and not corrected, so it can be shown to
        // the user.
        EXPECT_EQ(*IntField(read.settings, c.expected.field), c.expected.value);
    }
}

// A byte the class cannot hold keeps marking the file foreign by its byte, and its value is
// named as well.
TEST(MenuRecordReaderTest, AValueOutsideItsRangeIsNamedWithItsByte) {
    CameraSettings s = InitialSettings(1, u"");
    // The encoder does not check ranges, so 30 reaches the record and gets a valid CRC.
    s.timer1StartHour = 30;
    const RecordBlock record =
        EncodeMenuRecord(C::CQuorvelCameraMenu, s, Clock(2020, 6, 1, 12, 0, 0), 2, 0);
    const MenuReading read = DecodeMenuRecord(C::CQuorvelCameraMenu, 1, Bytes(record));
    EXPECT_EQ(read.problem, ReadReason::ForeignValues);
    // Asserted before front() is used, and it also shows that one bad value marks one byte only.
    ASSERT_EQ(read.differences.size(), 1u);
    EXPECT_EQ(read.differences.front().position, 20u);
    // ForeignValues stays the main reason and the rule break is reported beside it, so the setting
    // is known by name as well as by its byte 20.
    EXPECT_EQ(read.ruleBreak,
              (RuleBreak{CameraField::Timer1StartHour, 0, 30, RuleBreakKind::OutsideRange}));
    EXPECT_EQ(read.settings.timer1StartHour, 0);  // left out, as before
}

TEST(MenuRecordReaderTest, NamesTheSettingsTheRecordDoesNotCarry) {
    const MenuReading read =
        DecodeMenuRecord(C::CQuorvelKBMenu, 7,
                         Bytes(EncodeMenuRecord(C::CQuorvelKBMenu, InitialSettings(7, u""),
                                                Clock(2014, 1, 1, 0, 0, 0), 2, 0)));
    ASSERT_TRUE(read);
    // KB shows Date Format and PIR DIR REC but its record has no byte for them.
    EXPECT_EQ(read.unstoredFields,
              (std::vector<CameraField>{CameraField::DateFormat, CameraField::PirDirRec}));
}

}  // namespace
}  // namespace quorvel
