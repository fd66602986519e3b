#include "mms/mms_file_reader.hpp"

#include "mms/mms_fields.hpp"
#include "mms/mms_file_rules.hpp"
#include "mms/mms_preset_step.hpp"

namespace quorvel {

namespace {

// What setup.dat adds to the steps every messaging file is read by.
struct MmsFileKind {
    int model;
    std::uint16_t configuredAddend;

    std::uint16_t ExpectedAddend(const PlainRecords& records) const {
        return StoresInternationalFormat(records[0]) ? configuredAddend : 0;
    }

    Reading<DecodedMmsRecords> Decode(const PlainRecords& records) const {
        return DecodeMmsRecords(records);
    }

    RecordsFit Fit(const DecodedMmsRecords& decoded, const PlainRecords& file) const {
        const MmsVariant variant = MmsVariantOf(MmsEditorFor(model));
        const auto forFile =
            ApplyMmsPreset(WithoutUnusedFields(MmsFieldsOf(model), decoded.settings));
        if (!forFile) return Failed{Misfit{Misfit::Reason::NoSuchCarrier}};
        const auto built =
            BuildMmsRecords(*forFile, variant, model, decoded.languageByte, decoded.tvModeByte);
        if (!built) {
            return Failed{Misfit{built.failure().reason == MmsRecordsRefusal::Reason::OutOfRange
                                     ? Misfit::Reason::NoSuchSendEntry
                                     : Misfit::Reason::Unstorable}};
        }
        if (const auto difference = FirstRecordDifference(built.value(), file)) {
            return Failed{Misfit{Misfit::Reason::Records, *difference}};
        }
        return {};
    }

    std::optional<ValueRuleBreak> RuleBreak(const DecodedMmsRecords& decoded) const {
        return MmsRuleBreak(decoded.settings, model);
    }
};

}  // namespace

MessagingFileReading<DecodedMmsRecords> ReadMmsFile(std::span<const std::uint8_t> file, int model,
                                                    std::uint16_t configuredAddend) {
    return ReadMessagingFileBytes(file, MmsFileKind{model, configuredAddend});
}

// The settings record holds no model: every model decodes the same settings, and only another
// editor shows them otherwise.
std::vector<int> OtherMmsModelsReading(std::span<const std::uint8_t> file, int model,
                                       std::uint16_t configuredAddend) {
    std::vector<int> others;
    for (int other = 1; other <= kModelCount; ++other) {
        if (!IsMmsAvailable(other) || MmsEditorFor(other) == MmsEditorFor(model)) continue;
        if (ReadMmsFile(file, other, configuredAddend)) others.push_back(other);
    }
    return others;
}

}  // namespace quorvel
