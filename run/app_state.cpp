/*
 * Turns list positions and stored numbers into the state of a run and back. language_ and
 * chineseRequested_ change together: Chinese chosen on a system that is not Chinese leaves the
 * interface English with the flag set, and the values written out look at the flag before the
 * language.
 */
#include "run/app_state.hpp"

#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"

namespace quorvel {

Language DefaultLanguageFor(std::uint16_t systemLanguageId) {
    if (systemLanguageId == kChinesePrcLanguageId) return Language::Chinese;
    if (systemLanguageId == kGermanLiechtensteinLanguageId) return Language::German;
    return Language::English;
}

void AppState::RestoreLanguage(std::uint32_t storedValue) {
    // Only the low 16 bits count: 0x10003 is read as 3.
    const int value = static_cast<int>(storedValue & 0xFFFF);
    chineseRequested_ = false;
    language_ = LanguageOfNumber(value);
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
    // Position 0, Chinese, is dealt with above, so this index runs 1..14.
    language_ = kAllLanguages[static_cast<std::size_t>(listPosition)];
    chineseRequested_ = false;
}

void AppState::SelectModel(int listPosition) {
    if (listPosition < 0 || listPosition >= kModelCount) return;
    // List positions start at 0, model indexes at 1: position 16 is model 17.
    modelIndex_ = listPosition + 1;
}

void AppState::RestoreModel(std::uint32_t storedValue) {
    const int value = static_cast<int>(storedValue & 0xFFFF);
    modelIndex_ = IsValidModelIndex(value) ? value : 1;
}

std::uint32_t AppState::StoredLanguageValue() const {
    // RestoreLanguage must find the request again at the next start, not the English that stands
    // in for it.
    return chineseRequested_ ? 1u : static_cast<std::uint32_t>(LanguageNumber(language_));
}

std::uint8_t AppState::FileLanguageByte() const {
    return chineseRequested_ ? 1 : static_cast<std::uint8_t>(LanguageNumber(language_));
}

int AppState::LanguageListPosition() const {
    if (language_ == Language::Chinese || chineseRequested_) return 0;
    return PositionOf(language_);
}

}  // namespace quorvel
