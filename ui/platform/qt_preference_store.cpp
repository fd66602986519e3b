/*
 * Keeps named numbers and texts in one INI file through a single QSettings object. A read tells
 * three cases apart: no such name, a value of the wrong form, and a usable value. A write sets the
 * value and then goes through Commit, so its result covers the file and not just the copy in
 * memory. The file plays the part of the interface's key: OpenKey wants it to exist, CreateKey
 * makes it.
 */
#include "ui/platform/qt_preference_store.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <limits>

#include "ui/platform/qt_text.hpp"

namespace quorvel {

namespace {

// A number as the INI file holds it: decimal text (or a number set by the caller).
std::optional<std::uint32_t> ToNumber(const QVariant& value) {
    bool ok = false;
    // A value parsed from the file is a QString, while one set through WriteNumber can come back
    // from memory as a UInt.
    switch (value.typeId()) {
        case QMetaType::Int:
            return static_cast<std::uint32_t>(value.toInt());
        case QMetaType::UInt:
            return value.toUInt();
        case QMetaType::QString: {
            const qulonglong number = value.toString().trimmed().toULongLong(&ok);
            // " 42 " gives 42; "4294967296" is one too large and gives nothing, as do "-1" and an
            // empty text.
            if (!ok || number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
            return static_cast<std::uint32_t>(number);
        }
        default:
            return std::nullopt;
    }
}

// QSettings parses an INI line with unquoted commas into a QStringList, which counts as no text
// here.
std::optional<std::u16string> ToText(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString().toStdU16String();
}

}  // namespace

QtPreferenceStore::QtPreferenceStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Quorvel"), QStringLiteral("Setup"))) {}

QtPreferenceStore::QtPreferenceStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

// Defined where QSettings is a complete type, which unique_ptr needs to delete it.
QtPreferenceStore::~QtPreferenceStore() = default;

std::u16string QtPreferenceStore::Location() const {
    return QDir::toNativeSeparators(settings_->fileName()).toStdU16String();
}

bool QtPreferenceStore::KeyExists() const {
    return QFileInfo::exists(settings_->fileName());
}

bool QtPreferenceStore::OpenKey() {
    // isWritable alone is not enough: it is also true for a missing file that could be created.
    return KeyExists() && settings_->isWritable();
}

bool QtPreferenceStore::CreateKey() {
    if (!settings_->isWritable()) return false;
    if (KeyExists()) return true;
    const QFileInfo file(settings_->fileName());
    if (!QDir().mkpath(file.absolutePath())) return false;
    QFile empty(file.absoluteFilePath());
    // QSettings makes no file while it has nothing to store, so an empty one is made here for
    // KeyExists to find. Append keeps the content of a file that appeared since the check.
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
    settings_->setValue(ToQString(name), ToQString(value));
    return Commit();
}

std::optional<std::u16string> QtPreferenceStore::ReadConfigurationValue(
    std::string_view name) const {
    const QString key = ToQString(name);
    if (!settings_->contains(key)) return std::nullopt;
    const QVariant value = settings_->value(key);
    // Text comes first so that a stored "007" is returned as it stands and not as "7".
    if (auto text = ToText(value)) return text;
    if (auto number = ToNumber(value)) return QString::number(*number).toStdU16String();
    return std::nullopt;
}

}  // namespace quorvel
