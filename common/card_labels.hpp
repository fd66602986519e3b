#pragma once
// Texts of the cards the main window lists, in the 15 interface languages.

#include <string_view>

#include "common/language.hpp"

namespace quorvel {

enum class CardLabel {
    MemoryCards,    // the frame around the list, and the list's name for a screen reader
    NoCardFound,    // the one line where no card is mounted
    RemovableDisk,  // a volume without a label
    UnknownModel,   // a menu.dat that no model writes
    Gigabytes,      // unit after a size of 1 GB and more
    Megabytes,      // unit after a smaller size
    DecimalPoint,   // "." or ","
};

std::u16string_view CardLabelText(CardLabel key, Language language);

}  // namespace quorvel
