#include "profile/card_application.hpp"

#include <string_view>

#include "common/language.hpp"
#include "common/messages.hpp"
#include "common/services/clock.hpp"
#include "common/services/file_store.hpp"
#include "common/utf.hpp"
#include "profile/clock_text.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_texts.hpp"
#include "profile/settings_file.hpp"
#include "profile/staged_files.hpp"

namespace quorvel {

namespace {

CardApplication Unusable(const std::u16string& profilePath, Language language,
                         std::u16string_view reason) {
    return {false,
            ProfileMessage(ProfileText::ProfileUnusable, language, profilePath) + u"\n" +
                std::u16string(reason),
            ProfileMessage(ProfileText::TryAgain, language)};
}

CardApplication Refused(const std::u16string& cardFolder, Language language,
                        std::u16string_view fileName, std::u16string_view reason) {
    return {false,
            ProfileMessage(ProfileText::NothingWritten, language, cardFolder) + u"\n" +
                ProfileMessage(ProfileText::RefusedFile, language, fileName) + u" " +
                std::u16string(reason),
            ProfileMessage(ProfileText::TryAgain, language)};
}

// A file that could not be written is no refusal; files whose earlier contents could not be
// put back are named, for then not "nothing" was written.
CardApplication NotWritten(const std::u16string& cardFolder, Language language,
                           std::u16string_view fileName, const CommitFailure& failure) {
    const bool untouched = failure.newContentsKept.empty();
    std::u16string message =
        ProfileMessage(untouched ? ProfileText::NothingWritten : ProfileText::NotAllWritten,
                       language, cardFolder) +
        u"\n" + ProfileMessage(ProfileText::FileNotWritten, language, fileName) + u" " +
        FileErrorMessage(failure.error, language);
    if (!untouched) {
        std::u16string paths;
        for (const std::u16string& path : failure.newContentsKept) paths += u"\n" + path;
        message += u"\n" + ProfileMessage(ProfileText::NewContentsKept, language, paths);
    }
    return {false, message, ProfileMessage(ProfileText::TryAgain, language)};
}

// menu.dat carries the clock of its writing; a clock the profile names (an exported card's)
// is an hour old by the next card.
std::u16string ClockNote(const GenerationRequest& request, const CapturedClock& now,
                         Language language) {
    if (!request.menu || request.menu->factory) return {};
    std::u16string note =
        ProfileMessage(ProfileText::ClockOfWriting, language, FromUtf8(FormatClock(now)));
    if (request.clock) {
        note += u"\n" + ProfileMessage(ProfileText::ProfileClockNotUsed, language,
                                       FromUtf8(FormatClock(*request.clock)));
    }
    return note;
}

}  // namespace

CardApplication ApplyProfileToCard(const std::u16string& profilePath,
                                   const std::u16string& cardFolder, const ProgramSettings& program,
                                   const ClockSource& clock, FileStore& disk, Language language) {
    const ReadOutcome text = disk.ReadFile(profilePath);
    if (!text) {
        return Unusable(profilePath, language, FileErrorReason(text.failure(), language));
    }
    const auto read = ReadSettings(
        std::string_view(reinterpret_cast<const char*>(text.value().data()), text.value().size()),
        ToUtf8(profilePath), program.defaultWirelessPassword);
    if (!read) {
        return Unusable(profilePath, language, SettingsErrorText(read.failure(), language));
    }

    CapturedClock now;
    CaptureClock(now, clock);
    GenerationRequest request = read.value();
    const std::u16string clockNote = ClockNote(request, now, language);
    request.clock = now;
    StagedFiles staged;
    const std::vector<SectionOutcome> sections =
        StageRequestedFiles(request, program, clock, cardFolder, staged);
    if (const SectionOutcome* failed = FirstFailedSection(sections)) {
        return Refused(cardFolder, language, failed->fileName, failed->outcome.message);
    }
    const CommitOutcome committed = CommitStagedFiles(staged, disk);
    if (!committed) {
        std::u16string_view fileName;
        for (const SectionOutcome& section : sections) {
            if (section.outcome.path == committed.failure().error.path) {
                fileName = section.fileName;
            }
        }
        return NotWritten(cardFolder, language, fileName, committed.failure());
    }
    CardApplication applied{true, ProfileMessage(ProfileText::AppliedToCard, language), {}};
    for (const SectionOutcome& section : sections) {
        if (!applied.detail.empty()) applied.detail += u"\n";
        applied.detail += section.outcome.path;
    }
    if (!clockNote.empty()) applied.detail += u"\n\n" + clockNote;
    applied.detail += u"\n\n" + ProfileMessage(ProfileText::NextCard, language);
    return applied;
}

}  // namespace quorvel
