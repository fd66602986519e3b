#pragma once
// Messages as message boxes: the program's own in a box titled "Quorvel" with the program
// icon and one OK button, the dialog framework's in the standard warning box. Each box is
// application-modal and opens over the window it belongs to (OwnerWindow).

#include <string_view>

#include "common/services/message_sink.hpp"

class QMessageBox;

namespace quorvel {

class MessageBoxSink final : public MessageSink {
  public:
    void Show(MessageKind kind, std::u16string_view text, std::u16string_view detail) override;
};

// Fills a box as Show shows it, without running it: for the tests and the text-fit tool.
void PrepareMessageBox(QMessageBox& box, MessageKind kind, std::u16string_view text,
                       std::u16string_view detail);

// The width a box needs for its whole title: the title's text and what the frame's title bar
// holds beside it (the window icon and the buttons).
int TitleBarWidth(const QMessageBox& box);

}  // namespace quorvel
