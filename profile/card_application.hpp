#pragma once
// Apply profile to card: every file a profile holds ([menu], [mms], [smtp]) written into
// the card's folder in one step, or none of them.

#include <optional>
#include <string>
#include <vector>

#include "common/generate_outcome.hpp"
#include "common/services/clock.hpp"
#include "common/services/file_store.hpp"
#include "profile/profile_reading.hpp"
#include "profile/staged_files.hpp"
#include "run/program_configuration.hpp"

namespace quorvel {

class ClockSource;
class FileStore;

// How Apply ended, with what its message is made from (app/card_application_text words it).
struct CardApplication {
    enum class Result {
        Written,          // every file is on the card
        ProfileUnusable,  // the profile could not be read, or makes no request
        Refused,          // a check refused one file; nothing was written
        NotWritten,       // the disk failed on one file; the others were taken back
    };
    Result result = Result::ProfileUnusable;
    std::u16string profilePath;
    std::u16string cardFolder;
    // ProfileUnusable: why, the profile's file error or the profile reader's reason.
    std::optional<FileError> profileReadError;
    std::optional<ProfileError> profileError;
    // Refused and NotWritten: the file ("menu.dat" ...) and what stopped it.
    std::u16string fileName;
    GenerateOutcome refused;      // Refused: the outcome of making that file
    CommitFailure commitFailure;  // NotWritten: the file error and the files not put back
    // Written: the files written, in order; the clock menu.dat carries (when it is written
    // with settings) and the clock the profile named instead, if any.
    std::vector<std::u16string> paths;
    std::optional<CapturedClock> clockWritten;
    std::optional<CapturedClock> profileClock;

    bool written() const { return result == Result::Written; }
};

// Reads the profile, makes its files with the checks of the editors and writes them through
// disk's safe writing. menu.dat gets the clock's time of this writing, whatever clock the
// profile names. When one file is refused or cannot be written nothing stays written, and the
// result names that file and why (and any file whose earlier contents could not be put back).
CardApplication ApplyProfileToCard(const std::u16string& profilePath,
                                   const std::u16string& cardFolder,
                                   const ProgramConfiguration& program, const ClockSource& clock,
                                   FileStore& disk);

}  // namespace quorvel
