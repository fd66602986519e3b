// Arbitrary bytes into the inspector: the first byte picks the file kind and the model (or
// none), the rest is the file. Every result is also rendered as text and JSON.

#include <cstddef>
#include <cstdint>
#include <span>

#include "cli/file_inspection.hpp"
#include "cli/inspection_output.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvel::cli;
    if (size == 0) return 0;
    constexpr FileKind kKinds[] = {FileKind::Menu, FileKind::Mms, FileKind::Smtp};
    const FileKind kind = kKinds[data[0] % 3];
    const int model = (data[0] / 3) % 18;  // 0: no model given
    const std::span<const std::uint8_t> file(data + 1, size - 1);
    const Addends addends{0x3A5C, 0x5C3A};
    const FileInspection inspection =
        InspectFile(kind, file, model == 0 ? std::nullopt : std::optional<int>(model), addends);
    const std::string text = InspectionText("fuzz", inspection, data[0] & 1);
    const std::string json = JsonText(InspectionJson("fuzz", inspection, true));
    return text.empty() || json.empty() ? -1 : 0;
}
