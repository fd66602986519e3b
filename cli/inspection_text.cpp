/*
 * Words one inspection result as lines for a terminal. InspectionText builds the whole block from
 * top to bottom: verdict, problems, container, models, notes, facts, settings and fields not
 * stored. The small helpers each return a line or part of one without its newline, and
 * InspectionText adds the indentation and line ends. Several helpers dereference optional values,
 * so the conditions around their calls are part of their contract.
 */
#include "camera/clock_text.hpp"
#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_text.hpp"
#include "cli/inspection_output.hpp"
#include "common/utf.hpp"
#include "inspection/inspection_parts.hpp"

namespace quorvel::cli {

namespace {

constexpr std::size_t kNameColumn = 22;

// Borrows JSON string escaping, so quotes, line breaks and control characters inside a value
// cannot break the one-line layout.
std::string Quoted(const std::u16string& text) {
    return JsonText(Json(ToUtf8(text)));
}

// A choice shows its code first and its text only if there is one. An empty secret is not masked:
// it prints as an empty quoted text, which shows that nothing is set.
std::string ValueText(const SettingReading& s, bool showSecrets) {
    switch (s.kind) {
        case FieldKind::Choice:
            return std::to_string(s.number) + (s.text.empty() ? "" : "  " + Quoted(s.text));
        case FieldKind::Number:
            return std::to_string(s.number);
        case FieldKind::Text:
            break;
    }
    if (s.secret && !s.text.empty() && !showSecrets) return "(hidden; --show-secrets shows it)";
    return Quoted(s.text);
}

// The range test comes first, so only 1 to 15 reach the catalogue; 0 or 16 is printed as a bare
// number.
std::string LanguageText(std::uint8_t byte) {
    if (byte < 1 || byte > 15) return std::to_string(byte);
    return std::to_string(byte) + " (" + ToUtf8(LanguageOf(LanguageOfNumber(byte)).language) + ")";
}

// Call only for a sound file: the wording states that line ends and check match, and nothing here
// tests that again. For messaging files computedCrc and carriedAddend must be set, as they are
// dereferenced below.
std::string ContainerLine(const FileInspection& in) {
    std::string line = std::to_string(in.length) + " bytes, CR LF";
    if (!in.storedCheck) return line;
    if (in.kind == FileKind::Menu) {
        return line + ", CRC " + Hex16(*in.storedCheck) + " matches bytes 0..49";
    }
    // The stored value is the CRC plus the addend in 16 bits: CRC 0x1234 with addend 0x3A5C gives
    // 0x4C90. A zero addend is worded rather than shown as a sum.
    line += ", check value " + Hex16(*in.storedCheck) + " = CRC " + Hex16(*in.computedCrc);
    return line +
           (*in.carriedAddend == 0 ? " (no addend)" : " + addend " + Hex16(*in.carriedAddend));
}

// The hints about how the file was read appear only while in.model is empty. The suggestion to use
// --model also needs more than one fitting model, as otherwise there is no other to pick.
std::string ModelLine(const FileInspection& in) {
    if (in.fittingModels.empty()) return "written by no model";
    std::string line = in.fittingModels.size() == 1 ? "written by model " : "written by models ";
    line += JoinNumbers(in.fittingModels);
    if (in.readAsModel && !in.model) line += "; read as " + ModelText(*in.readAsModel);
    if (in.fittingModels.size() > 1 && !in.model) line += " (--model reads it as another)";
    return line;
}

std::string FactsLine(const FileInspection& in) {
    std::string line;
    if (in.clock) line += "clock " + FormatClock(*in.clock) + ", ";
    if (in.languageByte) line += "language byte " + LanguageText(*in.languageByte);
    if (in.tvModeByte) line += ", TV mode byte " + std::to_string(*in.tvModeByte);
    return line;
}

}  // namespace

std::string InspectionText(const std::string& path, const FileInspection& in, bool showSecrets) {
    std::string text =
        path + ": " + ToUtf8(CardFileName(in.kind)) + (in.Sound() ? ", sound\n" : ", NOT SOUND\n");
    for (const std::string& problem : in.problems) text += "  problem: " + problem + "\n";
    if (in.Sound() && in.storedCheck) text += "  " + ContainerLine(in) + "\n";
    // Without any of these facts the line is left out, so a file whose model was not determined is
    // not said to be "written by no model".
    if (in.factoryRecord || in.readAsModel || !in.fittingModels.empty()) {
        text += "  " + ModelLine(in) + "\n";
    }
    for (const std::string& note : in.notes) text += "  note: " + note + "\n";
    if (const std::string facts = FactsLine(in); !facts.empty()) text += "  " + facts + "\n";
    for (const SettingReading& s : in.settings) {
        std::string name = s.name;
        // Names are padded to 22, and longer ones still get one space: a name of 5 characters
        // fills 22, one of 22 takes 23.
        name.resize(std::max(name.size() + 1, kNameColumn), ' ');
        text += "  " + name + ValueText(s, showSecrets) +
                (s.fromPreset ? "  (carrier preset)" : "") + "\n";
    }
    if (!in.unstoredFields.empty()) {
        std::string list;
        for (const std::string& name : in.unstoredFields) list += (list.empty() ? "" : ", ") + name;
        text += "  not in the file: " + list + "\n";
    }
    // The text ends in a newline in every case, since the first line already has one. The inspect
    // command relies on this when it drops the last character.
    return text;
}

}  // namespace quorvel::cli
