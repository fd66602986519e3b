/*
 * Pins the 60-byte record that EncodeMenuRecord builds from a camera's settings, a clock, a
 * language number and a TV mode number. Two tests compare whole records byte for byte, and the
 * others change chosen settings and look at the bytes they should reach. Small helpers supply the
 * clocks, the marker settings and a recomputed CRC to hold against the stored one. Bytes 0 to 55
 * carry the data, 56 and 57 the CRC, and 58 and 59 the closing 0D 0A.
 */
#include "camera/menu_record.hpp"

#include <gtest/gtest.h>

#include "camera/camera_options.hpp"
#include "common/crc16.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using testing::FromHex;
using testing::ToHex;

std::vector<std::uint8_t> Bytes(const RecordBlock& record) {
    // The braces pick the vector's iterator-range constructor, since an iterator does not convert
    // to a byte. The result is a copy, so it stays valid after the record is gone.
    return {record.begin(), record.end()};
}

std::uint16_t CrcOfChecked(const RecordBlock& record) {
    // Only bytes 0 to 49 are summed. Bytes 50 to 55 lie before the stored CRC but outside it, so a
    // change there leaves the CRC as it was.
    return Crc16(std::span<const std::uint8_t>(record.data(), 50));
}

CapturedClock May7th2014() {
    CapturedClock clock;
    clock.year = 2014;
    clock.month = 5;
    clock.day = 7;
    clock.hour = 10;
    clock.minute = 20;
    clock.second = 30;
    return clock;
}

// The expected bytes can be worked out by hand: byte 4 is 10 seconds less 1, byte 14 is 2014 less
// 2010, bytes 15 to 19 are 5, 7, 10, 20 and 30 in hex, and byte 29 is the language 3. Raw CRC
// bytes are written out too, so their order in the record is fixed here and not just their value.
TEST(MenuRecordTest, WorkedExampleGenericModel1) {
    const RecordBlock record =
        EncodeMenuRecord(C::CQuorvelCameraMenu, InitialSettings(1, u"9947"), May7th2014(), 3, 0);
    EXPECT_EQ(ToHex(Bytes(record)),
              "00 00 00 00 09 00 01 00 00 01 01 00 00 00 04 05 07 0A 14 1E "     // 0..19
              "00 00 00 00 00 00 00 00 00 03 "                                   // 20..29
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "  // 30..50
              "01 00 00 00 00 "                                                  // 51..55
              "9B B8 0D 0A");
}

TEST(MenuRecordTest, FixedFactoryRecord) {
    std::string expected = "FF FF FF FF";
    // Four FF bytes and 52 zeros fill bytes 0 to 55, which leaves 56 to 59 for the CRC and the
    // line end.
    for (int i = 0; i < 52; ++i) expected += " 00";
    expected += " 90 88 0D 0A";
    EXPECT_EQ(ToHex(Bytes(FixedFactoryRecord())), expected);
}

// Every field holds its own value, so a byte taken from the wrong field shows.
CameraSettings Distinctive() {
    CameraSettings s;
    s.cameraMode = 0x41;
    s.imageSize = 0x42;
    s.videoSize = 0x43;
    s.pictureNumber = 0x44;
    s.videoLengthSeconds = 0x46;  // stored minus 1
    s.timeStamp = 0x47;
    // With unit 1 the interval byte equals the value, so 0x48 shows up as 48. Unit 0 would set the
    // top bit and store C8.
    s.intervalUnit = 1;
    s.intervalValue = 0x48;
    s.senseLevel = 0x49;
    s.timer1Switch = 0x4A;
    s.sidePir = 0x4B;
    s.timeLapseSwitch = 0x4C;
    s.timeLapseHours = 0x4D;
    s.timeLapseMinutes = 0x4E;
    s.timeLapseSeconds = 0x4F;
    s.timer1StartHour = 0x56;
    s.timer1StartMinute = 0x57;
    s.timer1StopHour = 0x58;
    s.timer1StopMinute = 0x59;
    s.serialSwitch = 0x5A;
    s.serialCharacters = {0x5B, 0x5C, 0x5D, 0x5E};
    s.timer2Switch = 0x61;
    s.timer2StartHour = 0x62;
    s.timer2StartMinute = 0x63;
    s.timer2StopHour = 0x64;
    s.timer2StopMinute = 0x65;
    s.beepSound = 0x66;
    s.sdCycle = 0x67;
    s.pirDirRec = 0x68;  // never stored
    s.recycle = 0x69;
    s.longitudeDirection = 0x6A;
    s.longitudeDegrees = 0x6B;
    s.longitudeMinutes = 0x6C;
    s.longitudeSeconds = 0x6D;
    s.latitudeDirection = 0x6E;
    s.latitudeDegrees = 0x6F;
    s.latitudeMinutes = 0x70;
    s.latitudeSeconds = 0x71;
    s.wirelessSwitch = 0x72;
    s.dateFormat = 0x73;
    // Stored as digit values, not as character codes: the KL class is expected to hold 03 05 07 09
    // in bytes 36 to 39.
    s.wirelessPassword = u"3579";
    return s;
}

CapturedClock DistinctiveClock() {
    CapturedClock clock;
    // The year cannot be a free marker like the other fields, because it is clamped to 2010..2031
    // before 2010 is taken off: 2031 gives 21, which is 0x15. Month 0x51 and the rest are
    // impossible dates and times, yet the encoder is expected to pass them through unchanged.
    clock.year = 2031;  // 0x15
    clock.month = 0x51;
    clock.day = 0x52;
    clock.hour = 0x53;
    clock.minute = 0x54;
    clock.second = 0x55;
    return clock;
}

// Bytes 0 to 8 and 10 to 30 are the same for all six classes; byte 9 and the tail from byte 31
// depend on the class. A new field in the encoder has to be entered here for each class that
// stores it.
TEST(MenuRecordTest, LayoutOfEveryClass) {
    // Bytes 0..8, then byte 9 per class, then 10..30 (language 0x5F, TV mode 0x60).
    const std::string head = "41 42 43 44 45 47 48 49 4A";
    const std::string middle = "4C 4D 4E 4F 15 51 52 53 54 55 56 57 58 59 5A 5B 5C 5D 5E 5F 60";
    struct Case {
        C editor;
        // "4B" means that the class copies the side PIR setting, while "01" and "00" are constants
        // that ignore it.
        const char* byte9;
        const char* tail;  // bytes 31..55
    };
    // To find a field in a tail, count from 31. In the KJ tail 69 is the sixth entry, so recycle
    // sits in byte 36, and the coordinates 6A to 71 fill bytes 40 to 47. KB and KF put beep and SD
    // cycle first, which moves the second timer from 31 to 33.
    const Case cases[] = {
        {C::CQuorvelCameraMenu, "4B",
         "61 62 63 64 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 4B 00 00 00 00"},
        {C::CQuorvelKBMenu, "4B",
         "66 67 61 62 63 64 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {C::CQuorvelKDMenu, "01",
         "61 62 63 64 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {C::CQuorvelKFMenu, "00",
         "66 67 61 62 63 64 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {C::CQuorvelKJMenu, "4B",
         "61 62 63 64 65 69 00 00 00 6A 6B 6C 6D 6E 6F 70 71 00 00 00 4B 00 00 00 00"},
        {C::CQuorvelKLMenu, "00",
         "61 62 63 64 65 03 05 07 09 72 00 00 00 00 00 00 00 73 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.editor));
        const RecordBlock record =
            EncodeMenuRecord(c.editor, Distinctive(), DistinctiveClock(), 0x5F, 0x60);
        // Kept in a variable because the range below takes two iterators, and both must come from
        // the same vector.
        const std::vector<std::uint8_t> bytes = Bytes(record);
        EXPECT_EQ(ToHex({bytes.begin(), bytes.begin() + 56}),
                  head + " " + c.byte9 + " " + middle + " " + c.tail);
        // Compares values only, so a wrong byte order shared by the encoder and the reader would
        // pass here; the fixed records above catch that.
        EXPECT_EQ(StoredRecordCrc(record), CrcOfChecked(record));
        EXPECT_EQ(record[58], 0x0D);
        EXPECT_EQ(record[59], 0x0A);
    }
}

// Each row checks three encodings at once. Seconds set the top bit of the interval byte, so 30 s
// is 0x80 + 30 = 0x9E, while 30 minutes stays 30. Video length is stored less 1, so 1..60 becomes
// 0..59. Years beyond either end are clamped first: 2050 gives 21 and 2005 gives 0.
TEST(MenuRecordTest, IntervalVideoLengthAndYearEncodings) {
    struct Case {
        const char* name;
        int unit;
        int value;
        int videoLength;
        int year;
        std::uint8_t intervalByte;
        std::uint8_t videoByte;
        std::uint8_t yearByte;
    };
    const Case cases[] = {
        {"30 s", 0, 30, 10, 2014, 0x9E, 9, 4},   {"0 s", 0, 0, 10, 2014, 0x80, 9, 4},
        {"60 s", 0, 60, 10, 2014, 0xBC, 9, 4},   {"30 min", 1, 30, 10, 2014, 30, 9, 4},
        {"video 1", 1, 1, 1, 2014, 1, 0, 4},     {"video 60", 1, 1, 60, 2014, 1, 59, 4},
        {"year 2010", 1, 1, 10, 2010, 1, 9, 0},  {"year 2031", 1, 1, 10, 2031, 1, 9, 21},
        {"year 2050", 1, 1, 10, 2050, 1, 9, 21}, {"year 2005", 1, 1, 10, 2005, 1, 9, 0},
    };
    for (const Case& c : cases) {
        CameraSettings s = InitialSettings(1, u"9947");
        s.intervalUnit = c.unit;
        s.intervalValue = c.value;
        s.videoLengthSeconds = c.videoLength;
        CapturedClock clock = May7th2014();
        clock.year = c.year;
        const RecordBlock record = EncodeMenuRecord(C::CQuorvelCameraMenu, s, clock, 2, 0);
        EXPECT_EQ(record[6], c.intervalByte) << c.name;
        EXPECT_EQ(record[4], c.videoByte) << c.name;
        EXPECT_EQ(record[14], c.yearByte) << c.name;
    }
}

TEST(MenuRecordTest, SidePirByteNineIsFixedOutsideGenericKBAndKJ) {
    // Both settings are tried so that a constant can be told from a copy: KD must give 1 and KF
    // and KL must give 0 each time, while KB follows the setting. The generic and KJ classes are
    // covered by the layout test.
    for (int sidePir : {0, 1}) {
        CameraSettings s = InitialSettings(6, u"9947");
        s.sidePir = sidePir;
        EXPECT_EQ(EncodeMenuRecord(C::CQuorvelKDMenu, s, May7th2014(), 2, 0)[9], 1);
        EXPECT_EQ(EncodeMenuRecord(C::CQuorvelKFMenu, s, May7th2014(), 2, 0)[9], 0);
        EXPECT_EQ(EncodeMenuRecord(C::CQuorvelKLMenu, s, May7th2014(), 2, 0)[9], 0);
        EXPECT_EQ(EncodeMenuRecord(C::CQuorvelKBMenu, s, May7th2014(), 2, 0)[9], sidePir);
    }
}

// The generic class writes the side PIR setting twice, at byte 9 inside the summed 50 bytes and at
// byte 51 beyond them. The two records therefore differ in both places, but only byte 9 accounts
// for the different CRC.
TEST(MenuRecordTest, SecondSidePirByteLiesOutsideTheCrc) {
    CameraSettings on = InitialSettings(1, u"9947");
    CameraSettings off = on;
    off.sidePir = 0;
    const RecordBlock withOn = EncodeMenuRecord(C::CQuorvelCameraMenu, on, May7th2014(), 3, 0);
    const RecordBlock withOff = EncodeMenuRecord(C::CQuorvelCameraMenu, off, May7th2014(), 3, 0);
    EXPECT_EQ(withOn[9], 1);
    EXPECT_EQ(withOn[51], 1);
    EXPECT_EQ(withOff[9], 0);
    EXPECT_EQ(withOff[51], 0);
    EXPECT_NE(StoredRecordCrc(withOn), StoredRecordCrc(withOff));

    // Changing byte 9 alone reproduces the other CRC: byte 51 plays no part in it.
    RecordBlock onlyByte9 = withOff;
    onlyByte9[9] = 1;
    EXPECT_EQ(CrcOfChecked(onlyByte9), StoredRecordCrc(withOn));
}

// With the switch off the digits are still written, and the password "12" is filled up with zeros
// to four digits. The fifth byte compared, byte 40, is the switch itself.
TEST(MenuRecordTest, KLStoresPasswordDigitsWhateverTheSwitch) {
    CameraSettings s = InitialSettings(14, u"9947");
    s.wirelessSwitch = 0;
    s.wirelessPassword = u"12";
    const RecordBlock record = EncodeMenuRecord(C::CQuorvelKLMenu, s, May7th2014(), 2, 0);
    EXPECT_EQ(ToHex({record.begin() + 36, record.begin() + 41}), "01 02 00 00 00");
}

TEST(MenuRecordTest, LanguageAndTvModeBytes) {
    const RecordBlock record =
        EncodeMenuRecord(C::CQuorvelKDMenu, InitialSettings(6, u"9947"), May7th2014(), 1, 0x34);
    EXPECT_EQ(record[29], 1);
    EXPECT_EQ(record[30], 0x34);
}

}  // namespace
}  // namespace quorvel
