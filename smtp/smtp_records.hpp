#pragma once
// The eleven plain records of smtp.dat: the settings record and ten text records.

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"
#include "common/reading.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

// Settings record bytes.
inline constexpr std::size_t kSmtpOperatorByte = 1;
inline constexpr std::size_t kSmtpCountryByte = 2;  // kManualCountryByte in Manual mode
inline constexpr std::size_t kSmtpTensByte = 3;
inline constexpr std::size_t kSmtpUnitsByte = 4;
inline constexpr std::size_t kSmtpLanguageByte = 5;
// Bytes 6 to 8 are where the two classes differ. KB: the SMTP status, the SMS remote hour
// and 1. KA: 1, 1 and the SMS remote hour.
inline constexpr std::size_t kSmtpStatusByte = 6;
inline constexpr std::size_t kSmtpKbRemoteHourByte = 7;
inline constexpr std::size_t kSmtpKaRemoteHourByte = 8;
inline constexpr std::size_t kSmtpAutoFlagByte = 55;

// The record of each text.
inline constexpr std::size_t kSmtpApnRecord = 1;
inline constexpr std::size_t kSmtpGprsAccountRecord = 2;
inline constexpr std::size_t kSmtpGprsPasswordRecord = 3;
inline constexpr std::size_t kSmtpServerRecord = 4;
inline constexpr std::size_t kSmtpPortRecord = 5;
inline constexpr std::size_t kSmtpSenderEmailRecord = 6;
inline constexpr std::size_t kSmtpSenderPasswordRecord = 7;
inline constexpr std::size_t kSmtpPhoneRecord = 8;
inline constexpr std::size_t kSmtpSenderUserRecord = 9;
inline constexpr std::size_t kSmtpRecipientRecord = 10;

// A typed text the file's code page cannot hold, named by the label of its field.
struct UnstorableField {
    Label field;
    char16_t character;
};

// The records exactly as the settings give them, or the text that keeps them from being
// written; the carrier preset, if any, must have been applied before.
Outcome<PlainRecords, UnstorableField> BuildSmtpRecords(const SmtpSettings& settings,
                                                        SmtpEditorClass editorClass,
                                                        std::uint8_t languageByte);

struct DecodedSmtpRecords {
    SmtpSettings settings;  // outputFolder empty: a file does not know where it lies
    std::uint8_t languageByte = 0;
    std::u16string senderUserPart;  // record 9
};

// The reverse of BuildSmtpRecords, for reading a file back. NoLineEnd when a record lacks its
// line end, ForeignValues when the Auto flag is neither 0 nor 1. Values are taken as stored,
// unchecked.
Reading<DecodedSmtpRecords> DecodeSmtpRecords(const PlainRecords& records,
                                              SmtpEditorClass editorClass);

}  // namespace quorvel
