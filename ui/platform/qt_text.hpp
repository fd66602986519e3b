#pragma once
// The core's UTF-16 texts and Qt's strings are the same code units.

#include <QString>
#include <string>
#include <string_view>

namespace quorvel {

inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

inline QString ToQString(std::string_view ascii) {
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

}  // namespace quorvel
