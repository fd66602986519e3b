#pragma once
// Read of setup.dat or smtp.dat into an editor: the file's bytes, its reading, the values
// shown, and one message that says what was read, naming the addend the file carries where
// it is not the configured one.

#include <string>
#include <string_view>

#include "common/editor_file_read.hpp"
#include "common/message_sink.hpp"
#include "common/messages.hpp"

namespace quorvel {

// read(bytes) gives a reading with Refusal(), decoded.settings, OtherAddend() and
// expectedAddend; show(settings) puts the settings into the editor.
template <typename Read, typename Show>
void ReadMessagingFile(FileWriter& files, MessageSink& messages, const std::u16string& path,
                       std::u16string_view addendSetting, bool chinese, Read read, Show show) {
    const auto bytes = ReadEditorFile(files, messages, path, chinese);
    if (!bytes) return;
    const auto reading = read(*bytes);
    if (const auto refusal = reading.Refusal()) {
        ShowMessage(messages, ReadRefusedMessage(path, *refusal, u"", chinese));
        return;
    }
    show(reading.decoded.settings);
    ShowMessage(messages, ReadDoneMessage(path, chinese) + OtherAddendNote(reading.OtherAddend(),
                                                                           reading.expectedAddend,
                                                                           addendSetting, chinese));
}

}  // namespace quorvel
