#pragma once
// The first step of an editor's Read: the bytes of its file, or a message that says why
// there are none.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/language.hpp"
#include "common/services/file_store.hpp"

namespace quorvel {

class MessageSink;

std::optional<std::vector<std::uint8_t>> ReadEditorFile(FileStore& files, MessageSink& messages,
                                                        const std::u16string& path,
                                                        Language language);

}  // namespace quorvel
