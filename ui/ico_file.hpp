#pragma once
// The Windows icon file format (.ico): a 6-byte header, a 16-byte directory entry per image,
// then the images. Every image is stored as a PNG, which Windows reads at every size since
// Vista and which keeps the alpha channel exactly.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace quorvel {

// An icon file holding `images` in the given order. Empty when there is no image or when one
// is not square or not 1 to 256 pixels wide: the directory has one byte per side.
QByteArray IcoFileBytes(const QList<QImage>& images);

}  // namespace quorvel
