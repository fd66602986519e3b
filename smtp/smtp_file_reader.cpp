#include "smtp/smtp_file_reader.hpp"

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

    RecordsFit Fit(const DecodedSmtpRecords& decoded, const PlainRecords& file) const {
        const Reading<SmtpSettings> forFile =
            ApplyCarrierPreset(WithoutUnusedFields(SmtpFieldsOf(editor), decoded.settings));
        if (!forFile) return Failed{Misfit{Misfit::Reason::NoSuchCarrier}};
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

// The class decides how the file reads: the models of the other class are named together.
std::vector<int> OtherSmtpModelsReading(std::span<const std::uint8_t> file, int model,
                                        std::uint16_t configuredAddend) {
    std::vector<int> others;
    for (int other = 1; other <= kModelCount; ++other) {
        const SmtpEditorClass editor = SmtpEditorFor(other);
        if (!IsSmtpAvailable(other) || editor == SmtpEditorFor(model)) continue;
        if (ReadSmtpFile(file, editor, configuredAddend)) others.push_back(other);
    }
    return others;
}

}  // namespace quorvel
