// Writes the program icon as PNG files into a hicolor icon theme folder, one per size, drawn
// by the same code as the running program's icon:
//     quorvel-write-icon-files OUTDIR NAME SIZE...
// gives OUTDIR/<SIZE>x<SIZE>/apps/NAME.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "ui/program_icon.hpp"

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: quorvel-write-icon-files OUTDIR NAME SIZE...\n");
        return 2;
    }
    const QString outDir = arguments.at(1);
    const QString name = arguments.at(2);
    const QIcon icon = ProgramIcon();
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int side = arguments.at(i).toInt(&isNumber);
        if (!isNumber || side <= 0 || side > 1024) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(arguments.at(i)));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(side);
        const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
        }
        if (!QDir().mkpath(folder) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
