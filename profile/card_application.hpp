#pragma once
// Apply profile to card: every file a profile holds ([menu], [mms], [smtp]) written into
// the card's folder in one step, or none of them.

#include <string>

#include "catalogue/program_settings.hpp"

namespace quorvel {

class ClockSource;
class FileStore;

struct CardApplication {
    bool written = false;
    std::u16string message;
    // When written: the files written, one path a line, then the clock menu.dat carries and
    // how the next card gets the profile; when not: how to try again.
    std::u16string detail;
};

// Reads the profile, makes its files with the checks of the editors and writes them through
// disk's safe writing. menu.dat gets the clock's time of this writing, whatever clock the
// profile names. When one file is refused or cannot be written nothing stays written, and the
// message names that file and why (and any file whose earlier contents could not be put
// back). language (1..15) is the interface language of the messages; the reasons come
// from the same texts as the editors'.
CardApplication ApplyProfileToCard(const std::u16string& profilePath,
                                   const std::u16string& cardFolder, const ProgramSettings& program,
                                   const ClockSource& clock, FileStore& disk, Language language);

}  // namespace quorvel
