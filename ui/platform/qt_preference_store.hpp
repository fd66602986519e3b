#pragma once
// The stored preferences through QSettings: on Windows one registry key
// Software\Microsoft\Windows\CurrentVersion\App Paths\Quorvel.exe (under the current user or
// the local machine) with DWORD numbers and a REG_SZ text; elsewhere an INI file in the user's
// configuration folder. The program's configuration values are read from the same place and
// never written. ui/platform/desktop_preferences.hpp puts the two registry keys together.

#include <QString>
#include <memory>

#include "common/preference_store.hpp"

class QSettings;

namespace quorvel {

#if defined(Q_OS_WIN)
enum class RegistryRoot { CurrentUser, LocalMachine };
#endif

class QtPreferenceStore final : public PreferenceStore {
  public:
#if defined(Q_OS_WIN)
    // The program's key under one root (not compiled on the build machines: no Qt for Windows).
    explicit QtPreferenceStore(RegistryRoot root);
#else
    // The program's own INI file.
    QtPreferenceStore();
#endif
    // An INI file of the caller's choice (tests, tools).
    explicit QtPreferenceStore(const QString& iniFile);
    ~QtPreferenceStore() override;

    bool OpenKey() override;
    bool CreateKey() override;
    StoredNumber ReadNumber(std::string_view name) override;
    bool WriteNumber(std::string_view name, std::uint32_t value) override;
    StoredText ReadText(std::string_view name) override;
    bool WriteText(std::string_view name, std::u16string_view value) override;
    std::optional<std::u16string> ReadSetting(std::string_view name) const override;
    // The registry key, or the INI file with the system's separators.
    std::u16string Location() const override;

  private:
    bool KeyExists() const;
    bool Commit();

    std::unique_ptr<QSettings> settings_;
    QString registryParent_;  // the parent of the registry key; empty for an INI file
};

}  // namespace quorvel
