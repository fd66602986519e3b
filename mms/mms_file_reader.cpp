/*
 * Plugs the MMS record layout into the shared reader of messaging files. MmsFileKind supplies the
 * steps: the addend to expect, the decoding, a fit test that rebuilds the records from the decoded
 * settings and compares them with the file, and the editor's value rules. OtherMmsModelsReading
 * repeats the whole reading for the other models and keeps those that show different values.
 */
#include "mms/mms_file_reader.hpp"

#include "common/fields_shown_alike.hpp"
#include "mms/mms_fields.hpp"
#include "mms/mms_file_rules.hpp"
#include "mms/mms_preset_step.hpp"

namespace quorvel {

namespace {

// What setup.dat adds to the steps every messaging file is read by.
struct MmsFileKind {
    int model;
    std::uint16_t configuredAddend;

    // Needs only the settings record, so the addend can be found before anything is decoded. It
    // mirrors the generation, which applies the addend for International numbers alone.
    std::uint16_t ExpectedAddend(const PlainRecords& records) const {
        return StoresInternationalFormat(records[0]) ? configuredAddend : 0;
    }

    Reading<DecodedMmsRecords> Decode(const PlainRecords& records) const {
        return DecodeMmsRecords(records);
    }

    RecordsFit Fit(const DecodedMmsRecords& decoded, const PlainRecords& file) const {
        const MmsVariant variant = MmsVariantOf(MmsEditorFor(model));
        // In Auto mode the six connection texts come from the database again, not from the file. A
        // file whose stored APN differs from its operator's preset therefore fails the comparison
        // below.
        const auto forFile =
            ApplyMmsPreset(WithoutUnusedFields(MmsFieldsOf(model), decoded.settings));
        if (!forFile) return Failed{Misfit{Misfit::Reason::NoSuchCarrier}};
        // The language and TV bytes are handed back as read, so they cannot cause a difference.
        // The send code is not: it is derived anew from the position and the model, so a file with
        // another model's code shows up as a difference.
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

// Every model decodes the same settings from the record; the MMS Send lists tell them apart
// ("SMS" in one is "QVGA" in another), so choices are compared by their option texts.
std::vector<int> OtherMmsModelsReading(std::span<const std::uint8_t> file, int model,
                                       std::uint16_t configuredAddend) {
    // The model's own reading is the yardstick; without it there is nothing to compare with.
    const auto own = ReadMmsFile(file, model, configuredAddend);
    if (!own) return {};
    const std::vector<MmsFieldDescription> ownFields = MmsFieldsOf(model);
    const EditorReading<MmsSettings> mine{&ownFields, own.decoded.settings, MmsSettings{}};
    std::vector<int> others;
    // Model numbers start at 1, and counting upwards gives the result its model order.
    for (int other = 1; other <= kModelCount; ++other) {
        if (other == model || !IsMmsAvailable(other)) continue;
        const auto read = ReadMmsFile(file, other, configuredAddend);
        if (!read) continue;
        const std::vector<MmsFieldDescription> fields = MmsFieldsOf(other);
        const EditorReading<MmsSettings> theirs{&fields, read.decoded.settings, MmsSettings{}};
        if (!ShowAlike(mine, theirs, ChoiceComparison::ByOptionText)) others.push_back(other);
    }
    return others;
}

}  // namespace quorvel
