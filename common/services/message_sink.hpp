#pragma once
// Where the core's messages go: a message box in the desktop program, stderr in the
// command line, a recording list in the tests.

#include <string_view>

namespace quorvel {

enum class MessageKind {
    Brand,      // the program's own message box, titled "Quorvel", with the program icon
    Framework,  // the dialog framework's own checks ("请输入一个整数。" and its siblings)
};

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Returns when the user has dismissed the message. The detail, when not empty, is a
    // second text under the message (the path of a written file, an address to copy).
    virtual void Show(MessageKind kind, std::u16string_view text, std::u16string_view detail) = 0;
};

// Every editor message goes through here.
inline void ShowMessage(MessageSink& sink, std::u16string_view text,
                        std::u16string_view detail = {}) {
    sink.Show(MessageKind::Brand, text, detail);
}

}  // namespace quorvel
