/*
 * Cuts the child's output into lines, keeping in unread_ whatever arrived past the last line
 * returned.
 */
#include "child_process.hpp"

#include <utility>

namespace quorvel::cli {

std::optional<std::string> ChildProcess::ReadLine() {
    for (;;) {
        const std::size_t end = unread_.find('\n');
        if (end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        char chunk[512];
        const std::size_t got = ReadChunk(chunk, sizeof chunk);
        if (got == 0) {
            if (unread_.empty()) return std::nullopt;
            // An unfinished last line is still returned; unread_ is then empty, so the next call
            // gives nothing.
            return std::exchange(unread_, std::string());
        }
        unread_.append(chunk, got);
    }
}

}  // namespace quorvel::cli
