#include "smtp/smtp_file_reader.hpp"

#include "smtp/smtp_carrier_preset.hpp"
#include "smtp/smtp_fields.hpp"

namespace quorvel {

SmtpFit SmtpRecordsFit(const DecodedSmtpRecords& decoded, const PlainRecords& file,
                       SmtpEditorClass editor) {
    SmtpSettings forFile = WithoutUnusedFields(SmtpFieldsOf(editor), decoded.settings);
    if (!ApplyCarrierPreset(forFile)) return {SmtpMisfit::NoSuchCarrier};
    const SmtpRecordsResult built = BuildSmtpRecords(forFile, editor, decoded.languageByte);
    if (built.unstorable) return {SmtpMisfit::Unstorable};
    if (const auto difference = FirstRecordDifference(built.records, file)) {
        return {SmtpMisfit::Records, *difference};
    }
    return {};
}

std::optional<std::uint16_t> SmtpFileReading::OtherAddend() const {
    if (problem != SmtpReadProblem::None || container.carriedAddend == expectedAddend) {
        return std::nullopt;
    }
    return container.carriedAddend;
}

std::optional<ReadRefusal> SmtpFileReading::Refusal() const {
    switch (problem) {
        case SmtpReadProblem::None:
            return std::nullopt;
        case SmtpReadProblem::Container:
            return RefusalOf(container.problem);
        case SmtpReadProblem::ForeignValues:
        case SmtpReadProblem::OtherModel:
            break;
    }
    return ReadRefusal::ForeignFile;
}

SmtpFileReading ReadSmtpFile(std::span<const std::uint8_t> file, SmtpEditorClass editor,
                             std::uint16_t configuredAddend) {
    SmtpFileReading r;
    r.expectedAddend = configuredAddend;
    r.container = ReadScrambledRecordFile(file);
    if (!r.container) {
        r.problem = SmtpReadProblem::Container;
        return r;
    }
    const auto decoded = DecodeSmtpRecords(r.container.records, editor);
    if (!decoded || !WithinDescriptions(SmtpFieldsOf(editor), decoded->settings)) {
        r.problem = SmtpReadProblem::ForeignValues;
        return r;
    }
    r.decoded = *decoded;
    r.fit = SmtpRecordsFit(r.decoded, r.container.records, editor);
    if (r.fit.misfit != SmtpMisfit::None) r.problem = SmtpReadProblem::OtherModel;
    return r;
}

}  // namespace quorvel
