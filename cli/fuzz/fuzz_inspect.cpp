// Arbitrary bytes into the inspector. The first byte picks the file kind (byte % 3), the model
// ((byte / 3) % 18, 0 for none) and, from 54 on, whether the line ends and the check value are
// made right first, so that the decoders see arbitrary settings instead of stopping at the
// CRC; the rest is the file. Every result is also rendered as text and JSON.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "cli/inspection_output.hpp"
#include "common/crc16.hpp"
#include "common/record.hpp"
#include "inspection/file_inspection.hpp"

namespace {

using namespace quorvel;
using namespace quorvel::cli;

constexpr Addends kAddends{0x3A5C, 0x5C3A};
constexpr std::size_t kRecordsBeforeCheck = 660;
constexpr std::size_t kMessagingFileSize = 720;

void MakeChecksRight(FileKind kind, std::vector<std::uint8_t>& file, bool addAddend) {
    for (std::size_t end = kRecordSize; end <= file.size(); end += kRecordSize) {
        file[end - 2] = 0x0D;
        file[end - 1] = 0x0A;
    }
    const std::span<const std::uint8_t> bytes(file);
    if (kind == FileKind::Menu && file.size() == kRecordSize) {
        const std::uint16_t crc = Crc16(bytes.first(50));
        file[kRecordCrcLow] = static_cast<std::uint8_t>(crc & 0xFF);
        file[kRecordCrcHigh] = static_cast<std::uint8_t>(crc >> 8);
    } else if (kind != FileKind::Menu && file.size() == kMessagingFileSize) {
        std::fill(file.begin() + kRecordsBeforeCheck, file.begin() + kRecordsBeforeCheck + 56, 0);
        const std::uint16_t addend =
            addAddend ? (kind == FileKind::Smtp ? kAddends.smtp : kAddends.mms) : 0;
        const auto check =
            static_cast<std::uint16_t>(Crc16(bytes.first(kRecordsBeforeCheck)) + addend);
        file[kRecordsBeforeCheck + kRecordCrcLow] = static_cast<std::uint8_t>(check & 0xFF);
        file[kRecordsBeforeCheck + kRecordCrcHigh] = static_cast<std::uint8_t>(check >> 8);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr FileKind kKinds[] = {FileKind::Menu, FileKind::Mms, FileKind::Smtp};
    const std::uint8_t selector = data[0];
    const FileKind kind = kKinds[selector % 3];
    const int model = (selector / 3) % 18;
    std::vector<std::uint8_t> file(data + 1, data + size);
    if (selector >= 54) MakeChecksRight(kind, file, selector & 0x80);
    const FileInspection inspection =
        InspectFile(kind, file, model == 0 ? std::nullopt : std::optional<int>(model), kAddends);
    const std::string text = InspectionText("fuzz", inspection, selector & 1);
    const std::string json = JsonText(InspectionJson("fuzz", inspection, true));
    // Every file, sound or not, is worded: empty output is a fault (libFuzzer takes -1 only as
    // "skip this input", so a broken promise aborts).
    if (text.empty() || json.empty()) std::abort();
    return 0;
}
