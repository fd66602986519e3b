/*
 * Converts paths to and from UTF-8 and moves whole files in and out of strings in binary mode, so
 * that line endings reach a test unchanged.
 */
#include "cli_process.hpp"

#include <fstream>
#include <sstream>

namespace quorvel::testing {

std::filesystem::path ExampleFile(const std::string& name) {
    // Absolute with its drive on Windows, so that it holds in any work folder.
    return std::filesystem::absolute(QUORVEL_EXAMPLES_DIR) / name;
}

std::filesystem::path Utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string NativeSeparators(std::string path) {
#if defined(_WIN32)
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
#endif
    return path;
}

// Replaces any earlier content; the folder must exist, and a failed write raises no error.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, just like an empty one.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace quorvel::testing
