/*
 * Turns the files an editor generated in memory into the text of a profile. Each recognised card
 * file is inspected, the results go through the same export that reads a card, and the exported
 * text then loses its clock and gets its own header line. An unsound file or a failed export ends
 * the run with a reason instead of a profile.
 */
#include "profile/profile_saving.hpp"

#include "inspection/file_inspection.hpp"
#include "profile/profile_export.hpp"

namespace quorvel {

namespace {

// Cuts after the last slash of either kind, so "a/b\menu.dat" gives "menu.dat"; a path without one
// is returned whole.
std::u16string FileNameOfPath(const std::u16string& path) {
    const auto slash = path.find_last_of(u"/\\");
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

// A profile is applied to many cards over time: each takes the clock of its own writing.
std::string WithoutClock(const std::string& text) {
    // Copies line by line, each with its newline, so the kept text stays byte for byte the same; a
    // last line without a newline is kept too.
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + at, end - at);
        if (!line.starts_with("clock = ")) kept += line;
        at = end;
    }
    return kept;
}

// The export names the card it read; a saved profile comes from an editor.
std::string SavedHeader(std::string text) {
    // Must match the export's first line exactly, including the source name "editor" passed to
    // ExportProfile below; otherwise the text keeps the header it has.
    constexpr std::string_view kExported = "# Settings read by quorvel-cli export from editor.\n";
    if (text.starts_with(kExported)) {
        text.replace(0, kExported.size(), "# Settings saved by Quorvel Setup.\n");
    }
    return text;
}

}  // namespace

Outcome<SavedProfile, std::string> ProfileOfGeneratedFiles(const MemoryFileStore& generated,
                                                           int model,
                                                           const ProgramConfiguration& program,
                                                           bool includePasswords) {
    SavedProfile saved;
    const Addends addends{program.mmsAddend, program.smtpAddend};
    std::vector<FileInspection> files;
    for (const std::u16string& path : generated.Paths()) {
        const auto kind = CardFileKindOf(FileNameOfPath(path));
        // Files whose name is no card file's are passed over, not refused.
        if (!kind) continue;
        files.push_back(InspectFile(*kind, generated.BytesOf(path), model, addends));
        if (!files.back().Sound()) return Failed{files.back().problems.front()};
    }
    const auto exported = ExportProfile(model, files, includePasswords, "editor");
    if (!exported) return Failed{exported.failure()};
    saved.text = SavedHeader(WithoutClock(exported.value().text));
    saved.environment = exported.value().environment;
    saved.holdsPassword = exported.value().holdsPassword;
    return saved;
}

}  // namespace quorvel
