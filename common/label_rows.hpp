#pragma once
// Storage of the label tables: one row per label, its texts in language order.
// Only the lookups in label_text.cpp and the table tests read these rows directly.

#include <array>
#include <span>
#include <string_view>

#include "common/labels.hpp"

namespace quorvel {

struct LabelRow {
    Label key;
    // texts[i] belongs to language index i + 1 (1 Chinese, 2 English, ... 15 Russian).
    std::array<std::u16string_view, kLanguageCount> texts;
};

std::span<const LabelRow> MainWindowLabelRows();
std::span<const LabelRow> EditorButtonLabelRows();  // buttons and labels shared by editors
std::span<const LabelRow> CameraLabelRows();
std::span<const LabelRow> MessagingLabelRows();
std::span<const LabelRow> ProfileLabelRows();  // profiles: save, open, apply to a card

}  // namespace quorvel
