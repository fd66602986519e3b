#pragma once
// The one QApplication of the ui test program, with Chinese and Japanese drawn in the CJK font
// that the setup installs, so that measured widths are those of real glyphs.

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QString>

namespace quorvel::testing {

inline const QString kCjkFontFamily = QStringLiteral("WenQuanYi Micro Hei");

inline void EnsureOffscreenApplication() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    QFont font = QApplication::font();
    if (!font.families().contains(kCjkFontFamily)) {
        // The family that really draws Latin text stays first; an alias such as "Sans Serif"
        // would not be looked up inside a list of families.
        font.setFamilies({QFontInfo(font).family(), kCjkFontFamily});
        QApplication::setFont(font);
    }
}

}  // namespace quorvel::testing
