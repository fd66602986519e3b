/*
 * These bodies let tests script, refuse and record what the core asks of its services. The
 * scripted doubles note each request first and then take the front of a queue, so the order in
 * which a test queues answers must match the order of the calls. The preference store answers from
 * maps behind switches that refuse access, and the file store hooks a fault into the steps of
 * DiskFileStore. TempFolder and the byte helpers work on the real disk and turn bytes into hex
 * text and back.
 */
#include "support/fakes.hpp"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/hex_text.hpp"

namespace quorvel::testing {

std::vector<std::u16string> RecordingMessageSink::Texts() const {
    std::vector<std::u16string> texts;
    for (const auto& m : shown) texts.push_back(m.text);
    return texts;
}

// The request is noted before the queue is looked at, so a cancelled choice counts too. With
// answers {nullopt, "x"}, three calls give cancel, "x" and cancel.
std::optional<std::u16string> ScriptedFolderPicker::PickFolder(const std::u16string& startFolder,
                                                               std::u16string_view title) {
    ++calls;
    starts.push_back(startFolder);
    titles.emplace_back(title);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

// Saving and opening draw from the same `files` queue and both add to `suggested`, so a test that
// mixes them must queue answers in call order.
std::optional<std::u16string> ScriptedProfileStore::PickFileToSave(
    const std::u16string& suggestedPath) {
    ++saveCalls;
    suggested.push_back(suggestedPath);
    if (files.empty()) return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

std::optional<std::u16string> ScriptedProfileStore::PickFileToOpen(const std::u16string& startPath,
                                                                   std::u16string_view title) {
    ++openCalls;
    openTitles.emplace_back(title);
    suggested.push_back(startPath);
    if (files.empty()) return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

bool ScriptedProfileStore::Confirm(std::u16string_view question) {
    questions.emplace_back(question);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

// The step is noted before any test of it, so `stepsReached` also holds the steps that pass. The
// name is matched as a plain ending: "a.bin" fits "/x/a.bin" and "/x/ba.bin" alike.
std::optional<SystemFault> FaultInjectingFileStore::InjectedFault(FileStep step,
                                                                  const std::u16string& path) {
    stepsReached.push_back(step);
    if (!failStep || *failStep != step) return std::nullopt;
    // The length must be compared first: for a path shorter than the name the unsigned subtraction
    // would wrap round, and compare would throw.
    if (!failName.empty() &&
        (path.size() < failName.size() ||
         path.compare(path.size() - failName.size(), failName.size(), failName) != 0)) {
        return std::nullopt;
    }
    return SystemFault{reason, cause};
}

std::u16string FaultInjectingFileStore::TemporaryPathFor(const std::u16string& path, int attempt) {
    if (!foreseeableNames) return DiskFileStore::TemporaryPathFor(path, attempt);
    // The suffix is pure ASCII, so widening it char by char gives valid UTF-16: attempt 2 on
    // "a.bin" becomes "a.bin.tmp2".
    const std::string suffix = ".tmp" + std::to_string(attempt);
    return path + std::u16string(suffix.begin(), suffix.end());
}

bool MemoryPreferenceStore::OpenKey() {
    return keyExists && canOpen;
}

bool MemoryPreferenceStore::CreateKey() {
    if (!canCreate) return false;
    keyExists = true;
    return true;
}

StoredNumber MemoryPreferenceStore::ReadNumber(std::string_view name) {
    // The unreadable list wins over the map, so a name on it reads as Unreadable whether or not a
    // number is stored.
    if (std::find(unreadable.begin(), unreadable.end(), name) != unreadable.end()) {
        return {ValueState::Unreadable, 0};
    }
    auto it = numbers.find(name);
    if (it == numbers.end()) return {ValueState::Missing, 0};
    return {ValueState::Present, it->second};
}

bool MemoryPreferenceStore::WriteNumber(std::string_view name, std::uint32_t value) {
    // A refused write leaves both the map and `writes` untouched, so `writes` lists successful
    // writes only, a repeated name once per write.
    if (!canWrite) return false;
    numbers[std::string(name)] = value;
    writes.emplace_back(name);
    return true;
}

StoredText MemoryPreferenceStore::ReadText(std::string_view name) {
    if (std::find(unreadable.begin(), unreadable.end(), name) != unreadable.end()) {
        return {ValueState::Unreadable, {}};
    }
    // Texts and numbers are kept apart: a name written only as a number is Missing here.
    auto it = texts.find(name);
    if (it == texts.end()) return {ValueState::Missing, {}};
    return {ValueState::Present, it->second};
}

bool MemoryPreferenceStore::WriteText(std::string_view name, std::u16string_view value) {
    if (!canWrite) return false;
    texts[std::string(name)] = std::u16string(value);
    writes.emplace_back(name);
    return true;
}

std::optional<std::u16string> MemoryPreferenceStore::ReadConfigurationValue(
    std::string_view name) const {
    auto it = configuration.find(name);
    if (it == configuration.end()) return std::nullopt;
    return it->second;
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate =
            base / ("quorvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // This is true only when the folder was newly made, so a leftover of the same name is
        // passed over and the next counter value tried. The process id keeps parallel test
        // processes apart, the counter the folders of one process.
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            break;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A test may have taken rights from the folder, and without them its entries could not be
    // deleted. The error_code forms keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());  // UTF-8 on every system
    }
    // Directory iteration has no fixed order, so sorting is what lets a test compare the whole
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators skip no whitespace, so each byte arrives as stored. A file that
    // cannot be opened reads as empty.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    // Tokens are split at whitespace and each becomes one byte, so "00 0A FF" gives 0, 10, 255,
    // while "0AFF" would be cut to the single byte 255. A token that does not begin as a hex
    // number makes stoul throw.
    std::istringstream in{std::string(hex)};
    std::string token;
    while (in >> token) bytes.push_back(static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
    return bytes;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    return HexBytes(bytes);
}

}  // namespace quorvel::testing
