#pragma once
// The files a profile asks for, made in memory through the one generate function per
// kind (GenerateMenuFile, GenerateMmsFile, GenerateSmtpFile), with the same checks and
// messages as the editors. `quorvel-cli generate` and Apply profile to card both start here
// and write nothing to disk unless every section passes.

#include <string>
#include <vector>

#include "common/generate_outcome.hpp"
#include "profile/profile_reading.hpp"
#include "profile/staged_files.hpp"
#include "run/program_configuration.hpp"

namespace quorvel {

class ClockSource;

struct SectionOutcome {
    const char* section;           // "menu", "mms", "smtp"
    std::u16string_view fileName;  // "menu.dat", "setup.dat", "smtp.dat"
    GenerateOutcome outcome;
};

// Every section of the request, in the order menu, mms, smtp, staged in `staged` under
// folder. The clock is the request's, or the clock's time now when it names none.
std::vector<SectionOutcome> StageRequestedFiles(const GenerationRequest& request,
                                                const ProgramConfiguration& program,
                                                const ClockSource& clock,
                                                const std::u16string& folder, StagedFiles& staged);

// The first section whose file was not made; nothing when every one was.
const SectionOutcome* FirstFailedSection(const std::vector<SectionOutcome>& sections);

}  // namespace quorvel
