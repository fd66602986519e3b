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
#include <type_traits>

#include "common/hex_text.hpp"
#include "common/messages.hpp"
#include "common/outcome.hpp"
#include "common/reading.hpp"
#include "messaging/record_file_reader.hpp"

namespace quorvel {

// Why a model's editor would not write the records it reads.
struct Misfit {
    enum class Reason {
        NoSuchCarrier,    // Auto mode with a country or operator the database does not have
        NoSuchSendEntry,  // an MMS Send position outside the model's list
        Unstorable,       // a text does not convert back into the file's code page
        Records,          // see difference
    };
    Reason reason = Reason::Records;
    RecordDifference difference{};  // Records: the first byte that differs
};
// The check that the editor writes exactly the records read: it passes, or the misfit.
using RecordsFit = Outcome<Done, Misfit>;

// What a reading found, apart from the settings themselves. The problem is None when the
// file was read, else the first step that failed:
//   the container's own problem (length, line ends or check record: see container);
//   CheckMismatch: the check value does not carry the expected addend: damage, or another
//     program's addend;
//   ForeignValues: the settings record holds values no editor of the kind writes;
//   OtherModel: the model's editor would write other records for these settings: see misfit;
//   RuleBroken: a value the model's editor never lets a user make: see ruleBreak.
struct MessagingFileVerdict {
    ReadReason problem = ReadReason::None;
    ReadDetail detail;
    RecordFileReading container;
    std::uint16_t expectedAddend = 0;  // set from the check value step on
    std::optional<Misfit> misfit;      // OtherModel: why
    std::optional<ValueRuleBreak> ruleBreak;
    explicit operator bool() const { return problem == ReadReason::None; }
};

template <typename Decoded>
struct MessagingFileReading : MessagingFileVerdict {
    Decoded decoded{};  // from OtherModel on: the settings read (the output folder is not)
};

// The check addend of a file kind as the program configuration gives it.
struct AddendConfiguration {
    std::u16string_view name;  // the configuration value: MmsCheckAddend, SmtpCheckAddend
    std::uint16_t standard = 0;
    std::u16string_view location;  // where the configuration lives
};

// Why Read takes nothing from the file at path, as the editor shows it; nothing when the file
// was read. A check value that does not match is damage: nothing in it tells another addend
// from a damaged byte, so no addend is named. Only where the configuration replaces the
// standard addend does the explanation say so, and where.
std::optional<ExplainedMessage> ReadRefusalText(const MessagingFileVerdict& verdict,
                                                std::u16string_view path,
                                                const AddendConfiguration& addend,
                                                Language language);

// The steps in their order. Kind gives what differs between the file kinds:
//   std::uint16_t ExpectedAddend(const PlainRecords&) const
//   Reading<Decoded> Decode(const PlainRecords&) const
//   RecordsFit Fit(const Decoded&, const PlainRecords&) const
//   std::optional<ValueRuleBreak> RuleBreak(const Decoded&) const
template <typename Kind>
auto ReadMessagingFileBytes(std::span<const std::uint8_t> file, const Kind& kind) {
    using Decoded = std::remove_cvref_t<decltype(*kind.Decode(PlainRecords{}))>;
    MessagingFileReading<Decoded> r;
    auto refuse = [&r](ReadReason reason, ReadDetail detail) {
        r.problem = reason;
        r.detail = std::move(detail);
        return r;
    };
    r.container = ReadScrambledRecordFile(file);
    if (!r.container) return refuse(r.container.problem, r.container.detail);
    r.expectedAddend = kind.ExpectedAddend(r.container.records);
    if (r.container.carriedAddend != r.expectedAddend) {
        return refuse(ReadReason::CheckMismatch,
                      {"the check value's addend", Hex16(r.container.carriedAddend),
                       Hex16(r.expectedAddend)});
    }
    Reading<Decoded> decoded = kind.Decode(r.container.records);
    if (!decoded) return refuse(decoded.reason(), decoded.detail());
    r.decoded = *std::move(decoded);
    if (const RecordsFit fit = kind.Fit(r.decoded, r.container.records); !fit) {
        r.misfit = fit.failure();
        if (r.misfit->reason != Misfit::Reason::Records) return refuse(ReadReason::OtherModel, {});
        const RecordDifference& d = r.misfit->difference;
        return refuse(ReadReason::OtherModel,
                      {"record " + std::to_string(d.record) + " byte " + std::to_string(d.byte),
                       Hex8(d.found), Hex8(d.written)});
    }
    r.ruleBreak = kind.RuleBreak(r.decoded);
    if (r.ruleBreak) return refuse(ReadReason::RuleBroken, {r.ruleBreak->field, "", ""});
    return r;
}

}  // namespace quorvel
