#pragma once
// Windows: the stored preferences and the configuration values in one of the program's
// registry keys under one root, numbers as REG_DWORD and texts as REG_SZ, as reg.exe and
// regedit write them. The program's key is Software\Quorvel Setup developers\Quorvel Setup;
// earlier versions kept them in Software\Microsoft\Windows\CurrentVersion\App Paths\Quorvel.exe,
// which is where Windows looks up programs, and which is only read now. It uses the registry
// functions rather than QSettings, which opens a key with the right to write even to read it
// (and so creates the machine's key when allowed) and stores a text that begins with '@' as
// "@@...". ui/platform/desktop_preferences.hpp puts the four keys together.

#include "app/moved_preferences.hpp"

#if defined(_WIN32)

namespace quorvel {

enum class RegistryRoot { CurrentUser, LocalMachine };
enum class RegistryKey { Program, AppPaths };

class RegistryPreferenceStore final : public CopyablePreferenceStore {
  public:
    // Only the current user's program key is ever written: opening another to write,
    // creating it and every write fail.
    explicit RegistryPreferenceStore(RegistryRoot root, RegistryKey key = RegistryKey::Program)
        : root_(root), key_(key) {}

    bool OpenKey() override;
    bool CreateKey() override;
    // A DWORD, a QWORD up to 0xFFFFFFFF or a decimal text; any other value is unreadable.
    StoredNumber ReadNumber(std::string_view name) override;
    bool WriteNumber(std::string_view name, std::uint32_t value) override;
    // A REG_SZ or REG_EXPAND_SZ (not expanded); any other value is unreadable.
    StoredText ReadText(std::string_view name) override;
    bool WriteText(std::string_view name, std::u16string_view value) override;
    // A text as it is, a number as its decimal text.
    std::optional<std::u16string> ReadConfigurationValue(std::string_view name) const override;
    // "HKEY_CURRENT_USER\Software\Quorvel Setup developers\Quorvel Setup" and the like.
    std::u16string Location() const override;

    // Every named value with its registry type and data; the unnamed (default) value is left
    // out, as App Paths keeps the program's path there.
    std::vector<WholeValue> Values() const override;
    bool PutValue(const WholeValue& value) override;
    bool RemoveValue(std::u16string_view name) override;

  private:
    bool Writable() const {
        return root_ == RegistryRoot::CurrentUser && key_ == RegistryKey::Program;
    }

    RegistryRoot root_;
    RegistryKey key_;
};

}  // namespace quorvel

#endif  // _WIN32
