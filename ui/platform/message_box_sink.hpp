#pragma once
// Messages as message boxes: the program's own in a box titled "Quorvel" with the program
// icon and one OK button, the dialog framework's in the standard warning box. Each box is
// modal and has no owner window.

#include "common/message_sink.hpp"

namespace quorvel {

class MessageBoxSink final : public MessageSink {
  public:
    void Show(MessageKind kind, std::u16string_view text, std::u16string_view detail) override;
};

}  // namespace quorvel
