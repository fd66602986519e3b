#pragma once
// Reading setup.dat or smtp.dat back for one model, both kinds by the same steps in the same
// order: the container, then the check value (any damage changes it), then the settings
// record, then whether the model's editor writes exactly these records from values it lets a
// user make. Only the last steps depend on the model.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/messages.hpp"
#include "messaging/record_file_reader.hpp"

namespace quorvel {

enum class MessagingReadProblem {
    None,
    Container,      // length, line ends or check record: see container
    CheckValue,     // the check value does not carry the expected addend: damage, or
                    // another program's addend
    ForeignValues,  // the settings record holds values no editor of the kind writes
    OtherModel,     // the model's editor would write other records for these settings: see fit
    OutOfRule,      // a value the model's editor never lets a user make: see ruleBreak
};

// Why a model's editor would not write the records it reads; None when it writes exactly them.
enum class Misfit {
    None,
    NoSuchCarrier,    // Auto mode with a country or operator the database does not have
    NoSuchSendEntry,  // an MMS Send position outside the model's list
    Unstorable,       // a text does not convert back into the file's code page
    Records,          // see difference
};
struct RecordsFit {
    Misfit misfit = Misfit::None;
    RecordDifference difference{};  // Records: the first byte that differs
};

// What a reading found, apart from the settings themselves.
struct MessagingFileVerdict {
    MessagingReadProblem problem = MessagingReadProblem::None;
    RecordFileReading container;
    std::uint16_t expectedAddend = 0;  // set from CheckValue on
    RecordsFit fit;
    std::optional<ValueRuleBreak> ruleBreak;
    explicit operator bool() const { return problem == MessagingReadProblem::None; }
};

template <typename Decoded>
struct MessagingFileReading : MessagingFileVerdict {
    Decoded decoded{};  // from OtherModel on: the settings read (the output folder is not)
};

// Why Read takes nothing from the file at path, as the editor shows it; nothing when the file
// was read. configurationValue names where the addend is set (MmsCheckAddend ...).
std::optional<std::u16string> ReadRefusalText(const MessagingFileVerdict& verdict,
                                              std::u16string_view path,
                                              std::u16string_view configurationValue,
                                              MessageLanguage language);

// The steps in their order. Kind gives what differs between the file kinds:
//   std::uint16_t ExpectedAddend(const PlainRecords&) const
//   std::optional<Decoded> Decode(const PlainRecords&) const
//   RecordsFit Fit(const Decoded&, const PlainRecords&) const
//   std::optional<ValueRuleBreak> RuleBreak(const Decoded&) const
template <typename Kind>
auto ReadMessagingFileBytes(std::span<const std::uint8_t> file, const Kind& kind) {
    using Decoded = typename decltype(kind.Decode(PlainRecords{}))::value_type;
    MessagingFileReading<Decoded> r;
    r.container = ReadScrambledRecordFile(file);
    if (!r.container) {
        r.problem = MessagingReadProblem::Container;
        return r;
    }
    r.expectedAddend = kind.ExpectedAddend(r.container.records);
    if (r.container.carriedAddend != r.expectedAddend) {
        r.problem = MessagingReadProblem::CheckValue;
        return r;
    }
    const std::optional<Decoded> decoded = kind.Decode(r.container.records);
    if (!decoded) {
        r.problem = MessagingReadProblem::ForeignValues;
        return r;
    }
    r.decoded = *decoded;
    r.fit = kind.Fit(r.decoded, r.container.records);
    if (r.fit.misfit != Misfit::None) {
        r.problem = MessagingReadProblem::OtherModel;
        return r;
    }
    r.ruleBreak = kind.RuleBreak(r.decoded);
    if (r.ruleBreak) r.problem = MessagingReadProblem::OutOfRule;
    return r;
}

}  // namespace quorvel
