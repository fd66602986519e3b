#pragma once
// The stored preferences through QSettings in an INI file: the program's own in the user's
// configuration folder, or one of the caller's choice. The program's configuration values are
// read from the same file and never written. Windows keeps them in the registry instead
// (ui/platform/registry_preference_store.hpp).

#include <QString>
#include <memory>

#include "common/services/preference_store.hpp"

class QSettings;

namespace quorvel {

class QtPreferenceStore final : public PreferenceStore {
  public:
    // The program's own INI file.
    QtPreferenceStore();
    // An INI file of the caller's choice (tests, tools).
    explicit QtPreferenceStore(const QString& iniFile);
    ~QtPreferenceStore() override;

    bool OpenKey() override;
    bool CreateKey() override;
    StoredNumber ReadNumber(std::string_view name) override;
    bool WriteNumber(std::string_view name, std::uint32_t value) override;
    StoredText ReadText(std::string_view name) override;
    bool WriteText(std::string_view name, std::u16string_view value) override;
    std::optional<std::u16string> ReadConfigurationValue(std::string_view name) const override;
    // The INI file with the system's separators.
    std::u16string Location() const override;

  private:
    bool KeyExists() const;
    bool Commit();

    std::unique_ptr<QSettings> settings_;
};

}  // namespace quorvel
