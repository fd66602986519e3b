#pragma once
// Every message the program can show, with sample values filled in: what the text-fit tool
// renders as message boxes and what the table tests read in every language.

#include <string>
#include <vector>

#include "common/language.hpp"

namespace quorvel {

struct MessageSample {
    std::string name;        // "Message 3", "ReadRefusedMessage(CheckMismatch)", ...
    bool framework = false;  // a message of the dialog framework
    std::u16string text;
    std::u16string detail;
};

std::vector<MessageSample> MessageSamples(Language language);

}  // namespace quorvel
