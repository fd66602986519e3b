#pragma once
// What quorvel-cli tells the shell. Scripts rely on these numbers.

namespace quorvel::cli {

enum ExitCode : int {
    kExitOk = 0,          // written, or every inspected file is sound
    kExitRefused = 1,     // a check refused the settings, or a file is damaged or foreign
    kExitUsage = 2,       // a usage or profile error
    kExitFileSystem = 3,  // a file or folder could not be read or written
    // check-mail
    kExitMailRefused = 4,      // the server refused the login, the sender or the recipient
    kExitMailUnreachable = 5,  // name not found, port closed, no answer in time, line dropped
    kExitMailInsecure = 6,     // a certificate not valid for the server, or no encryption set up
    kExitMailFailed = 7,       // the check could not run
};

}  // namespace quorvel::cli
