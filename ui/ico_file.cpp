/*
 * Builds the bytes of an icon file in memory: the images are checked, each is encoded as a PNG,
 * and only then are the header, the directory entries and the pictures appended, in that order.
 * The PNGs are made first because a directory entry states the size and position of its picture.
 * If a check or an encoding fails, the result is an empty array and not part of a file.
 */
#include "ui/ico_file.hpp"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>

namespace quorvel {

namespace {

constexpr int kLargestSide = 256;
constexpr qsizetype kHeaderBytes = 6;
constexpr qsizetype kEntryBytes = 16;

void AppendWord(QByteArray& bytes, quint16 value) {
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

void AppendDoubleWord(QByteArray& bytes, quint32 value) {
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

bool FitsTheDirectory(const QImage& image) {
    return !image.isNull() && image.width() == image.height() && image.width() <= kLargestSide;
}

// An empty array means the encoding failed, and IcoFileBytes then gives up the whole file.
QByteArray Png(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return png;
}

}  // namespace

QByteArray IcoFileBytes(const QList<QImage>& images) {
    if (images.isEmpty() || !std::all_of(images.begin(), images.end(), FitsTheDirectory)) {
        return {};
    }
    QList<QByteArray> payloads;
    for (const QImage& image : images) {
        payloads.append(Png(image));
        if (payloads.last().isEmpty()) return {};
    }

    QByteArray file;
    AppendWord(file, 0);  // reserved
    AppendWord(file, 1);  // an icon, not a cursor
    AppendWord(file, static_cast<quint16>(images.size()));
    // The first picture starts behind the whole directory: with two images at 6 + 2 * 16 = 38, and
    // after a first PNG of 1000 bytes the second starts at 1038.
    qsizetype offset = kHeaderBytes + kEntryBytes * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        // 256 does not fit the byte and is written as 0.
        const auto side = static_cast<char>(images[i].width() % kLargestSide);
        file.append(side);     // width
        file.append(side);     // height
        file.append('\0');     // no palette
        file.append('\0');     // reserved
        AppendWord(file, 1);   // colour planes
        AppendWord(file, 32);  // bits per pixel
        AppendDoubleWord(file, static_cast<quint32>(payloads[i].size()));
        AppendDoubleWord(file, static_cast<quint32>(offset));
        offset += payloads[i].size();
    }
    for (const QByteArray& payload : payloads) file.append(payload);
    return file;
}

}  // namespace quorvel
