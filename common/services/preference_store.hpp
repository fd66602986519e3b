#pragma once
// The stored preferences (four values under one key) and the program's read-only
// configuration values, which live in the same store.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

enum class ValueState { Present, Missing, Unreadable };

struct StoredNumber {
    ValueState state = ValueState::Missing;
    std::uint32_t value = 0;
};

struct StoredText {
    ValueState state = ValueState::Missing;
    std::u16string value;
};

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    // Opens the key with the rights to read and to write; false when it cannot be opened.
    virtual bool OpenKey() = 0;
    // Creates the key when it does not exist; false when that fails.
    virtual bool CreateKey() = 0;
    virtual StoredNumber ReadNumber(std::string_view name) = 0;
    virtual bool WriteNumber(std::string_view name, std::uint32_t value) = 0;
    virtual StoredText ReadText(std::string_view name) = 0;
    virtual bool WriteText(std::string_view name, std::u16string_view value) = 0;
    // A program configuration value (download page, default Wireless PWD, addends):
    // read-only, optional, never written by the program.
    virtual std::optional<std::u16string> ReadConfigurationValue(std::string_view name) const = 0;
    // Where the values live, for a person to find them: a registry key, a file.
    virtual std::u16string Location() const = 0;
};

}  // namespace quorvel
