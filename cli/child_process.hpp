#pragma once
// A program that quorvel-cli runs and talks to through its standard input and output (the
// e-mail account check): start it, write to it, read its lines, end it.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

class ChildProcess {
  public:
    // Starts program with the arguments; its standard error stays the terminal's. Nothing when
    // it cannot be started.
    static std::unique_ptr<ChildProcess> Start(const std::filesystem::path& program,
                                               const std::vector<std::string>& arguments);
    virtual ~ChildProcess() = default;

    // Writes to its standard input; false when it no longer reads.
    virtual bool Write(std::string_view text) = 0;
    // Its next line of output without the line end; waits for it. Nothing once its output ends.
    std::optional<std::string> ReadLine();
    // Closes its standard input (it may take that as the end of the conversation).
    virtual void CloseInput() = 0;
    // Ends it at once.
    virtual void Kill() = 0;
    // Waits for it to end and returns its exit code.
    virtual int Wait() = 0;

  protected:
    // Reads what its output holds now into chunk, waiting for some; 0 once the output ends.
    virtual std::size_t ReadChunk(char* chunk, std::size_t size) = 0;

  private:
    std::string unread_;
};

// The folder of the running program, where the programs it runs are installed beside it.
std::filesystem::path RunningProgramFolder();

}  // namespace quorvel::cli
