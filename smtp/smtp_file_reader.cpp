/*
 * Turns the bytes of smtp.dat into settings as one editor class sees them, and finds the other
 * models that would show the same bytes differently. ReadMessagingFileBytes does the reading and
 * takes the SMTP side from SmtpFileKind: the addend, decoding, the fit test and the value rules.
 * The comparison between models repeats that reading with another class.
 */
#include "smtp/smtp_file_reader.hpp"

#include "common/fields_shown_alike.hpp"
#include "smtp/smtp_carrier_preset.hpp"
#include "smtp/smtp_fields.hpp"
#include "smtp/smtp_file_rules.hpp"

namespace quorvel {

namespace {

// What smtp.dat adds to the steps every messaging file is read by.
struct SmtpFileKind {
    SmtpEditorClass editor;
    std::uint16_t configuredAddend;

    std::uint16_t ExpectedAddend(const PlainRecords&) const { return configuredAddend; }

    Reading<DecodedSmtpRecords> Decode(const PlainRecords& records) const {
        return DecodeSmtpRecords(records, editor);
    }

    // The fit is tested by rebuilding: the decoded settings go through the preset and
    // BuildSmtpRecords, and the result must equal the file. A KB file with status 2 read as KA
    // rebuilds byte 6 as 1, so it does not fit.
    RecordsFit Fit(const DecodedSmtpRecords& decoded, const PlainRecords& file) const {
        const Reading<SmtpSettings> forFile =
            ApplyCarrierPreset(WithoutUnusedFields(SmtpFieldsOf(editor), decoded.settings));
        if (!forFile) return Failed{Misfit{Misfit::Reason::NoSuchCarrier}};
        // The file's own language byte goes back in, so the language cannot cause a difference.
        const auto built = BuildSmtpRecords(*forFile, editor, decoded.languageByte);
        if (!built) return Failed{Misfit{Misfit::Reason::Unstorable}};
        if (const auto difference = FirstRecordDifference(built.value(), file)) {
            return Failed{Misfit{Misfit::Reason::Records, *difference}};
        }
        return {};
    }

    std::optional<ValueRuleBreak> RuleBreak(const DecodedSmtpRecords& decoded) const {
        return SmtpRuleBreak(decoded.settings, editor);
    }
};

}  // namespace

MessagingFileReading<DecodedSmtpRecords> ReadSmtpFile(std::span<const std::uint8_t> file,
                                                      SmtpEditorClass editor,
                                                      std::uint16_t configuredAddend) {
    return ReadMessagingFileBytes(file, SmtpFileKind{editor, configuredAddend});
}

// The class decides how the file reads, so the models of a class are named together.
std::vector<int> OtherSmtpModelsReading(std::span<const std::uint8_t> file, int model,
                                        std::uint16_t configuredAddend) {
    const SmtpEditorClass ownClass = SmtpEditorFor(model);
    const auto own = ReadSmtpFile(file, ownClass, configuredAddend);
    if (!own) return {};
    const std::vector<SmtpFieldDescription> ownFields = SmtpFieldsOf(ownClass);
    // The reading points at ownFields, which must outlive the loop.
    const EditorReading<SmtpSettings> mine{&ownFields, own.decoded.settings, SmtpSettings{}};
    std::vector<int> others;
    for (int other = 1; other <= kModelCount; ++other) {
        const SmtpEditorClass editor = SmtpEditorFor(other);
        // Models of the same class would read the file identically, so they are skipped.
        if (other == model || !IsSmtpAvailable(other) || editor == ownClass) continue;
        const auto read = ReadSmtpFile(file, editor, configuredAddend);
        if (!read) continue;
        const std::vector<SmtpFieldDescription> fields = SmtpFieldsOf(editor);
        const EditorReading<SmtpSettings> theirs{&fields, read.decoded.settings, SmtpSettings{}};
        if (!ShowAlike(mine, theirs, ChoiceComparison::ByOptionText)) others.push_back(other);
    }
    return others;
}

}  // namespace quorvel
