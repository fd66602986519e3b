#pragma once
// --mms-addend and --smtp-addend: the check-value addends of setup.dat and smtp.dat, for
// cameras whose firmware expects other values than the compiled defaults.

#include <optional>
#include <string>

#include "inspection/file_inspection.hpp"

namespace CLI {
class App;
}

namespace quorvel::cli {

struct AddendOptions {
    std::string mms;
    std::string smtp;
};

void AddAddendOptions(CLI::App& command, AddendOptions& options);

// The given addends, or the compiled defaults; nothing (after saying why) for a value that
// is none.
std::optional<Addends> ResolveAddends(const AddendOptions& options);

}  // namespace quorvel::cli
