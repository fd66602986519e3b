#pragma once
// What the desktop program writes for given settings: the camera editor driven like a user,
// and the messaging generation functions of the core. The command line must match them.

#include <cstdint>
#include <string>
#include <vector>

#include "camera/camera_settings.hpp"
#include "mms/mms_settings.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel::testing {

// The state of the desktop run: model, language as chosen in the main window, system,
// TV mode. The clock is always 2014-05-07 10:20:30.
struct RunState {
    int model = 1;
    int language = 2;
    bool chineseSystem = false;
    std::uint32_t tvMode = 0;
};

// Opens the camera editor of the model, sets every choice and number of the class to the
// target's value as a user would, and presses Generate (or Default).
std::vector<std::uint8_t> CameraEditorFile(const RunState& state, const CameraSettings& target,
                                           bool pressDefault = false);

// setup.dat and smtp.dat as GenerateMmsFile and GenerateSmtpFile write them with the
// compiled addends; empty when the generation refused.
std::vector<std::uint8_t> CoreMmsFile(const RunState& state, const MmsSettings& settings);
std::vector<std::uint8_t> CoreSmtpFile(const RunState& state, const SmtpSettings& settings);

// The [menu] section for the settings: every field of the model's class by the names of
// the camera catalogue, choices as positions.
std::string MenuSection(int model, const CameraSettings& settings);

}  // namespace quorvel::testing
