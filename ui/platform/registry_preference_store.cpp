/*
 * Reads and writes named values in one registry key, chosen by the root and key given to the
 * constructor. A read fetches type and bytes with ReadRaw and then interprets them with AsText or
 * AsNumber; a write first passes Writable and then goes through WriteValue. A method that needs
 * the key opens it afresh and closes it before returning, so no handle is shared between calls and
 * a change made by another program is seen by the next call. The class is compiled on Windows
 * only.
 */
#include "ui/platform/registry_preference_store.hpp"
#include "ui/platform/qt_text.hpp"

#if defined(_WIN32)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace quorvel {

namespace {

const wchar_t kProgramKeyPath[] = L"Software\\Quorvel Setup developers\\Quorvel Setup";
const wchar_t kAppPathsKeyPath[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Quorvel.exe";

const wchar_t* KeyPath(RegistryKey key) {
    return key == RegistryKey::Program ? kProgramKeyPath : kAppPathsKeyPath;
}

HKEY RootKey(RegistryRoot root) {
    return root == RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// The program's value names are ASCII; the names of values listed and copied are UTF-16,
// which a wchar_t holds as it is on Windows.
template <typename Char>
std::wstring WideName(std::basic_string_view<Char> name) {
    // Widens unit by unit without decoding, so a char name outside ASCII would come out wrong.
    return std::wstring(name.begin(), name.end());
}

// One of the program's keys, open for the given rights until the end of the scope.
class OpenedKey {
  public:
    OpenedKey(HKEY root, const wchar_t* path, REGSAM rights)
        : status_(RegOpenKeyExW(root, path, 0, rights, &key_)) {}
    ~OpenedKey() {
        if (status_ == ERROR_SUCCESS) RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    LSTATUS status() const { return status_; }
    // Usable only while this object lives and when status() is ERROR_SUCCESS.
    HKEY get() const { return key_; }

  private:
    // Must stay declared before status_: members are initialised in this order, and opening the
    // key, which happens while status_ is initialised, stores the handle here. The other way
    // round, the nullptr would overwrite it.
    HKEY key_ = nullptr;
    LSTATUS status_;
};

// What a registry value holds, not yet interpreted; type and data have a meaning only when state
// is Present.
struct RawValue {
    ValueState state = ValueState::Missing;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

RawValue ReadRaw(RegistryRoot root, RegistryKey path, std::string_view name) {
    const OpenedKey key(RootKey(root), KeyPath(path), KEY_QUERY_VALUE);
    // A key that does not exist holds no values, so the value is Missing. Other failures, such as
    // denied access, are Unreadable, which keeps callers from taking them for a value never set.
    if (key.status() == ERROR_FILE_NOT_FOUND) return {};
    if (key.status() != ERROR_SUCCESS) return {ValueState::Unreadable};
    const std::wstring wide = WideName(name);
    for (;;) {  // again when the value grew between asking its size and reading it
        RawValue value{ValueState::Present};
        DWORD size = 0;
        LSTATUS status =
            RegQueryValueExW(key.get(), wide.c_str(), nullptr, &value.type, nullptr, &size);
        if (status == ERROR_SUCCESS) {
            value.data.resize(size);
            status = RegQueryValueExW(key.get(), wide.c_str(), nullptr, &value.type,
                                      value.data.data(), &size);
        }
        if (status == ERROR_MORE_DATA) continue;
        if (status == ERROR_FILE_NOT_FOUND) return {};
        if (status != ERROR_SUCCESS) return {ValueState::Unreadable};
        // The value may have shrunk between the two calls; size now holds the bytes really read,
        // so the rest of the buffer is cut off.
        value.data.resize(size);
        return value;
    }
}

// The text of a REG_SZ or REG_EXPAND_SZ, up to its first zero (a tool may store none).
std::optional<std::u16string> AsText(const RawValue& value) {
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ) return std::nullopt;
    // The division drops an odd last byte: 5 bytes give 2 units. The bytes are copied because the
    // buffer is one of BYTEs, not of char16_t.
    std::u16string text(value.data.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), value.data.data(), text.size() * sizeof(char16_t));
    // The string's own terminator ends the search when the data holds no zero. Six bytes holding
    // "ab" and a zero give 3 units, cut to 2.
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return text;
}

std::optional<std::uint32_t> AsNumber(const RawValue& value) {
    switch (value.type) {
        case REG_DWORD: {
            std::uint32_t number = 0;
            // The registry does not tie a type to a length, so a value marked as a DWORD can have
            // any number of bytes; the check keeps the copy within the data.
            if (value.data.size() != sizeof number) return std::nullopt;
            std::memcpy(&number, value.data.data(), sizeof number);
            return number;
        }
        case REG_QWORD: {
            std::uint64_t number = 0;
            if (value.data.size() != sizeof number) return std::nullopt;
            std::memcpy(&number, value.data.data(), sizeof number);
            if (number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
            return static_cast<std::uint32_t>(number);
        }
        default: {
            // Decimal text, read as the INI file's numbers are.
            const auto text = AsText(value);
            // Types that are neither number nor text, such as REG_BINARY, end here.
            if (!text) return std::nullopt;
            bool ok = false;
            const qulonglong number = ToQString(*text).trimmed().toULongLong(&ok);
            if (!ok || number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
            return static_cast<std::uint32_t>(number);
        }
    }
}

}  // namespace

bool RegistryPreferenceStore::OpenKey() {
    if (!Writable()) return false;
    // Asks for the right to write as well, so a key that can only be read counts as not open. The
    // temporary closes the handle at the end of the statement.
    return OpenedKey(RootKey(root_), KeyPath(key_), KEY_QUERY_VALUE | KEY_SET_VALUE).status() ==
           ERROR_SUCCESS;
}

bool RegistryPreferenceStore::CreateKey() {
    if (!Writable()) return false;
    HKEY key = nullptr;
    // Opens the key with its values untouched when it exists, and otherwise creates it with the
    // missing keys above it, so calling this again does no more than open it.
    if (RegCreateKeyExW(RootKey(root_), KeyPath(key_), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

StoredNumber RegistryPreferenceStore::ReadNumber(std::string_view name) {
    const RawValue value = ReadRaw(root_, key_, name);
    if (value.state != ValueState::Present) return {value.state, 0};
    const auto number = AsNumber(value);
    if (!number) return {ValueState::Unreadable, 0};
    return {ValueState::Present, *number};
}

StoredText RegistryPreferenceStore::ReadText(std::string_view name) {
    const RawValue value = ReadRaw(root_, key_, name);
    if (value.state != ValueState::Present) return {value.state, {}};
    auto text = AsText(value);
    if (!text) return {ValueState::Unreadable, {}};
    return {ValueState::Present, std::move(*text)};
}

std::optional<std::u16string> RegistryPreferenceStore::ReadConfigurationValue(
    std::string_view name) const {
    const RawValue value = ReadRaw(root_, key_, name);
    if (value.state != ValueState::Present) return std::nullopt;
    if (auto text = AsText(value)) return text;
    // Only the two number types get this far with a usable value: a decimal text was already
    // returned above, unchanged.
    if (value.type == REG_DWORD || value.type == REG_QWORD) {
        if (const auto number = AsNumber(value)) return QString::number(*number).toStdU16String();
    }
    return std::nullopt;
}

namespace {

// Opens the key but never creates it, so a write fails until CreateKey has made the key. The size
// is in bytes. Writable is not asked here; that is up to the callers.
bool WriteValue(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type, const void* data,
                std::size_t size) {
    const OpenedKey key(root, path, KEY_SET_VALUE);
    return key.status() == ERROR_SUCCESS &&
           RegSetValueExW(key.get(), name, 0, type, static_cast<const BYTE*>(data),
                          static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

}  // namespace

bool RegistryPreferenceStore::WriteNumber(std::string_view name, std::uint32_t value) {
    if (!Writable()) return false;
    const DWORD number = value;
    // The temporary from WideName lives until the end of the full statement, so the pointer stays
    // valid throughout the call.
    return WriteValue(RootKey(root_), KeyPath(key_), WideName(name).c_str(), REG_DWORD, &number,
                      sizeof number);
}

bool RegistryPreferenceStore::WriteText(std::string_view name, std::u16string_view value) {
    if (!Writable()) return false;
    const std::u16string text(value);  // with its terminating zero, as a REG_SZ is stored
    // The size counts the zero too: "ab" is stored as 3 units, 6 bytes.
    return WriteValue(RootKey(root_), KeyPath(key_), WideName(name).c_str(), REG_SZ, text.c_str(),
                      (text.size() + 1) * sizeof(char16_t));
}

std::u16string RegistryPreferenceStore::Location() const {
    const std::u16string root =
        root_ == RegistryRoot::CurrentUser ? u"HKEY_CURRENT_USER\\" : u"HKEY_LOCAL_MACHINE\\";
    const std::wstring_view path(KeyPath(key_));
    return root + std::u16string(path.begin(), path.end());
}

// Failure to open or query the key gives an empty list, the same as a key without named values.
std::vector<WholeValue> RegistryPreferenceStore::Values() const {
    std::vector<WholeValue> values;
    const OpenedKey key(RootKey(root_), KeyPath(key_), KEY_QUERY_VALUE);
    if (key.status() != ERROR_SUCCESS) return values;
    DWORD longestName = 0;
    DWORD largestData = 0;
    if (RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &longestName, &largestData, nullptr, nullptr) != ERROR_SUCCESS) {
        return values;
    }
    // longestName does not count the terminating zero, which RegEnumValueW needs room for.
    std::vector<wchar_t> name(longestName + 1);
    std::vector<BYTE> data(largestData);
    for (DWORD index = 0;;) {
        // Both sizes go in as capacity and come out as length, so they are set again in each
        // round; otherwise a short value would leave too little room for the next.
        DWORD nameSize = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = REG_NONE;
        const LSTATUS status = RegEnumValueW(key.get(), index, name.data(), &nameSize, nullptr,
                                             &type, data.data(), &dataSize);
        if (status == ERROR_MORE_DATA) {  // a value grew meanwhile: make room and ask again
            // The status does not tell which buffer was too small, so both grow. A name buffer of
            // 10 becomes 276; 100 bytes of data with 500 reported become 500, as doubling alone
            // would not do. The index has not moved, so the same value is asked for again.
            name.resize(name.size() * 2 + 256);
            data.resize(std::max<std::size_t>(data.size() * 2, dataSize));
            continue;
        }
        if (status != ERROR_SUCCESS) break;  // ERROR_NO_MORE_ITEMS at the end
        ++index;
        // The unnamed value is App Paths' own entry (the program's path), no preference.
        if (nameSize == 0) continue;
        // nameSize is now the length without the zero and dataSize the bytes filled, so leftovers
        // of longer values stay out.
        values.push_back({std::u16string(name.data(), name.data() + nameSize), type,
                          std::vector<std::uint8_t>(data.data(), data.data() + dataSize)});
    }
    return values;
}

bool RegistryPreferenceStore::PutValue(const WholeValue& value) {
    // CreateKey comes first because it both refuses stores that must not be written and makes the
    // key WriteValue has to find. Type and bytes are stored as given, so a value listed by Values
    // keeps its type.
    return CreateKey() && WriteValue(RootKey(root_), KeyPath(key_),
                                     WideName(std::u16string_view(value.name)).c_str(), value.kind,
                                     value.bytes.data(), value.bytes.size());
}

bool RegistryPreferenceStore::RemoveValue(std::u16string_view name) {
    if (!Writable()) return false;
    const OpenedKey key(RootKey(root_), KeyPath(key_), KEY_SET_VALUE);
    // A value that is not there gives false as well, since RegDeleteValueW reports it as an error.
    return key.status() == ERROR_SUCCESS &&
           RegDeleteValueW(key.get(), WideName(name).c_str()) == ERROR_SUCCESS;
}

}  // namespace quorvel

#endif  // _WIN32
