/*
 * Reads an editor's file through the file store and turns a failure into a message in the given
 * language.
 */
#include "common/editor_file_read.hpp"

#include "common/messages.hpp"
#include "common/services/message_sink.hpp"

namespace quorvel {

std::optional<std::vector<std::uint8_t>> ReadEditorFile(FileStore& files, MessageSink& messages,
                                                        const std::u16string& path,
                                                        Language language) {
    ReadOutcome file = files.ReadFile(path);
    if (!file) {
        // The user has been told by the time nullopt is returned, so the caller need only stop.
        ShowMessage(messages,
                    ReadRefusedMessage(path, ReadRefusal::Unreadable,
                                       FileErrorReason(file.failure(), language), language));
        return std::nullopt;
    }
    return std::move(file).value();
}

}  // namespace quorvel
