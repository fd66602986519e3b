#include "mms/mms_file_reader.hpp"

#include "mms/mms_fields.hpp"
#include "mms/mms_preset_step.hpp"

namespace quorvel {

MmsFit MmsRecordsFit(const DecodedMmsRecords& decoded, const PlainRecords& file, int model) {
    const MmsVariant variant = MmsVariantOf(MmsEditorFor(model));
    const auto forFile = ApplyMmsPreset(WithoutUnusedFields(MmsFieldsOf(model), decoded.settings));
    if (!forFile) return {MmsMisfit::NoSuchCarrier};
    const MmsRecordsResult built =
        BuildMmsRecords(*forFile, variant, model, decoded.languageByte, decoded.tvModeByte);
    if (built.status != MmsRecordsStatus::Ok) return {MmsMisfit::NoSuchSendEntry};
    if (const auto difference = FirstRecordDifference(built.records, file)) {
        return {MmsMisfit::Records, *difference};
    }
    return {};
}

std::optional<std::uint16_t> MmsFileReading::OtherAddend() const {
    if (problem != MmsReadProblem::None || container.carriedAddend == expectedAddend) {
        return std::nullopt;
    }
    return container.carriedAddend;
}

std::optional<ReadRefusal> MmsFileReading::Refusal() const {
    switch (problem) {
        case MmsReadProblem::None:
            return std::nullopt;
        case MmsReadProblem::Container:
            return RefusalOf(container.problem);
        case MmsReadProblem::CheckMismatch:
            return ReadRefusal::CheckMismatch;
        case MmsReadProblem::ForeignValues:
        case MmsReadProblem::OtherModel:
            break;
    }
    return ReadRefusal::ForeignFile;
}

MmsFileReading ReadMmsFile(std::span<const std::uint8_t> file, int model,
                           std::uint16_t configuredAddend) {
    MmsFileReading r;
    r.container = ReadScrambledRecordFile(file);
    if (!r.container) {
        r.problem = MmsReadProblem::Container;
        return r;
    }
    const auto decoded = DecodeMmsRecords(r.container.records);
    if (!decoded || !WithinDescriptions(MmsFieldsOf(model), decoded->settings)) {
        r.problem = MmsReadProblem::ForeignValues;
        return r;
    }
    r.decoded = *decoded;
    const bool international = decoded->settings.phoneFormat == PhoneFormat::International;
    r.expectedAddend = international ? configuredAddend : 0;
    if (!international && r.container.carriedAddend != 0) {
        r.problem = MmsReadProblem::CheckMismatch;
        return r;
    }
    r.fit = MmsRecordsFit(r.decoded, r.container.records, model);
    if (r.fit.misfit != MmsMisfit::None) r.problem = MmsReadProblem::OtherModel;
    return r;
}

}  // namespace quorvel
