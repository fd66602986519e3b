#pragma once
// Text to the terminal: the program's UTF-16 texts as UTF-8, results on stdout and
// diagnostics on stderr, and the message sink that collects what the core says.

#include <string>
#include <string_view>
#include <vector>

#include "common/services/message_sink.hpp"

namespace quorvel::cli {

void PrintLine(std::u16string_view text);  // stdout
void PrintLine(std::string_view text);
void PrintError(std::u16string_view text);  // stderr
void PrintError(std::string_view text);
// Text that ends its own lines (CLI11's help and usage errors), written as it stands.
void PrintLines(std::string_view text);       // stdout
void PrintErrorLines(std::string_view text);  // stderr

// Keeps the core's messages until the command knows whether its files were written.
class CollectedMessages : public MessageSink {
  public:
    void Show(MessageKind kind, std::u16string_view text, std::u16string_view detail) override;
    const std::vector<std::u16string>& texts() const { return texts_; }
    void Clear() { texts_.clear(); }

  private:
    std::vector<std::u16string> texts_;
};

}  // namespace quorvel::cli
