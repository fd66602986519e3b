/*
 * Converts SMTP settings to the plain records of smtp.dat and back. Record 0 holds the numeric
 * settings as single bytes, and the texts follow in records of their own, placed by kTextRows in
 * both directions. The editor class decides what bytes 6 to 8 mean, so both directions must be
 * given the same class. Decoding checks only the line ends and the Auto flag; judging the values
 * is left to the caller.
 */
#include "smtp/smtp_records.hpp"

#include <algorithm>
#include <string_view>

#include "common/record.hpp"

namespace quorvel {
namespace {

// Ties a text field to its record and to the label that names it in a refusal. Building and
// decoding both walk this table, so a changed row takes effect in both.
struct TextRow {
    std::size_t record;
    std::u16string SmtpSettings::*field;
    Label label;
};

// Record 9 is not here: it is cut from the narrow form of record 6.
constexpr TextRow kTextRows[] = {
    {kSmtpApnRecord, &SmtpSettings::apn, Label::Apn},
    {kSmtpGprsAccountRecord, &SmtpSettings::gprsAccount, Label::Account},
    {kSmtpGprsPasswordRecord, &SmtpSettings::gprsPassword, Label::PasswordAccount},
    {kSmtpServerRecord, &SmtpSettings::smtpServer, Label::SmtpServer},
    {kSmtpPortRecord, &SmtpSettings::smtpPort, Label::PortSmtp},
    {kSmtpSenderEmailRecord, &SmtpSettings::senderEmail, Label::SenderEmail},
    {kSmtpSenderPasswordRecord, &SmtpSettings::senderPassword, Label::PasswordSender},
    {kSmtpPhoneRecord, &SmtpSettings::phoneNumber, Label::PhoneNo},
    {kSmtpRecipientRecord, &SmtpSettings::recipientEmail, Label::Email01},
};

// The bytes where the two classes differ, in record order.
struct ClassBytes {
    std::uint8_t status;
    std::uint8_t kbRemoteHour;
    std::uint8_t kaRemoteHour;
};

// The bytes a class does not use are written as 1. With status 2 and remote hour 8, KB gives 2, 8,
// 1 and KA gives 1, 1, 8.
ClassBytes ClassBytesOf(const SmtpSettings& s, SmtpEditorClass editorClass) {
    const auto remote = static_cast<std::uint8_t>(s.smsRemoteHour);
    if (editorClass == SmtpEditorClass::CQuorvelKBSmtp) {
        return {static_cast<std::uint8_t>(s.smtpStatus), remote, 1};
    }
    return {1, 1, remote};
}

RecordBlock SettingsRecord(const SmtpSettings& s, SmtpEditorClass editorClass,
                           std::uint8_t languageByte) {
    // Bytes not assigned below keep their blank contents.
    RecordBlock record = BlankRecord();
    const bool autoMode = s.mode == MessagingMode::Auto;
    record[kSmtpOperatorByte] = static_cast<std::uint8_t>(s.operatorIndex);
    record[kSmtpCountryByte] =
        autoMode ? static_cast<std::uint8_t>(s.countrySlot) : kManualCountryByte;
    // The limit is stored as two numbers, not as characters: 37 becomes 3 and 7. A limit within
    // 0..99 keeps the tens to one digit.
    record[kSmtpTensByte] = static_cast<std::uint8_t>(s.picturesPerDay / 10);
    record[kSmtpUnitsByte] = static_cast<std::uint8_t>(s.picturesPerDay % 10);
    record[kSmtpLanguageByte] = languageByte;
    const ClassBytes bytes = ClassBytesOf(s, editorClass);
    record[kSmtpStatusByte] = bytes.status;
    record[kSmtpKbRemoteHourByte] = bytes.kbRemoteHour;
    record[kSmtpKaRemoteHourByte] = bytes.kaRemoteHour;
    record[kSmtpAutoFlagByte] = autoMode ? 1 : 0;
    return record;
}

// The narrow bytes of the address before its first at sign (all of them without one).
RecordBlock SenderUserRecord(const RecordBlock& senderRecord) {
    const auto textEnd = senderRecord.begin() + kTextCapacity;
    const auto end = std::find_if(senderRecord.begin(), textEnd,
                                  [](std::uint8_t b) { return b == '@' || b == 0; });
    RecordBlock record = BlankRecord();
    std::copy(senderRecord.begin(), end, record.begin());
    record[kTextLengthByte] = static_cast<std::uint8_t>(end - senderRecord.begin());
    return record;
}

// Hands over the whole text area; the record's length byte is not consulted.
std::u16string TextOf(const RecordBlock& record) {
    return DecodeNarrow(
        std::string_view(reinterpret_cast<const char*>(record.data()), kTextCapacity));
}

}  // namespace

Outcome<PlainRecords, UnstorableField> BuildSmtpRecords(const SmtpSettings& settings,
                                                        SmtpEditorClass editorClass,
                                                        std::uint8_t languageByte) {
    PlainRecords records{};
    records[0] = SettingsRecord(settings, editorClass, languageByte);
    for (const TextRow& row : kTextRows) {
        const std::u16string& text = settings.*row.field;
        TextRecord textRecord = MakeTextRecord(text);
        const NarrowText& narrow = textRecord.narrow;
        // Only a character that cannot be stored stops the build, and the first such text in table
        // order is the one reported.
        if (!narrow && narrow.failure().reason == NarrowRefusal::Reason::Unstorable) {
            return Failed{UnstorableField{row.label, narrow.failure().failedCharacter}};
        }
        records[row.record] = textRecord.record;
    }
    // Must follow the loop, since it reads the finished sender record.
    records[kSmtpSenderUserRecord] = SenderUserRecord(records[kSmtpSenderEmailRecord]);
    return records;
}

Reading<DecodedSmtpRecords> DecodeSmtpRecords(const PlainRecords& records,
                                              SmtpEditorClass editorClass) {
    const auto unended = std::find_if_not(records.begin(), records.end(), HasLineEnd);
    if (unended != records.end()) {
        return ReadFailure{ReadReason::NoLineEnd,
                           {"record " + std::to_string(unended - records.begin()), "", "0D 0A"}};
    }
    const RecordBlock& head = records[0];
    // The flag decides how the country byte is read, so a value such as 2 is refused before any
    // setting is taken from the record.
    if (head[kSmtpAutoFlagByte] > 1) {
        return ReadFailure{ReadReason::ForeignValues,
                           {"settings record byte " + std::to_string(kSmtpAutoFlagByte),
                            std::to_string(head[kSmtpAutoFlagByte]), "0..1"}};
    }

    DecodedSmtpRecords decoded;
    SmtpSettings& s = decoded.settings;
    s.outputFolder.clear();
    s.mode = head[kSmtpAutoFlagByte] == 1 ? MessagingMode::Auto : MessagingMode::Manual;
    s.operatorIndex = head[kSmtpOperatorByte];
    // In Manual mode the byte holds a fixed marker and not a list position, so the slot becomes 0.
    s.countrySlot = s.mode == MessagingMode::Auto ? head[kSmtpCountryByte] : 0;
    // The two bytes are not checked to be digits: 1 and 15 give 25, which BuildSmtpRecords would
    // write as 2 and 5. That is how the rebuild in the file reader notices them.
    s.picturesPerDay = head[kSmtpTensByte] * 10 + head[kSmtpUnitsByte];
    decoded.languageByte = head[kSmtpLanguageByte];
    if (editorClass == SmtpEditorClass::CQuorvelKBSmtp) {
        s.smtpStatus = head[kSmtpStatusByte];
        s.smsRemoteHour = head[kSmtpKbRemoteHourByte];
    } else {
        // KA has no status to read, so smtpStatus keeps its default.
        s.smsRemoteHour = head[kSmtpKaRemoteHourByte];
    }
    for (const TextRow& row : kTextRows) s.*row.field = TextOf(records[row.record]);
    decoded.senderUserPart = TextOf(records[kSmtpSenderUserRecord]);
    return decoded;
}

}  // namespace quorvel
