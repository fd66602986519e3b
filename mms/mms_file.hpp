#pragma once
// The whole generation of setup.dat: checks, preset, remote-control check, records, file.

#include <string_view>

#include "catalogue/editor_context.hpp"
#include "mms/mms_settings.hpp"

namespace quorvel {

inline constexpr std::u16string_view kMmsFileName = u"setup.dat";

enum class MmsGenerateOutcome {
    Written,     // setup.dat is complete; the success message was shown
    Refused,     // a check failed; its message was shown
    Unstorable,  // a text the code page cannot hold; the message names the field
    FileFailed,  // the file system failed; the message names the file and the reason
    OutOfRange,  // a choice outside its list, which no editor produces; nothing shown
};

// Works on the values as last read from the editor; shows every message through ctx.messages.
// The check value carries ctx.settings.mmsAddend exactly for International phone numbers.
MmsGenerateOutcome GenerateMmsFile(const EditorContext& ctx, const MmsSettings& settings,
                                   MmsVariant variant, int model);

}  // namespace quorvel
