#include "ui/platform/qt_preference_store.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <limits>

#include "ui/platform/qt_text.hpp"

namespace quorvel {

namespace {

#if defined(Q_OS_WIN)
// Not compiled on the build machines (no Qt for Windows there).
const QString kRegistryParent =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths");
const QString kRegistryKey = QStringLiteral("Quorvel.exe");

QString RootName(RegistryRoot root) {
    return root == RegistryRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER\\")
                                             : QStringLiteral("HKEY_LOCAL_MACHINE\\");
}
#endif

// A number as the store holds it: a DWORD in the registry, decimal text in an INI file.
std::optional<std::uint32_t> ToNumber(const QVariant& value) {
    bool ok = false;
    switch (value.typeId()) {
        case QMetaType::Int:
            return static_cast<std::uint32_t>(value.toInt());
        case QMetaType::UInt:
            return value.toUInt();
        case QMetaType::QString: {
            const qulonglong number = value.toString().trimmed().toULongLong(&ok);
            if (!ok || number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
            return static_cast<std::uint32_t>(number);
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::u16string> ToText(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString().toStdU16String();
}

}  // namespace

#if defined(Q_OS_WIN)
QtPreferenceStore::QtPreferenceStore(RegistryRoot root)
    : settings_(std::make_unique<QSettings>(
          RootName(root) + kRegistryParent + QLatin1Char('\\') + kRegistryKey,
          QSettings::NativeFormat)),
      registryParent_(RootName(root) + kRegistryParent) {}
#else
QtPreferenceStore::QtPreferenceStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Quorvel"), QStringLiteral("Setup"))) {}
#endif

QtPreferenceStore::QtPreferenceStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QtPreferenceStore::~QtPreferenceStore() = default;

std::u16string QtPreferenceStore::Location() const {
#if defined(Q_OS_WIN)
    if (!registryParent_.isEmpty())
        return (registryParent_ + QLatin1Char('\\') + kRegistryKey).toStdU16String();
#endif
    return QDir::toNativeSeparators(settings_->fileName()).toStdU16String();
}

bool QtPreferenceStore::KeyExists() const {
#if defined(Q_OS_WIN)
    if (!registryParent_.isEmpty()) {
        QSettings parent(registryParent_, QSettings::NativeFormat);
        return parent.childGroups().contains(kRegistryKey, Qt::CaseInsensitive);
    }
#endif
    return QFileInfo::exists(settings_->fileName());
}

bool QtPreferenceStore::OpenKey() {
    return KeyExists() && settings_->isWritable();
}

bool QtPreferenceStore::CreateKey() {
    if (!settings_->isWritable()) return false;
    if (!registryParent_.isEmpty() || KeyExists())
        return true;  // a writable registry key exists once opened
    const QFileInfo file(settings_->fileName());
    if (!QDir().mkpath(file.absolutePath())) return false;
    QFile empty(file.absoluteFilePath());
    return empty.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool QtPreferenceStore::Commit() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

StoredNumber QtPreferenceStore::ReadNumber(std::string_view name) {
    const QString key = ToQString(name);
    if (!settings_->contains(key)) return {ValueState::Missing, 0};
    const auto number = ToNumber(settings_->value(key));
    if (!number) return {ValueState::Unreadable, 0};
    return {ValueState::Present, *number};
}

bool QtPreferenceStore::WriteNumber(std::string_view name, std::uint32_t value) {
    // An unsigned int becomes a REG_DWORD in the registry.
    settings_->setValue(ToQString(name), static_cast<uint>(value));
    return Commit();
}

StoredText QtPreferenceStore::ReadText(std::string_view name) {
    const QString key = ToQString(name);
    if (!settings_->contains(key)) return {ValueState::Missing, {}};
    auto text = ToText(settings_->value(key));
    if (!text) return {ValueState::Unreadable, {}};
    return {ValueState::Present, std::move(*text)};
}

bool QtPreferenceStore::WriteText(std::string_view name, std::u16string_view value) {
    // A text without zero characters becomes a REG_SZ in the registry.
    settings_->setValue(ToQString(name), ToQString(value));
    return Commit();
}

std::optional<std::u16string> QtPreferenceStore::ReadSetting(std::string_view name) const {
    const QString key = ToQString(name);
    if (!settings_->contains(key)) return std::nullopt;
    const QVariant value = settings_->value(key);
    if (auto text = ToText(value)) return text;
    if (auto number = ToNumber(value)) return QString::number(*number).toStdU16String();
    return std::nullopt;
}

}  // namespace quorvel
