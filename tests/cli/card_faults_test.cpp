// quorvel-cli against the faults of a real card and folder, seen from outside: a full card
// (no block left, no inode left), a folder without write rights, a read-only file, a missing
// folder and a folder standing where the file should go. Each ends with exit code 3 and a
// message naming the file and the reason, the old file byte for byte as it was and nothing
// left behind. And under strace: every file created in the output folder is created
// exclusively, and each rename is followed by a flush of the folder.

// POSIX only: it needs strace, unshare and file modes.
#if !defined(_WIN32)

#include <unistd.h>

#include <regex>
#include <sstream>

#include "cli_fixture.hpp"

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

const std::string kMenuSettings = "model = 8\n[menu]\ncameraMode = 1\n";
const std::string kOldMenu = "the old menu.dat, 60 bytes or not, kept as it is";

Names NamesIn(const fs::path& folder) {
    Names names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsAdministrator() {
    return ::geteuid() == 0;
}

class CardFaultsTest : public CliTest {
  protected:
    void ExpectRefused(const CliRun& run, const std::string& path, const std::string& reason) {
        EXPECT_EQ(run.exitCode, 3) << run.err;
        EXPECT_NE(run.err.find("File operation failed: " + path + " (" + reason + ")"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
};

// A small tmpfs mounted in a mount namespace of its own (a user namespace where the test
// does not run as root), filled up, then written to.
TEST_F(CardFaultsTest, AFullCardLeavesTheOldFileAndNothingElse) {
    const std::string script = R"(
        set -u
        mkdir card
        mount -t tmpfs -o "size=$SIZE,nr_inodes=$INODES,mode=0755" quorvel-card card || exit 97
        cp old-menu.dat card/menu.dat
        if [ "$FILL" = blocks ]; then
            dd if=/dev/zero of=card/fill bs=4096 2>/dev/null
        else
            i=0; while touch "card/f$i" 2>/dev/null; do i=$((i+1)); done
        fi
        ls -A card > before.txt
        "$CLI" generate profile.toml --out card > cli.out 2> cli.err
        echo $? > cli.rc
        ls -A card > after.txt
        cp card/menu.dat menu-after.dat
        umount card
    )";
    struct Case {
        std::string fill;  // what runs out
        std::string size;
        std::string inodes;
    };
    for (const Case& c : {Case{"blocks", "32k", "64"}, Case{"inodes", "1m", "8"}}) {
        SCOPED_TRACE(c.fill);
        Profile(kMenuSettings);
        WriteText(Work("old-menu.dat"), kOldMenu);
        const std::vector<std::string> unshare =
            IsAdministrator()
                ? std::vector<std::string>{"unshare", "-m", "--propagation", "private"}
                : std::vector<std::string>{"unshare", "-rm"};
        std::vector<std::string> argv = unshare;
        argv.insert(argv.end(), {"sh", "-c", script});
        const CliRun run = RunProgram(
            argv, work.path(),
            {{"CLI", CliPath()}, {"FILL", c.fill}, {"SIZE", c.size}, {"INODES", c.inodes}});
        if (!fs::exists(Work("cli.rc"))) {
            GTEST_SKIP() << "no small tmpfs can be mounted here (exit " << run.exitCode
                         << "): " << run.err;
        }
        EXPECT_EQ(ReadText(Work("cli.rc")), "3\n");
        const std::string err = ReadText(Work("cli.err"));
        EXPECT_NE(err.find("File operation failed: card/menu.dat (No space left on device)"),
                  std::string::npos)
            << err;
        EXPECT_EQ(ReadText(Work("menu-after.dat")), kOldMenu);
        EXPECT_EQ(ReadText(Work("after.txt")), ReadText(Work("before.txt")));
        EXPECT_NE(ReadText(Work("after.txt")).find("menu.dat"), std::string::npos);
        for (const char* name : {"cli.rc", "cli.err", "before.txt", "after.txt", "card"}) {
            fs::remove(Work(name));
        }
    }
}

struct FolderFault {
    const char* what;
    std::string out;     // the --out folder
    std::string reason;  // as the system words it
};

TEST_F(CardFaultsTest, FolderAndFileFaultsLeaveTheOldFileAndNothingElse) {
    const auto settings = Profile(kMenuSettings);
    const FolderFault faults[] = {
        {"a folder without write rights", "locked", "Permission denied"},
        {"a read-only file", "out", "Permission denied"},
        {"a missing folder", "missing", "No such file or directory"},
        {"a folder in place of the file", "taken", "Is a directory"},
    };
    fs::create_directory(Work("locked"));
    WriteText(Work("locked") / "menu.dat", kOldMenu);
    fs::permissions(Work("locked"), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    WriteText(Out() / "menu.dat", kOldMenu);
    fs::permissions(Out() / "menu.dat",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directories(Work("taken") / "menu.dat");
    WriteText(Work("taken") / "menu.dat" / "inside", "kept");

    for (const FolderFault& f : faults) {
        SCOPED_TRACE(f.what);
        const auto before = fs::exists(Work(f.out)) ? NamesIn(Work(f.out)) : Names{};
        // An administrator may write any folder: the locked folder is tried as nobody.
        std::vector<std::string> argv;
        if (IsAdministrator() && f.out == "locked") {
            fs::permissions(work.path(), fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add);
            argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        }
        argv.insert(argv.end(), {CliPath(), "generate", settings, "--out", f.out});
        const CliRun run = RunProgram(argv, work.path());
        ExpectRefused(run, f.out + "/menu.dat", f.reason);
        if (f.out == "missing") {
            EXPECT_FALSE(fs::exists(Work("missing")));
            continue;
        }
        EXPECT_EQ(NamesIn(Work(f.out)), before);
        if (f.out == "taken") {
            EXPECT_EQ(NamesIn(Work("taken") / "menu.dat"), Names{"inside"});
        } else {
            EXPECT_EQ(ReadText(Work(f.out) / "menu.dat"), kOldMenu);
        }
    }
}

// One strace line: the call, its quoted arguments and its result.
struct TracedCall {
    std::string call;
    std::vector<std::string> paths;
    std::string flags;
    long result = -1;
    std::string line;
};

std::vector<TracedCall> ReadTrace(const std::string& text) {
    static const std::regex callPattern(R"(^(\w+)\((.*)\)\s+=\s+(-?\d+))");
    static const std::regex pathPattern(R"re("([^"]*)")re");
    std::vector<TracedCall> calls;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, callPattern)) continue;
        TracedCall call{m[1], {}, m[2], std::stol(m[3]), line};
        const std::string arguments = m[2];
        for (auto it = std::sregex_iterator(arguments.begin(), arguments.end(), pathPattern);
             it != std::sregex_iterator(); ++it) {
            call.paths.push_back((*it)[1]);
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

bool InOut(const std::string& path) {
    return path.rfind("out/", 0) == 0;
}

TEST_F(CardFaultsTest, EveryFileInTheOutputFolderIsCreatedExclusivelyAndRenamesAreFlushed) {
    const auto settings = Profile(
        "model = 4\n[menu]\ncameraMode = 1\n[mms]\nphone1 = \"0171234567\"\n[smtp]\n"
        "smtpServer = \"mail.example.org\"\nsmtpPort = \"25\"\nsenderEmail = \"a@b.org\"\n"
        "senderPassword = \"pw\"\nrecipientEmail = \"c@d.org\"\n");
    WriteText(Out() / "menu.dat", kOldMenu);  // one file replaced, two made anew
    const CliRun run =
        RunProgram({"strace", "-o", "trace.txt", "-e",
                    "trace=open,openat,openat2,creat,rename,renameat,renameat2,fsync,fdatasync",
                    "--", CliPath(), "generate", settings, "--out", "out"},
                   work.path(),
                   // The leak check of a sanitizer build cannot run under ptrace.
                   {{"ASAN_OPTIONS", "detect_leaks=0"}});
    if (!fs::exists(Work("trace.txt")) || ReadText(Work("trace.txt")).empty()) {
        GTEST_SKIP() << "strace cannot trace here (exit " << run.exitCode << "): " << run.err;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(OutNames(), (Names{"menu.dat", "setup.dat", "smtp.dat"}));

    const std::vector<TracedCall> calls = ReadTrace(ReadText(Work("trace.txt")));
    int created = 0;
    int renamed = 0;
    std::map<long, std::string> folders;  // open folder descriptors
    bool flushPending = false;
    for (const TracedCall& c : calls) {
        SCOPED_TRACE(c.line);
        const bool opens = c.call == "open" || c.call == "openat" || c.call == "openat2";
        if ((opens || c.call == "creat") && !c.paths.empty() && InOut(c.paths[0])) {
            const bool creates = c.call == "creat" || c.flags.find("O_CREAT") != std::string::npos;
            if (creates) {
                ++created;
                EXPECT_NE(c.flags.find("O_EXCL"), std::string::npos);
                EXPECT_NE(c.flags.find("O_NOFOLLOW"), std::string::npos);
            }
        }
        if (opens && c.result >= 0) {
            // A descriptor number is used again once closed: only the last open counts.
            folders.erase(c.result);
            if (!c.paths.empty() && (c.paths[0] == "out" || c.paths[0] == "out/") &&
                c.flags.find("O_DIRECTORY") != std::string::npos) {
                folders[c.result] = c.paths[0];
            }
        }
        if (c.call.rfind("rename", 0) == 0 && c.paths.size() == 2 && InOut(c.paths[1])) {
            EXPECT_FALSE(flushPending) << "a rename before the folder of the last was flushed";
            ++renamed;
            flushPending = true;
        }
        if (c.call == "fsync" && flushPending) {
            const long fd = std::stol(c.flags);
            if (folders.count(fd) != 0) flushPending = false;
        }
    }
    EXPECT_EQ(created, 3);
    EXPECT_EQ(renamed, 3);
    EXPECT_FALSE(flushPending) << "the last rename was never flushed";
}

}  // namespace
}  // namespace quorvel::testing

#endif
