#pragma once
// Texts of the cards the main window lists, one per interface language (1..15).

#include <string_view>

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

// An index outside 1..15 gives the English text.
std::u16string_view CardLabelText(CardLabel key, Language language);

}  // namespace quorvel
