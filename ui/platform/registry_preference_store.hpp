#pragma once
// Windows: the stored preferences and the configuration values in the program's registry key
// Software\Microsoft\Windows\CurrentVersion\App Paths\Quorvel.exe under one root, numbers as
// REG_DWORD and texts as REG_SZ, as reg.exe and regedit write them. It uses the registry
// functions rather than QSettings, which opens a key with the right to write even to read it
// (and so creates the machine's key when allowed) and stores a text that begins with '@' as
// "@@...". ui/platform/desktop_preferences.hpp puts the user's and the machine's key together.

#include "common/services/preference_store.hpp"

#if defined(_WIN32)

namespace quorvel {

enum class RegistryRoot { CurrentUser, LocalMachine };

class RegistryPreferenceStore final : public PreferenceStore {
  public:
    // The local machine's key is only ever read: opening it to write, creating it and every
    // write fail.
    explicit RegistryPreferenceStore(RegistryRoot root) : root_(root) {}

    bool OpenKey() override;
    bool CreateKey() override;
    // A DWORD, a QWORD up to 0xFFFFFFFF or a decimal text; any other value is unreadable.
    StoredNumber ReadNumber(std::string_view name) override;
    bool WriteNumber(std::string_view name, std::uint32_t value) override;
    // A REG_SZ or REG_EXPAND_SZ (not expanded); any other value is unreadable.
    StoredText ReadText(std::string_view name) override;
    bool WriteText(std::string_view name, std::u16string_view value) override;
    // A text as it is, a number as its decimal text.
    std::optional<std::u16string> ReadSetting(std::string_view name) const override;
    // "HKEY_CURRENT_USER\Software\...\Quorvel.exe" or the same under HKEY_LOCAL_MACHINE.
    std::u16string Location() const override;

  private:
    bool Writable() const { return root_ == RegistryRoot::CurrentUser; }

    RegistryRoot root_;
};

}  // namespace quorvel

#endif  // _WIN32
