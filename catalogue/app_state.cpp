/*
 * Keeps the chosen language and model and translates between list positions, stored numbers and
 * the language in use. Chinese is used only when chineseSystem_ is set; otherwise the interface
 * runs in English and chineseRequested_ remembers the choice. The stored value, the file byte and
 * the list position consult that flag, so the choice survives being saved and restored.
 */
#include "catalogue/app_state.hpp"

#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"

namespace quorvel {

int DefaultLanguageFor(std::uint16_t systemLanguageId) {
    if (systemLanguageId == kChinesePrcLanguageId) return Language::Chinese;
    if (systemLanguageId == kGermanLiechtensteinLanguageId) return Language::German;
    return Language::English;
}

void AppState::RestoreLanguage(std::uint32_t storedValue) {
    const int value = static_cast<int>(storedValue & 0xFFFF);
    chineseRequested_ = false;
    language_ = IsLanguageNumber(value) ? value : Language::English;
    if (language_ == Language::Chinese && !chineseSystem_) {
        language_ = Language::English;
        chineseRequested_ = true;
    }
}

void AppState::SelectLanguage(int listPosition) {
    if (listPosition < 0 || listPosition >= 15) return;
    if (listPosition == 0) {
        language_ = chineseSystem_ ? Language::Chinese : Language::English;
        chineseRequested_ = !chineseSystem_;
        return;
    }
    // Language numbers run one ahead of list positions: position 2 becomes language 3, and
    // LanguageListPosition subtracts the 1 again.
    language_ = listPosition + 1;
    chineseRequested_ = false;
}

void AppState::SelectModel(int listPosition) {
    // A position outside the list keeps the current model, whereas RestoreModel falls back to
    // model 1.
    if (listPosition < 0 || listPosition >= kModelCount) return;
    modelIndex_ = listPosition + 1;
}

void AppState::RestoreModel(std::uint32_t storedValue) {
    const int value = static_cast<int>(storedValue & 0xFFFF);
    modelIndex_ = IsValidModelIndex(value) ? value : 1;
}

std::uint32_t AppState::StoredLanguageValue() const {
    return chineseRequested_ ? 1u : static_cast<std::uint32_t>(language_);
}

std::uint8_t AppState::FileLanguageByte() const {
    return chineseRequested_ ? 1 : static_cast<std::uint8_t>(language_ & 0xFF);
}

int AppState::LanguageListPosition() const {
    if (language_ == Language::Chinese || chineseRequested_) return 0;
    return language_ - 1;
}

}  // namespace quorvel
