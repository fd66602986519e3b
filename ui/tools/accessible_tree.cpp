// quorvel-accessible-tree OUTDIR [LANGUAGE]: writes, for every dialog of the program, the tree
// that Qt hands to a screen reader (AT-SPI on Linux, UI Automation on Windows) as a text file
// named after the dialog's class: one line per node with its role, name, description and
// value, and whether it is read-only or unavailable. The entries of a list are left out. The
// language is an interface language index (default 2, English). Runs headless
// (QT_QPA_PLATFORM=offscreen).
//
// Exit status: 0 when every file was written, 1 otherwise.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QTextStream>
#include <cstdio>

#include "catalogue/language_catalogue.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/sample_dialogs.hpp"
#include "ui/tools/sample_windows.hpp"

namespace {

using namespace quorvel;

QString Quoted(const QString& text) {
    QString one = text;
    one.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + one + QLatin1Char('"');
}

void WriteNode(QTextStream& out, QAccessibleInterface* node, int depth) {
    if (node == nullptr) return;
    const QAccessible::State state = node->state();
    if (state.invisible) return;
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char* role = roles.valueToKey(node->role());
    out << QString(depth * 2, QLatin1Char(' '))
        << (role != nullptr ? QString::fromLatin1(role) : QString::number(node->role()))
        << " name=" << Quoted(node->text(QAccessible::Name));
    const QString description = node->text(QAccessible::Description);
    if (!description.isEmpty()) out << " description=" << Quoted(description);
    const QString value = node->text(QAccessible::Value);
    if (!value.isEmpty()) out << " value=" << Quoted(value);
    if (state.readOnly) out << " read-only";
    if (state.disabled) out << " unavailable";
    if (state.focusable && !state.readOnly && !state.disabled) out << " tab-stop";
    out << '\n';
    if (node->role() == QAccessible::ComboBox) return;  // its entries
    for (int i = 0; i < node->childCount(); ++i) WriteNode(out, node->child(i), depth + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: quorvel-accessible-tree OUTDIR [LANGUAGE]\n");
        return 1;
    }
    const int number =
        arguments.size() == 3 ? arguments[2].toInt() : LanguageNumber(Language::English);
    if (!IsLanguageNumber(number)) {
        std::fprintf(stderr, "no interface language %s\n", qPrintable(arguments[2]));
        return 1;
    }
    const Language language = LanguageOfNumber(number);
    const QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(arguments[1]));
        return 1;
    }
    for (const int number : TemplateNumbers()) {
        const bool written =
            ShowSampleWindow(number, language, [&](DialogModel&, DialogWidget& dialog) {
                QApplication::processEvents();
                const QString name = ToQString(DialogClassName(number));
                QFile file(folder.filePath(name + QStringLiteral(".txt")));
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                    return false;
                }
                QTextStream out(&file);
                out << "# " << name << " (dialog template " << number << "), language "
                    << ToQString(LanguageCode(language))
                    << ", as it opens: role, name, description, value per node\n";
                WriteNode(out, QAccessible::queryAccessibleInterface(&dialog), 0);
                out.flush();
                if (file.error() != QFileDevice::NoError) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                    return false;
                }
                return true;
            });
        if (!written) return 1;
    }
    return 0;
}
