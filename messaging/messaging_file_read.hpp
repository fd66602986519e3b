#pragma once
// Read of setup.dat or smtp.dat into an editor: the file's bytes, its reading, the values
// shown, and one message that says what was read or why nothing was.

#include <string>
#include <string_view>

#include "common/editor_file_read.hpp"
#include "common/services/message_sink.hpp"
#include "common/messages.hpp"
#include "messaging/messaging_file_reading.hpp"

namespace quorvel {

// read(bytes) gives a MessagingFileReading; show(settings) puts the settings into the editor.
// Only a file read without any problem changes the editor. addendSetting names the
// configuration value of the addend (MmsCheckAddend, SmtpCheckAddend).
template <typename Read, typename Show>
void ReadMessagingFile(FileWriter& files, MessageSink& messages, const std::u16string& path,
                       std::u16string_view addendSetting, MessageLanguage language, Read read,
                       Show show) {
    const auto bytes = ReadEditorFile(files, messages, path, language);
    if (!bytes) return;
    const auto reading = read(*bytes);
    if (const auto refusal = ReadRefusalText(reading, path, addendSetting, language)) {
        ShowMessage(messages, *refusal);
        return;
    }
    show(reading.decoded.settings);
    ShowMessage(messages, ReadDoneMessage(path, language));
}

}  // namespace quorvel
