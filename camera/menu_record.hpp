#pragma once
// menu.dat: one 60-byte record carrying the camera's settings, its clock, the interface
// language and the TV mode, protected by a CRC over bytes 0..49.

#include <cstdint>
#include <string_view>

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/services/clock.hpp"
#include "common/record.hpp"

namespace quorvel {

inline constexpr std::u16string_view kMenuFileName = u"menu.dat";
// The camera checks bytes 0..49 only; bytes 50..55 (the second Side PIR byte among them)
// lie outside the CRC.
inline constexpr std::size_t kMenuCrcLength = 50;

// The record of an editor class. Every byte holds the low 8 bits of its value; the year is
// clamped to 2010..2031 before it is stored as the year minus 2010.
RecordBlock EncodeMenuRecord(CameraEditorClass editor, const CameraSettings& settings,
                             const CapturedClock& clock, std::uint8_t languageByte,
                             std::uint8_t tvModeByte);

// The factory record of every class but the generic one: FF FF FF FF, zeros, CRC, CR LF.
RecordBlock FixedFactoryRecord();

}  // namespace quorvel
