/*
 * Converts between MmsSettings and the plain records of setup.dat, in both directions. Record 0
 * holds the choices as single bytes at fixed offsets, and records 1 to 10 hold one text each in
 * the order of kTextFields. Building checks the choices first and then refuses a text that cannot
 * be stored. Decoding checks only what it needs to turn bytes into settings; the file reader finds
 * the remaining differences by building the records again, so a change to one direction needs its
 * counterpart in the other.
 */
#include "mms/mms_records.hpp"

#include <array>
#include <string_view>

#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"
#include "mms/mms_send_rules.hpp"

namespace quorvel {

namespace {

// Settings record, plain form.
constexpr std::size_t kSendCodeByte = 0;
constexpr std::size_t kSendPositionByte = 1;  // position + 1
constexpr std::size_t kConnectionByte = 2;
// The pictures per day are split into two decimal digits, one per byte: 25 is stored as 2 and 5.
constexpr std::size_t kPicturesTensByte = 3;
constexpr std::size_t kPicturesUnitsByte = 4;
constexpr std::size_t kLanguageByte = 5;
constexpr std::size_t kTvModeByte = 6;
constexpr std::size_t kPhoneFormatByte = 7;
constexpr std::size_t kCountryByte = 8;
constexpr std::size_t kOperatorByte = 9;
constexpr std::size_t kRemoteHourByte = 10;
constexpr std::size_t kAutoModeByte = 55;

// The bytes of the settings record a generation only fills within these bounds.
struct StoredRange {
    std::size_t byte;
    std::uint8_t low;
    std::uint8_t high;
};
// The position starts at 1 because it is stored one higher; a 0 would decode to position -1.
// Country and operator are absent since their valid values depend on the mode: DecodeMmsRecords
// checks the Manual country byte, and the carrier lookup judges the Auto ones.
constexpr StoredRange kStoredRanges[] = {
    {kSendPositionByte, 1, 255}, {kConnectionByte, 0, 1},  {kPicturesTensByte, 0, 9},
    {kPicturesUnitsByte, 0, 9},  {kPhoneFormatByte, 0, 1}, {kRemoteHourByte, 0, 25},
    {kAutoModeByte, 0, 1},
};

// Carries the offset, the value found and the expected values as texts for the message, such as
// "settings record byte 7", "4" and "0..1".
ReadFailure ForeignByte(std::size_t byte, std::uint8_t found, std::string expected) {
    return {ReadReason::ForeignValues,
            {"settings record byte " + std::to_string(byte), std::to_string(found),
             std::move(expected)}};
}

// Ties a text to its member and to the label used in messages. The same row serves building and
// decoding, so a text cannot be written from one member and read into another. The row's place
// sets the record number, and MmsFieldLabel indexes the table by enum value, so the rows have to
// follow both the file layout and the order of MmsTextField.
struct TextFieldRow {
    MmsTextField field;
    std::u16string MmsSettings::*text;
    Label label;
};

// Record 1 + row index.
constexpr std::array<TextFieldRow, 10> kTextFields = {{
    {MmsTextField::Url, &MmsSettings::url, Label::Url},
    {MmsTextField::Apn, &MmsSettings::apn, Label::Apn},
    {MmsTextField::Gateway, &MmsSettings::gateway, Label::Gateway},
    {MmsTextField::Port, &MmsSettings::port, Label::PortMms},
    {MmsTextField::Phone1, &MmsSettings::phone1, Label::PhoneNo},
    {MmsTextField::Email, &MmsSettings::email, Label::Email},
    {MmsTextField::Account, &MmsSettings::account, Label::Account},
    {MmsTextField::Password, &MmsSettings::password, Label::PasswordAccount},
    {MmsTextField::Phone2, &MmsSettings::phone2, Label::PhoneOrEmail},
    {MmsTextField::Phone3, &MmsSettings::phone3, Label::PhoneOrEmail},
}};

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

bool HasValidChoices(const MmsSettings& s, MmsVariant variant, int model) {
    // BuildMmsRecords dereferences this same lookup without a test of its own and relies on this
    // line.
    if (!MmsSendCode(variant, model, s.sendPosition)) return false;
    if (!InRange(s.picturesPerDay, 0, kPicturesPerDayMax)) return false;
    if (!InRange(s.smsRemoteHour, 0, kSmsRemoteHourOff)) return false;
    if (s.mode == MessagingMode::Manual) return true;
    // The slot is tested first, so the operators are never counted for a country outside the list.
    // Manual mode has returned before this, as its record stores neither choice.
    return InRange(s.countrySlot, 0, kMmsCountryCount - 1) &&
           InRange(s.operatorIndex, 0, MmsOperatorCount(s.countrySlot) - 1);
}

// Expects settings that passed HasValidChoices, since the casts to a byte would silently cut a
// larger value.
RecordBlock SettingsRecord(const MmsSettings& s, std::uint8_t sendCode, std::uint8_t languageByte,
                           std::uint8_t tvModeByte) {
    const bool automatic = s.mode == MessagingMode::Auto;
    RecordBlock record = BlankRecord();
    record[kSendCodeByte] = sendCode;
    // The first entry of the list, position 0, is stored as 1.
    record[kSendPositionByte] = static_cast<std::uint8_t>(s.sendPosition + 1);
    // CSD is offered in Manual mode only.
    record[kConnectionByte] = automatic ? 0 : static_cast<std::uint8_t>(s.connectionType);
    record[kPicturesTensByte] = static_cast<std::uint8_t>(s.picturesPerDay / 10);
    record[kPicturesUnitsByte] = static_cast<std::uint8_t>(s.picturesPerDay % 10);
    record[kLanguageByte] = languageByte;
    record[kTvModeByte] = tvModeByte;
    record[kPhoneFormatByte] = static_cast<std::uint8_t>(s.phoneFormat);
    // Manual mode writes a marker in place of a slot, and decoding insists on it. The operator
    // byte is then 0, whatever operatorIndex still holds.
    record[kCountryByte] =
        automatic ? static_cast<std::uint8_t>(s.countrySlot) : kManualCountryByte;
    record[kOperatorByte] = automatic ? static_cast<std::uint8_t>(s.operatorIndex) : 0;
    record[kRemoteHourByte] = static_cast<std::uint8_t>(s.smsRemoteHour);
    record[kAutoModeByte] = automatic ? 1 : 0;
    return record;
}

// Passes a length of kTextCapacity bytes, so the decoder does not depend on a terminating zero to
// stay inside the text area.
std::u16string TextOf(const RecordBlock& record) {
    const auto* first = reinterpret_cast<const char*>(record.data());
    return DecodeNarrow(std::string_view(first, kTextCapacity));
}

}  // namespace

Label MmsFieldLabel(MmsTextField field) {
    return kTextFields[static_cast<std::size_t>(field)].label;
}

Outcome<PlainRecords, MmsRecordsRefusal> BuildMmsRecords(const MmsSettings& settings,
                                                         MmsVariant variant, int model,
                                                         std::uint8_t languageByte,
                                                         std::uint8_t tvModeByte) {
    // The settings have to be checked before the send code is fetched and before the numbers are
    // narrowed to bytes.
    if (!HasValidChoices(settings, variant, model)) return Failed{MmsRecordsRefusal{}};
    const std::uint8_t sendCode = *MmsSendCode(variant, model, settings.sendPosition);
    PlainRecords records{};
    records[0] = SettingsRecord(settings, sendCode, languageByte, tvModeByte);
    for (std::size_t i = 0; i < kTextFields.size(); ++i) {
        TextRecord text = MakeTextRecord(settings.*kTextFields[i].text);
        // Only a character that cannot be stored stops the build, and the refusal names the field
        // and the character. After another narrowing failure the record is used as MakeTextRecord
        // left it.
        if (!text.narrow && text.narrow.failure().reason == NarrowRefusal::Reason::Unstorable) {
            return Failed{MmsRecordsRefusal{MmsRecordsRefusal::Reason::Unstorable,
                                            kTextFields[i].field,
                                            text.narrow.failure().failedCharacter}};
        }
        // Record 0 is taken by the settings, so the url in row 0 goes to record 1 and phone3 in
        // row 9 to record 10.
        records[i + 1] = text.record;
    }
    return records;
}

// Looks at this one byte without checking its range: a value other than that of International
// counts as not international. The range check is left to DecodeMmsRecords.
bool StoresInternationalFormat(const RecordBlock& settingsRecord) {
    return settingsRecord[kPhoneFormatByte] ==
           static_cast<std::uint8_t>(PhoneFormat::International);
}

// Fails at the first byte outside its bounds. The send code, language and TV bytes are copied
// unchecked, for the caller to judge or pass on.
Reading<DecodedMmsRecords> DecodeMmsRecords(const PlainRecords& records) {
    const RecordBlock& r = records[0];
    // This has to come before the enum casts and the digit arithmetic below, which take the bytes
    // as they are.
    for (const StoredRange& range : kStoredRanges) {
        const std::uint8_t found = r[range.byte];
        if (found < range.low || found > range.high) {
            return ForeignByte(range.byte, found,
                               std::to_string(range.low) + ".." + std::to_string(range.high));
        }
    }
    const bool automatic = r[kAutoModeByte] == 1;
    // Without this test a Manual record with a real country slot would lose that slot unnoticed,
    // because the settings get slot 0 in Manual mode.
    if (!automatic && r[kCountryByte] != kManualCountryByte) {
        return ForeignByte(kCountryByte, r[kCountryByte], std::to_string(kManualCountryByte));
    }
    DecodedMmsRecords decoded;
    MmsSettings& s = decoded.settings;
    decoded.sendCode = r[kSendCodeByte];
    decoded.languageByte = r[kLanguageByte];
    decoded.tvModeByte = r[kTvModeByte];
    s.mode = automatic ? MessagingMode::Auto : MessagingMode::Manual;
    s.sendPosition = r[kSendPositionByte] - 1;
    s.connectionType = static_cast<ConnectionType>(r[kConnectionByte]);
    // The reverse of the split into digits: 2 and 5 give 25. Both bytes are at most 9 here, so the
    // result is between 0 and 99.
    s.picturesPerDay = r[kPicturesTensByte] * 10 + r[kPicturesUnitsByte];
    s.phoneFormat = static_cast<PhoneFormat>(r[kPhoneFormatByte]);
    // The Manual marker is not a slot, so it is replaced by 0 and not handed on to code that would
    // use it as an index.
    s.countrySlot = automatic ? r[kCountryByte] : 0;
    s.operatorIndex = automatic ? r[kOperatorByte] : 0;
    s.smsRemoteHour = r[kRemoteHourByte];
    for (std::size_t i = 0; i < kTextFields.size(); ++i) {
        // In Auto mode this also reads the preset texts stored in the file. They stay in the
        // settings until the caller drops the unused fields.
        s.*kTextFields[i].text = TextOf(records[i + 1]);
    }
    return decoded;
}

}  // namespace quorvel
