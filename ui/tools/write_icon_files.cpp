// Writes the program icon, drawn by the same code as the running program's icon, as files:
//     quorvel-write-icon-files OUTDIR NAME SIZE...
// gives OUTDIR/<SIZE>x<SIZE>/apps/NAME.png, a hicolor icon theme folder, and
//     quorvel-write-icon-files --ico FILE SIZE...
// gives one Windows icon file with an image at every size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <optional>

#include "ui/ico_file.hpp"
#include "ui/program_icon.hpp"

namespace {

std::optional<QList<int>> Sizes(const QStringList& arguments) {
    QList<int> sizes;
    for (const QString& argument : arguments) {
        bool isNumber = false;
        const int side = argument.toInt(&isNumber);
        if (!isNumber || side <= 0 || side > 1024) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(argument));
            return std::nullopt;
        }
        sizes.append(side);
    }
    return sizes;
}

QImage Draw(const QIcon& icon, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

int WriteThemeFolder(const QString& outDir, const QString& name, const QList<int>& sizes) {
    const QIcon icon = ProgramIcon();
    for (int side : sizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(side);
        const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !Draw(icon, side).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

int WriteIcoFile(const QString& path, const QList<int>& sizes) {
    const QIcon icon = ProgramIcon();
    QList<QImage> images;
    for (int side : sizes) images.append(Draw(icon, side));
    const QByteArray bytes = quorvel::IcoFileBytes(images);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "an icon file holds square images of 1 to 256 pixels\n");
        return 2;
    }
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Only images are drawn, so no display is needed; a cross build runs this tool under Wine,
    // which hands QT_QPA_PLATFORM on only as WINEQT_QPA_PLATFORM.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr,
                     "usage: quorvel-write-icon-files OUTDIR NAME SIZE...\n"
                     "       quorvel-write-icon-files --ico FILE SIZE...\n");
        return 2;
    }
    const std::optional<QList<int>> sizes = Sizes(arguments.mid(3));
    if (!sizes) return 2;
    if (arguments.at(1) == QStringLiteral("--ico")) return WriteIcoFile(arguments.at(2), *sizes);
    return WriteThemeFolder(arguments.at(1), arguments.at(2), *sizes);
}
