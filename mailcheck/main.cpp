// quorvel-mail-check: checks an e-mail account for the desktop program and quorvel-cli, which
// run it and read its steps. The request comes on standard input (the password never goes on
// the command line); each step goes to standard output as one line, as it is reached. Closing
// standard input cancels the check.

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "common/mail_check_lines.hpp"
#include "mailcheck/curl_check.hpp"
#include "mailcheck/request_rules.hpp"

namespace {

constexpr std::string_view kUsage =
    "Usage: quorvel-mail-check [--ca-file PATH]\n"
    "Checks an e-mail account for Quorvel Setup, which runs this program and hands it the\n"
    "request on standard input; it prints each step on standard output. Closing standard\n"
    "input cancels the check.\n"
    "  --ca-file PATH  trust the certificate authorities in PATH instead of the system's\n"
    "                  (for tests against a server with a certificate of their own)\n";

void Print(const quorvel::MailCheckStep& step) {
    const std::string line = quorvel::MailCheckStepLine(step) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    quorvel::mailcheck::CheckOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--ca-file" && i + 1 < argc) {
            options.caFile = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        } else {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
            return 2;
        }
    }

    quorvel::MailCheckRequestReader reader;
    std::string line;
    bool complete = false;
    while (std::getline(std::cin, line)) {
        if (!reader.TakeLine(line)) {
            complete = true;
            break;
        }
    }
    if (!complete) {
        std::fputs("quorvel-mail-check: no complete request on standard input\n", stderr);
        return 2;
    }

    // The caller keeps standard input open while it waits; when it closes (Cancel, or the
    // caller gone), the check stops.
    static std::atomic<bool> cancelled{false};
    std::thread([] {
        std::string rest;
        while (std::getline(std::cin, rest)) {
        }
        cancelled = true;
    }).detach();

    const quorvel::MailCheckRequest& request = reader.request();
    const auto checked = quorvel::mailcheck::CheckRequest(request);
    if (!checked.target) {
        Print({checked.refusal, {}});
        return 0;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    quorvel::mailcheck::RunCheck(*checked.target, request, options, cancelled, Print);
    // The input thread may still wait for a line: leave without waiting for it.
    std::fflush(stdout);
    std::_Exit(0);
}
