#include "profile/card_application.hpp"

#include <string_view>

#include "common/message_language.hpp"
#include "common/messages.hpp"
#include "common/services/file_store.hpp"
#include "common/utf.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_texts.hpp"
#include "profile/settings_file.hpp"

namespace quorvel {

namespace {

CardApplication Unusable(const std::u16string& profilePath, int language,
                         std::u16string_view reason) {
    return {false,
            ProfileMessage(ProfileText::ProfileUnusable, language, profilePath) + u"\n" +
                std::u16string(reason),
            {}};
}

CardApplication NothingWritten(const std::u16string& cardFolder, int language,
                               std::u16string_view fileName, std::u16string_view reason) {
    return {false,
            ProfileMessage(ProfileText::NothingWritten, language, cardFolder) + u"\n" +
                ProfileMessage(ProfileText::RefusedFile, language, fileName) + u" " +
                std::u16string(reason),
            {}};
}

}  // namespace

CardApplication ApplyProfileToCard(const std::u16string& profilePath,
                                   const std::u16string& cardFolder, const ProgramSettings& program,
                                   const ClockSource& clock, FileStore& disk, int languageIndex) {
    const ReadOutcome text = disk.ReadFile(profilePath);
    if (!text) return Unusable(profilePath, languageIndex, FromUtf8(text.failure().reason));
    const auto read = ReadSettings(
        std::string_view(reinterpret_cast<const char*>(text.value().data()), text.value().size()),
        ToUtf8(profilePath), program.defaultWirelessPassword);
    if (!read) return Unusable(profilePath, languageIndex, FromUtf8(read.failure()));

    StagedFiles staged;
    const std::vector<SectionOutcome> sections =
        StageRequestedFiles(read.value(), program, clock, cardFolder, staged);
    if (const SectionOutcome* failed = FirstFailedSection(sections)) {
        return NothingWritten(cardFolder, languageIndex, failed->fileName, failed->outcome.message);
    }
    const FileOutcome committed = CommitStagedFiles(staged, disk);
    if (!committed) {
        std::u16string_view fileName;
        for (const SectionOutcome& section : sections) {
            if (section.outcome.path == committed.failure().path) fileName = section.fileName;
        }
        return NothingWritten(
            cardFolder, languageIndex, fileName,
            FileErrorMessage(committed.failure(), MessageLanguageOf(languageIndex)));
    }
    CardApplication applied{true,
                            ProfileMessage(ProfileText::AppliedToCard, languageIndex) + u"\n" +
                                ProfileMessage(ProfileText::NextCard, languageIndex),
                            {}};
    for (const SectionOutcome& section : sections) {
        if (!applied.detail.empty()) applied.detail += u"\n";
        applied.detail += section.outcome.path;
    }
    return applied;
}

}  // namespace quorvel
