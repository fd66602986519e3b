/*
 * Starts a program with posix_spawnp, its stdout and stderr sent to two hidden files in the work
 * folder, waits for it and returns both texts with the exit code. RunCli only puts the path of
 * quorvel-cli in front of the arguments and hands over to RunProgram. The two files have fixed
 * names, so runs in one work folder must not overlap.
 */
#if !defined(_WIN32)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "cli_process.hpp"

extern char** environ;

namespace quorvel::testing {

namespace {

// An inherited entry is dropped when extra holds its name, so with LANG=C inherited and LANG=de in
// extra the child sees LANG=de alone.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (extra.count(name) == 0) entries.push_back(entry);
    }
    for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers lead into the strings of texts, which must outlive them unchanged; the closing null
// marks the end of the list for the exec call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workFolder,
              const std::map<std::string, std::string>& environment) {
    std::vector<std::string> argv{QUORVEL_CLI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv, workFolder, environment);
}

std::string CliPath() {
    return QUORVEL_CLI_PATH;
}

CliRun RunProgram(const std::vector<std::string>& program, const std::filesystem::path& workFolder,
                  const std::map<std::string, std::string>& environment) {
    const std::filesystem::path outFile = workFolder / ".cli-stdout";
    const std::filesystem::path errFile = workFolder / ".cli-stderr";
    std::vector<std::string> argv = program;
    std::vector<std::string> envp = Environment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: the files are opened before the change of
    // folder, so a relative work folder still leads to them.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Relative paths in the arguments are taken from the work folder.
    posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(),
                                     envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);

    CliRun run;
    // posix_spawnp returns the error number itself; exitCode stays at -1, which no finished child
    // gives.
    if (spawned != 0) {
        run.err = "cannot start " + argv[0] + ": " + std::strerror(spawned);
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal counts as 128 plus its number, as in a shell: signal 9 gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadText(outFile);
    run.err = ReadText(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace quorvel::testing

#endif
