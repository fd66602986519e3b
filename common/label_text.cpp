// Lookup of a label text across the label tables.

#include <algorithm>

#include "common/label_rows.hpp"

namespace quorvel {
namespace {

const LabelRow* FindRow(Label key) {
    for (auto rows : {MainWindowLabelRows(), EditorButtonLabelRows(), CameraLabelRows(),
                      MessagingLabelRows(), ProfileLabelRows()}) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [key](const LabelRow& r) { return r.key == key; });
        if (row != rows.end()) return &*row;
    }
    return nullptr;
}

}  // namespace

std::u16string_view LabelText(Label key, int languageIndex) {
    if (languageIndex < 1 || languageIndex > kLanguageCount) languageIndex = kEnglish;
    const LabelRow* row = FindRow(key);
    return row ? row->texts[languageIndex - 1] : std::u16string_view{};
}

std::u16string_view LabelKey(Label key) {
    return LabelText(key, kEnglish);
}

}  // namespace quorvel
