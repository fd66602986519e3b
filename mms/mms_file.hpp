#pragma once
// The whole generation of setup.dat: checks, preset, remote-control check, records, file.

#include <string_view>

#include "common/generate_outcome.hpp"
#include "mms/mms_settings.hpp"
#include "run/editor_context.hpp"

namespace quorvel {

inline constexpr std::u16string_view kMmsFileName = u"setup.dat";

// Writes setup.dat into folder from the values as last read from the editor (settings'
// own folder is not used), through ctx.files. The check value carries ctx.configuration.mmsAddend
// exactly for International phone numbers. Shows nothing: the outcome carries the message.
GenerateOutcome GenerateMmsFile(const EditorContext& ctx, const MmsSettings& settings,
                                MmsVariant variant, int model, std::u16string_view folder);

}  // namespace quorvel
