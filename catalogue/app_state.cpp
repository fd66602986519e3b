#include "catalogue/app_state.hpp"

#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"

namespace quorvel {

int DefaultLanguageFor(std::uint16_t systemLanguageId) {
    if (systemLanguageId == kChinesePrcLanguageId) return kChineseLanguage;
    if (systemLanguageId == kGermanLiechtensteinLanguageId) return kGermanLanguage;
    return kEnglishLanguage;
}

void AppState::RestoreLanguage(std::uint32_t storedValue) {
    const int value = static_cast<int>(storedValue & 0xFFFF);
    chineseRequested_ = false;
    languageIndex_ = IsValidLanguageIndex(value) ? value : kEnglishLanguage;
    if (languageIndex_ == kChineseLanguage && !chineseSystem_) {
        languageIndex_ = kEnglishLanguage;
        chineseRequested_ = true;
    }
}

void AppState::SelectLanguage(int listPosition) {
    if (listPosition < 0 || listPosition >= 15) return;
    if (listPosition == 0) {
        languageIndex_ = chineseSystem_ ? kChineseLanguage : kEnglishLanguage;
        chineseRequested_ = !chineseSystem_;
        return;
    }
    languageIndex_ = listPosition + 1;
    chineseRequested_ = false;
}

void AppState::SelectModel(int listPosition) {
    if (listPosition < 0 || listPosition >= kModelCount) return;
    modelIndex_ = listPosition + 1;
}

void AppState::RestoreModel(std::uint32_t storedValue) {
    const int value = static_cast<int>(storedValue & 0xFFFF);
    modelIndex_ = IsValidModelIndex(value) ? value : 1;
}

std::uint32_t AppState::StoredLanguageValue() const {
    return chineseRequested_ ? 1u : static_cast<std::uint32_t>(languageIndex_);
}

std::uint8_t AppState::FileLanguageByte() const {
    return chineseRequested_ ? 1 : static_cast<std::uint8_t>(languageIndex_ & 0xFF);
}

int AppState::LanguageListPosition() const {
    if (languageIndex_ == kChineseLanguage || chineseRequested_) return 0;
    return languageIndex_ - 1;
}

}  // namespace quorvel
