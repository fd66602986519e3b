#pragma once
// A profile from an editor: the files its Generate would write, read back the way
// `quorvel-cli export` reads a card, so that `generate` of the profile writes the same bytes.

#include <string>
#include <vector>

#include "common/files/memory_file_store.hpp"
#include "common/outcome.hpp"
#include "run/program_configuration.hpp"

namespace quorvel {

struct SavedProfile {
    std::string text;                      // the profile, without a clock: it is taken when written
    bool holdsPassword = false;            // then the file must be readable by its owner only
    std::vector<std::string> environment;  // variables named for passwords left out
};

// generated: the files made in memory by the generate functions for one model. Refused with
// why they make no profile.
Outcome<SavedProfile, std::string> ProfileOfGeneratedFiles(const MemoryFileStore& generated,
                                                           int model,
                                                           const ProgramConfiguration& program,
                                                           bool includePasswords);

}  // namespace quorvel
