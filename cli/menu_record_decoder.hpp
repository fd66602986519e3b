#pragma once
// Reading menu.dat back into settings. The layout is learnt from EncodeMenuRecord itself:
// every input of the encoder is varied and the bytes it moves are noted; a reading tries the
// values of each input in order until the encoder writes the file's bytes, and the whole
// record is encoded again to confirm it. So the reading can never disagree with the writing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "camera/camera_settings.hpp"
#include "common/clock.hpp"
#include "common/record.hpp"

namespace quorvel::cli {

// Everything EncodeMenuRecord takes besides the class.
struct MenuInput {
    CameraSettings settings;
    CapturedClock clock;
    std::uint8_t languageByte = 0;
    std::uint8_t tvModeByte = 0;
};

struct MenuByteDifference {
    std::size_t position;
    std::uint8_t found;
    std::uint8_t expected;  // what the model writes there for the settings read
};

struct DecodedMenu {
    int model = 1;
    MenuInput input;
    std::vector<std::string> unstoredFields;      // settings of the class the record lacks
    std::vector<MenuByteDifference> differences;  // bytes 0..55 the model cannot have written
    bool Fits() const { return differences.empty(); }
};

// The record as the model's class writes it. Settings the record does not carry keep the
// values the model's editor opens with.
DecodedMenu DecodeMenuRecord(const RecordBlock& record, int model);

}  // namespace quorvel::cli
