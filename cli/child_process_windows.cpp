/*
 * Runs a child program on Windows behind the same interface, with pipes as its standard input and
 * output. Start makes the pipes, joins the program and its arguments into one quoted command line,
 * creates the process, closes the child's ends here and gives the process handle and the near ends
 * to a WindowsChild, which owns them. A process_ that is not null means the child has not been
 * waited for yet: Wait closes and clears it, and Kill and the destructor go by it.
 */
#if defined(_WIN32)

#include <windows.h>

#include <utility>

#include "cli/child_process.hpp"
#include "common/utf.hpp"

namespace quorvel::cli {
namespace {

// One argument as CommandLineToArgvW reads it back: quoted, with its quotes and the
// backslashes before them escaped.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes matter only before a quote: one before a quote becomes three, 1 * 2 + 1,
        // while the one in a\b stays single.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

class WindowsChild : public ChildProcess {
  public:
    WindowsChild(HANDLE process, HANDLE input, HANDLE output)
        : process_(process), input_(input), output_(output) {}
    ~WindowsChild() override {
        if (process_ != nullptr) {
            Kill();
            Wait();
        }
        CloseInput();
        if (output_ != nullptr) CloseHandle(output_);
    }

    bool Write(std::string_view text) override {
        while (!text.empty()) {
            DWORD written = 0;
            if (!WriteFile(input_, text.data(), static_cast<DWORD>(text.size()), &written,
                           nullptr) ||
                written == 0) {
                return false;
            }
            text.remove_prefix(written);
        }
        return true;
    }

  protected:
    std::size_t ReadChunk(char* chunk, std::size_t size) override {
        DWORD got = 0;
        // Once the child's end is closed and the pipe is empty, ReadFile fails, which counts as
        // the end of output.
        if (!ReadFile(output_, chunk, static_cast<DWORD>(size), &got, nullptr)) return 0;
        return got;
    }

  public:
    void CloseInput() override {
        if (input_ != nullptr) CloseHandle(input_);
        input_ = nullptr;
    }

    void Kill() override {
        if (process_ != nullptr) TerminateProcess(process_, 1);
    }

    int Wait() override {
        if (process_ == nullptr) return exitCode_;
        WaitForSingleObject(process_, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        CloseHandle(process_);
        process_ = nullptr;
        exitCode_ = static_cast<int>(code);
        return exitCode_;
    }

  private:
    HANDLE process_;
    HANDLE input_;
    HANDLE output_;
    int exitCode_ = -1;
};

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::filesystem::path& program,
                                                  const std::vector<std::string>& arguments) {
    // The attributes cover both ends of a pipe, so the near ends start inheritable too and lose
    // that below; a child holding the write end of its own input would not see that input end.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    HANDLE childOutput = nullptr;
    if (!CreatePipe(&childInput, &input, &inherited, 0)) return nullptr;
    if (!CreatePipe(&output, &childOutput, &inherited, 0)) {
        CloseHandle(childInput);
        CloseHandle(input);
        return nullptr;
    }
    // Only the child's own ends are inherited.
    SetHandleInformation(input, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);

    std::wstring commandLine = Quoted(program.wstring());
    for (const std::string& argument : arguments) {
        const std::u16string wide = FromUtf8(argument);
        commandLine += L" " + Quoted(std::wstring(wide.begin(), wide.end()));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    // CreateProcessW may change the command line in place, so it gets commandLine's own writable
    // buffer.
    const BOOL created =
        CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started);
    CloseHandle(childInput);
    CloseHandle(childOutput);
    if (!created) {
        CloseHandle(input);
        CloseHandle(output);
        return nullptr;
    }
    CloseHandle(started.hThread);
    return std::make_unique<WindowsChild>(started.hProcess, input, output);
}

std::filesystem::path RunningProgramFolder() {
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    // A length that fills the buffer means the path was cut off.
    if (length == 0 || length >= MAX_PATH * 4) return {};
    return std::filesystem::path(std::wstring(path, length)).parent_path();
}

}  // namespace quorvel::cli

#endif
