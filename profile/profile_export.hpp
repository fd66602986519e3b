#pragma once
// The profile that makes `generate` write inspected files again, byte for byte (the
// clock is written out explicitly).

#include <string>
#include <vector>

#include "common/outcome.hpp"
#include "inspection/file_inspection.hpp"

namespace quorvel {

struct ExportedProfile {
    std::string text;                      // the profile
    std::vector<std::string> environment;  // variables named for passwords left out
    bool holdsPassword = false;            // a password is written out: keep the file private
};

// files: sound inspections read as the model, at most one of each kind. Passwords are
// written only with showSecrets; otherwise the file names an environment variable for each.
// Refused with why the files cannot be exported together.
Outcome<ExportedProfile, std::string> ExportProfile(int model,
                                                    const std::vector<FileInspection>& files,
                                                    bool showSecrets, const std::string& source);

}  // namespace quorvel
