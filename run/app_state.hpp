#pragma once
// The state of one run: the interface language, the model being configured and the two
// values every file carries (the language byte and the TV mode).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/language.hpp"

namespace quorvel {

inline constexpr std::uint16_t kChinesePrcLanguageId = 2052;
inline constexpr std::uint16_t kGermanLiechtensteinLanguageId = 5127;

// The language used when nothing is stored: Chinese for 2052, German for 5127 only,
// English for every other identifier (German (Germany), 1031, included).
Language DefaultLanguageFor(std::uint16_t systemLanguageId);

class AppState {
  public:
    explicit AppState(bool chineseSystem = false) : chineseSystem_(chineseSystem) {}

    // Start-up: the stored (or default) language. A stored Chinese on a system that is not
    // Chinese runs the interface in English and asks the camera for Chinese. A value that
    // names no language is taken as English.
    void RestoreLanguage(std::uint32_t storedValue);
    // The main window's language list, position 0..14. Other positions are ignored.
    void SelectLanguage(int listPosition);
    // The main window's model list, position 0..16. Other positions are ignored.
    void SelectModel(int listPosition);
    // A stored model index; one above 17 (or below 1) is taken as 1.
    void RestoreModel(std::uint32_t storedValue);
    void SetTvMode(std::uint32_t storedValue) { tvMode_ = storedValue & 0xFFFF; }

    Language language() const { return language_; }
    bool chineseSystem() const { return chineseSystem_; }
    bool chineseRequested() const { return chineseRequested_; }
    int modelIndex() const { return modelIndex_; }
    std::uint32_t tvMode() const { return tvMode_; }

    // The value stored as the preference "language": the language the user chose.
    std::uint32_t StoredLanguageValue() const;
    // The language byte of every file: 1 when Chinese was requested, else the
    // number of the interface language.
    std::uint8_t FileLanguageByte() const;
    std::uint8_t TvModeByte() const { return static_cast<std::uint8_t>(tvMode_ & 0xFF); }
    bool UsesChineseMessages() const { return language_ == Language::Chinese; }
    // The language of the messages: the interface language unless one is set (the command
    // line keeps its messages in English).
    Language messageLanguage() const { return messageLanguage_.value_or(language_); }
    void SetMessagesIn(Language language) { messageLanguage_ = language; }
    // The position the language list shows for this state.
    int LanguageListPosition() const;
    // Whether the user is still to be told why a chosen Chinese keeps the interface English:
    // true the first time in a run, false after.
    bool TakeEnglishInterfaceNote() { return !std::exchange(englishInterfaceNoted_, true); }
    // Whether the user is still to be told that a file was written with a configured check
    // addend: true the first time in a run, false after.
    bool TakeConfiguredAddendNote() { return !std::exchange(configuredAddendNoted_, true); }

    // The profile last applied to a card in this run, offered again for the next card;
    // empty when there is none.
    const std::u16string& appliedProfile() const { return appliedProfile_; }
    void RememberAppliedProfile(std::u16string path) { appliedProfile_ = std::move(path); }
    // The profile last saved, opened or applied (in this run or, as stored, an earlier one),
    // where the next profile dialog starts (the editors' and Apply's alike); empty when none.
    const std::u16string& lastProfile() const { return lastProfile_; }
    void RememberLastProfile(std::u16string path) { lastProfile_ = std::move(path); }

  private:
    Language language_ = Language::English;
    bool chineseSystem_ = false;
    bool chineseRequested_ = false;
    int modelIndex_ = 1;
    std::uint32_t tvMode_ = 0;
    std::u16string appliedProfile_;
    std::u16string lastProfile_;
    bool englishInterfaceNoted_ = false;
    bool configuredAddendNoted_ = false;
    std::optional<Language> messageLanguage_;
};

}  // namespace quorvel
