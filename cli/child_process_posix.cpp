/*
 * Runs a child program on POSIX systems with one pipe to its standard input and one from its
 * standard output. Start makes both pipes, spawns the child with their far ends as descriptors 0
 * and 1, closes those ends here and hands the pid and the near ends to a PosixChild, which owns
 * them from then on. A pid_ above 0 means the child has not been waited for yet: Wait clears it,
 * and Kill and the destructor go by it.
 */
#if !defined(_WIN32)

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "cli/child_process.hpp"

extern char** environ;

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace quorvel::cli {
namespace {

// A pipe whose ends a child does not inherit unless they are handed to it (macOS has no pipe2).
bool MakePipe(int ends[2]) {
    if (pipe(ends) != 0) return false;
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    return true;
}

class PosixChild : public ChildProcess {
  public:
    PosixChild(pid_t pid, int input, int output) : pid_(pid), input_(input), output_(output) {}
    ~PosixChild() override {
        // A child nobody waited for is killed and reaped here, so it does not stay behind as a
        // zombie.
        if (pid_ > 0) {
            Kill();
            Wait();
        }
        CloseInput();
        if (output_ >= 0) close(output_);
    }

    bool Write(std::string_view text) override {
        // write may take only part of the text, so the rest is offered again.
        while (!text.empty()) {
            const ssize_t written = write(input_, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            text.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

  protected:
    std::size_t ReadChunk(char* chunk, std::size_t size) override {
        for (;;) {
            const ssize_t got = read(output_, chunk, size);
            if (got < 0 && errno == EINTR) continue;
            return got > 0 ? static_cast<std::size_t>(got) : 0;
        }
    }

  public:
    void CloseInput() override {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }

    void Kill() override {
        if (pid_ > 0) kill(pid_, SIGKILL);
    }

    int Wait() override {
        // Once reaped, the pid may belong to another process, so later calls return the stored
        // code.
        if (pid_ <= 0) return exitCode_;
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        // A child ended by a signal reports 128 plus the signal number: SIGKILL, 9, gives 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
    }

  private:
    pid_t pid_;
    int input_;
    int output_;
    int exitCode_ = -1;
};

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::filesystem::path& program,
                                                  const std::vector<std::string>& arguments) {
    // A child that ends before reading everything must not end this program with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    int toChild[2];
    int fromChild[2];
    if (!MakePipe(toChild)) return nullptr;
    if (!MakePipe(fromChild)) {
        close(toChild[0]);
        close(toChild[1]);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack the close-on-exec flag, so 0 and 1 stay open in the child while
    // the pipes' own descriptors close.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With fromChild[1] still open here, read would not report the end of output after the child
    // ends.
    close(toChild[0]);
    close(fromChild[1]);
    if (spawned != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return nullptr;
    }
    return std::make_unique<PosixChild>(pid, toChild[1], fromChild[0]);
}

std::filesystem::path RunningProgramFolder() {
#if defined(__APPLE__)
    char path[4096];
    std::uint32_t size = sizeof path;
    if (_NSGetExecutablePath(path, &size) != 0) return {};
    return std::filesystem::path(path).parent_path();
#endif
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace quorvel::cli

#endif
