/*
 * Carries a profile from disk to a card folder in stages: read the bytes, parse them into a
 * request, stamp the current clock on it, stage the files, then commit them. Each stage that fails
 * returns at once with its own result and details. The target files are handed to the disk only in
 * the commit, after no staged section has reported a refusal.
 */
#include "profile/card_application.hpp"

#include <string_view>

#include "common/utf.hpp"
#include "profile/profile_generation.hpp"

namespace quorvel {

namespace {

CardApplication Ended(CardApplication::Result result, const std::u16string& profilePath,
                      const std::u16string& cardFolder) {
    CardApplication applied;
    applied.result = result;
    applied.profilePath = profilePath;
    applied.cardFolder = cardFolder;
    return applied;
}

}  // namespace

CardApplication ApplyProfileToCard(const std::u16string& profilePath,
                                   const std::u16string& cardFolder,
                                   const ProgramConfiguration& program, const ClockSource& clock,
                                   FileStore& disk) {
    using Result = CardApplication::Result;
    // Starting from ProfileUnusable lets both early returns below add just their reason; later
    // exits overwrite the result.
    CardApplication applied = Ended(Result::ProfileUnusable, profilePath, cardFolder);
    const ReadOutcome text = disk.ReadFile(profilePath);
    if (!text) {
        applied.profileReadError = text.failure();
        return applied;
    }
    // The view borrows the buffer held by text, which therefore has to stay alive during the
    // parse.
    const auto read = ReadProfile(
        std::string_view(reinterpret_cast<const char*>(text.value().data()), text.value().size()),
        ToUtf8(profilePath), program.defaultWirelessPassword);
    if (!read) {
        applied.profileError = read.failure();
        return applied;
    }

    CapturedClock now;
    CaptureClock(now, clock);
    // A copy, since read is const and the clock is replaced below.
    GenerationRequest request = read.value();
    // menu.dat carries the clock of its writing; a clock the profile names (an exported
    // card's) is an hour old by the next card.
    std::optional<CapturedClock> clockWritten;
    std::optional<CapturedClock> profileClock;
    // Both clocks are reported only for a menu written with settings; a factory menu or a profile
    // without a menu leaves them empty. The profile's clock must be saved here, before
    // request.clock is overwritten.
    if (request.menu && !request.menu->factory) {
        clockWritten = now;
        profileClock = request.clock;
    }
    request.clock = now;
    StagedFiles staged;
    const std::vector<SectionOutcome> sections =
        StageRequestedFiles(request, program, clock, cardFolder, staged);
    // The pointer refers to an element of sections, so the details are copied into the result
    // before returning.
    if (const SectionOutcome* failed = FirstFailedSection(sections)) {
        applied.result = Result::Refused;
        applied.fileName = std::u16string(failed->fileName);
        applied.refused = failed->outcome;
        return applied;
    }
    const CommitOutcome committed = CommitStagedFiles(staged, disk);
    if (!committed) {
        applied.result = Result::NotWritten;
        applied.commitFailure = committed.failure();
        for (const SectionOutcome& section : sections) {
            // The commit failure knows just a path, so the matching section supplies the display
            // name. Without a match fileName stays empty.
            if (section.outcome.path == committed.failure().error.path) {
                applied.fileName = std::u16string(section.fileName);
            }
        }
        return applied;
    }
    applied.result = Result::Written;
    for (const SectionOutcome& section : sections) applied.paths.push_back(section.outcome.path);
    applied.clockWritten = clockWritten;
    applied.profileClock = profileClock;
    return applied;
}

}  // namespace quorvel
