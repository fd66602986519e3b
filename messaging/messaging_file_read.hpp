#pragma once
// Read of setup.dat or smtp.dat into an editor: the file's reading, the values shown, and one
// message that says what was read or why nothing was.

#include <functional>
#include <string>
#include <string_view>

#include "common/messages.hpp"
#include "common/services/message_sink.hpp"
#include "messaging/messaging_file_reading.hpp"

namespace quorvel {

// read(bytes) gives a MessagingFileReading; show(settings) puts the settings into the editor.
// Only a file read without any problem changes the editor. path names the file in the
// messages; added() is said after the message that it was read (the other models the file
// fits), and note goes under it. False when the file was refused.
template <typename Bytes, typename Read, typename Show>
bool ShowMessagingFile(const Bytes& bytes, MessageSink& messages, std::u16string_view path,
                       const AddendConfiguration& addend, Language language, Read read, Show show,
                       std::u16string_view note = {},
                       const std::function<std::u16string()>& added = {}) {
    const auto reading = read(bytes);
    if (const auto refusal = ReadRefusalText(reading, path, addend, language)) {
        ShowMessage(messages, refusal->text, refusal->detail);
        return false;
    }
    show(reading.decoded.settings);
    std::u16string done = ReadDoneMessage(path, language);
    if (added) done += added();
    ShowMessage(messages, done, note);
    return true;
}

}  // namespace quorvel
