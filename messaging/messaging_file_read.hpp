#pragma once
// Read of setup.dat or smtp.dat into an editor: the file's bytes, its reading, the values
// shown, and one message that says what was read or why nothing was.

#include <string>
#include <string_view>

#include "common/editor_file_read.hpp"
#include "common/messages.hpp"
#include "common/services/message_sink.hpp"
#include "messaging/messaging_file_reading.hpp"

namespace quorvel {

// read(bytes) gives a MessagingFileReading; show(settings) puts the settings into the editor.
// Only a file read without any problem changes the editor. addendSetting names the
// configuration value of the addend (MmsCheckAddend, SmtpCheckAddend); path names the file in
// the messages, and note goes under the message that it was read. False when the file was
// refused.
template <typename Bytes, typename Read, typename Show>
bool ShowMessagingFile(const Bytes& bytes, MessageSink& messages, std::u16string_view path,
                       std::u16string_view addendSetting, MessageLanguage language, Read read,
                       Show show, std::u16string_view note = {}) {
    const auto reading = read(bytes);
    if (const auto refusal = ReadRefusalText(reading, path, addendSetting, language)) {
        ShowMessage(messages, *refusal);
        return false;
    }
    show(reading.decoded.settings);
    ShowMessage(messages, ReadDoneMessage(path, language), note);
    return true;
}

// The file at path, read and shown as ShowMessagingFile shows it.
template <typename Read, typename Show>
void ReadMessagingFile(FileStore& files, MessageSink& messages, const std::u16string& path,
                       std::u16string_view addendSetting, MessageLanguage language, Read read,
                       Show show) {
    const auto bytes = ReadEditorFile(files, messages, path, language);
    if (bytes) ShowMessagingFile(*bytes, messages, path, addendSetting, language, read, show);
}

}  // namespace quorvel
