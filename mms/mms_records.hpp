#pragma once
// The eleven plain records of setup.dat: the settings record, then one text record per text
// in a fixed order. Scrambling and the check record belong to the container.

#include <cstdint>
#include <optional>

#include "common/labels.hpp"
#include "common/reading.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "mms/mms_settings.hpp"

namespace quorvel {

// The texts in the order of records 1..10.
enum class MmsTextField {
    Url,
    Apn,
    Gateway,
    Port,
    Phone1,
    Email,
    Account,
    Password,
    Phone2,
    Phone3
};

// The label that names the field in the editor (and in the message about an unstorable text).
Label MmsFieldLabel(MmsTextField field);

// Why no records may be written for the settings.
struct MmsRecordsRefusal {
    enum class Reason {
        Unstorable,  // a text holds a character the code page cannot store
        OutOfRange,  // a choice or number outside its list or range, which no editor produces
    };
    Reason reason = Reason::OutOfRange;
    MmsTextField field = MmsTextField::Url;  // the refused text when Unstorable
    char16_t character = 0;                  // its first character the code page cannot hold
};

// The records of the settings as the file stores them (after the preset step).
Outcome<PlainRecords, MmsRecordsRefusal> BuildMmsRecords(const MmsSettings& settings,
                                                         MmsVariant variant, int model,
                                                         std::uint8_t languageByte,
                                                         std::uint8_t tvModeByte);

struct DecodedMmsRecords {
    MmsSettings settings;  // the output folder is not in the file and keeps its default
    std::uint8_t sendCode = 0;
    std::uint8_t languageByte = 0;
    std::uint8_t tvModeByte = 0;
};

// Whether the plain settings record stores the International phone-number format, which
// decides the check value's addend. Read on its own, before the record is decoded.
bool StoresInternationalFormat(const RecordBlock& settingsRecord);

// Back from plain records to settings, for the tests and the file inspector. ForeignValues
// when the settings record holds a value no generation writes.
Reading<DecodedMmsRecords> DecodeMmsRecords(const PlainRecords& records);

}  // namespace quorvel
