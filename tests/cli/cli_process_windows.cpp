/*
 * Runs quorvel-cli through CreateProcessW and returns its output and exit code. The arguments are
 * joined into one quoted command line and the environment is rebuilt as one block, both as wide
 * text. Output goes to two hidden files in the work folder, read and removed once the process has
 * ended; their names are fixed, so runs in one work folder must not overlap. If the start fails,
 * err holds the reason and exitCode stays at -1.
 */
#if defined(_WIN32)

#include <windows.h>

#include <cwctype>

#include "cli_process.hpp"
#include "common/utf.hpp"

namespace quorvel::testing {

namespace {

std::wstring Wide(const std::string& utf8) {
    const std::u16string text = FromUtf8(utf8);
    return std::wstring(text.begin(), text.end());
}

// One argument as the C runtime of the child splits its command line again.
std::wstring Quoted(const std::wstring& argument) {
    // An empty argument has to be quoted, or it would vanish from the command line. Backslashes
    // alone need no quotes: C:\a passes as it is.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote. For a\"b the run of one becomes 1 * 2 + 1 =
        // 3, which the child reads as one backslash and a literal quote; before any other
        // character the run is written unchanged.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    // A run at the end is doubled, or its last backslash would escape the closing quote.
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring UpperCase(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

// The test's own environment with the extra variables on top (names ignore case here), as the
// block CreateProcessW takes: NAME=value entries, each ended by a zero, and a final zero.
std::wstring EnvironmentBlock(const std::map<std::string, std::string>& extra) {
    std::map<std::wstring, std::wstring> overrides;
    for (const auto& [name, value] : extra) overrides[UpperCase(Wide(name))] = Wide(value);
    std::wstring block;
    wchar_t* own = GetEnvironmentStringsW();
    for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring text(entry);
        // The search starts at 1 because Windows keeps entries such as =C:=C:\dir, whose name
        // itself begins with an equals sign.
        const std::size_t equals = text.find(L'=', 1);
        if (overrides.count(UpperCase(text.substr(0, equals))) != 0) continue;
        block.append(text).push_back(L'\0');
    }
    FreeEnvironmentStringsW(own);
    // The names go in as the caller spelled them; the upper-case form serves only for comparing.
    for (const auto& [name, value] : extra) block.append(Wide(name + "=" + value)).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    // TRUE makes the handle inheritable; without it the child could not use it as a standard
    // stream.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string LastError(const char* what) {
    return std::string("cannot start quorvel-cli: ") + what + " failed with error " +
           std::to_string(GetLastError());
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workFolder,
              const std::map<std::string, std::string>& environment) {
    const std::filesystem::path outFile = workFolder / ".cli-stdout";
    const std::filesystem::path errFile = workFolder / ".cli-stderr";
    const std::filesystem::path program = std::filesystem::absolute(QUORVEL_CLI_PATH);
    std::wstring commandLine = Quoted(program.wstring());
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
    std::wstring block = EnvironmentBlock(environment);

    CliRun run;
    // A child that reads its input meets the end of file at once instead of waiting for a console.
    HANDLE input = InheritableFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
    HANDLE output = InheritableFile(outFile, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE error = InheritableFile(errFile, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    // Relative paths in the arguments are taken from the work folder. Wine under load now and
    // then fails a start with ERROR_INTERNAL_ERROR before the child runs; that one is tried again.
    BOOL started = FALSE;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt > 0) {
            // This reads the error of the CreateProcessW call in the round before, so no other
            // system call may come in between. The waits are 200, 400, 600 and 800 ms, two seconds
            // at most.
            if (GetLastError() != ERROR_INTERNAL_ERROR) break;
            Sleep(200 * attempt);
        }
        // CreateProcessW may write into the command line, hence the writable buffer.
        started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                 CREATE_UNICODE_ENVIRONMENT, block.data(), workFolder.c_str(),
                                 &startup, &process);
    }
    // The error text is taken before the handles are closed, since CloseHandle can change the last
    // error.
    if (!started) run.err = LastError("CreateProcessW");
    for (HANDLE handle : {input, output, error}) {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    if (!started) return run;

    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // A crash code above the range of int turns negative: 0xC0000005 becomes -1073741819.
    run.exitCode = static_cast<int>(exitCode);
    run.out = ReadText(outFile);
    run.err = ReadText(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace quorvel::testing

#endif
