// The Windows icon file, read back by hand: its directory lists every image and each image is
// the program's icon as the program draws it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtEndian>

#include "offscreen_application.hpp"
#include "ui/ico_file.hpp"
#include "ui/program_icon.hpp"

namespace {

// Draws the icon afresh at the given side, so the first test can hold each stored image against
// its source. Both tests set up the application first, since painting an icon through Qt needs
// one.
QImage DrawnByProgram(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, which would show wherever the icon paints
    // nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ProgramIcon().paint(&painter, image.rect());
    return image;
}

quint16 Word(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 DoubleWord(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

TEST(IcoFile, ListsEverySizeAndHoldsTheImagesAsPng) {
    quorvel::testing::EnsureOffscreenApplication();
    const QList<int> sides = {16, 24, 32, 48, 64, 128, 256};
    QList<QImage> images;
    for (int side : sides) images.append(DrawnByProgram(side));
    const QByteArray file = quorvel::IcoFileBytes(images);

    // A 6-byte header and 16 bytes for each image: seven sides give 6 + 16 * 7 = 118, where the
    // first image must begin.
    const qsizetype directoryEnd = 6 + 16 * sides.size();
    // Word and DoubleWord read without a bounds check, so a file shorter than its directory has to
    // end the test here.
    ASSERT_GE(file.size(), directoryEnd);
    EXPECT_EQ(Word(file, 0), 0);  // reserved
    EXPECT_EQ(Word(file, 2), 1);  // an icon
    ASSERT_EQ(Word(file, 4), sides.size());
    // The images follow the directory back to back, up to the end of the file.
    qsizetype expectedOffset = directoryEnd;
    for (qsizetype i = 0; i < sides.size(); ++i) {
        const int side = sides[i];
        const qsizetype entry = 6 + 16 * i;
        // A side of 256 is written as 0.
        EXPECT_EQ(static_cast<quint8>(file[entry]), side % 256) << side;
        // The cast matters for 128, which a signed char would hold as -128.
        EXPECT_EQ(static_cast<quint8>(file[entry + 1]), side % 256) << side;
        EXPECT_EQ(file[entry + 2], 0) << side;  // no palette
        EXPECT_EQ(file[entry + 3], 0) << side;
        EXPECT_EQ(Word(file, entry + 4), 1) << side;   // planes
        EXPECT_EQ(Word(file, entry + 6), 32) << side;  // bits per pixel
        const quint32 size = DoubleWord(file, entry + 8);
        const quint32 offset = DoubleWord(file, entry + 12);
        ASSERT_EQ(offset, expectedOffset) << side;
        ASSERT_LE(offset + size, file.size()) << side;
        expectedOffset = offset + size;

        const QByteArray payload = file.mid(offset, size);
        EXPECT_TRUE(payload.startsWith("\x89PNG\r\n\x1a\n")) << side;
        const QImage stored = QImage::fromData(payload, "PNG");
        ASSERT_EQ(stored.size(), QSize(side, side)) << side;
        // Had the icon drawn nothing, both images compared below would be blank and still equal;
        // an opaque centre pixel rules that out.
        EXPECT_EQ(qAlpha(stored.pixel(side / 2, side / 2)), 255) << side;  // not a blank
        // QImage equality also looks at the format, so the premultiplied source and the decoded
        // PNG are brought to the same one.
        EXPECT_EQ(stored.convertToFormat(QImage::Format_ARGB32),
                  images[i].convertToFormat(QImage::Format_ARGB32))
            << side;
    }
    EXPECT_EQ(expectedOffset, file.size());
}

TEST(IcoFile, RefusesWhatTheDirectoryCannotDescribe) {
    quorvel::testing::EnsureOffscreenApplication();
    const QImage good = DrawnByProgram(16);
    // Two rows put a good image first, so one bad image must refuse the whole list.
    const struct {
        const char* what;
        QList<QImage> images;
    } cases[] = {
        {"no image", {}},
        {"257 pixels", {good, DrawnByProgram(257)}},
        {"not square", {QImage(32, 16, QImage::Format_ARGB32)}},
        {"a null image", {good, QImage()}},
    };
    for (const auto& refused : cases) {
        EXPECT_TRUE(quorvel::IcoFileBytes(refused.images).isEmpty()) << refused.what;
    }
}

}  // namespace
