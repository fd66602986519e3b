// Quorvel Setup: writes the settings files of Quorvel trail cameras.
#include <QApplication>

#include "ui/program_icon.hpp"
#include "ui/shell/desktop_program.hpp"
#include "ui/shell/widget_dialog_runner.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel Setup"));
    // The installed desktop entry, so that a desktop shows its name and icon for our windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvel.Setup"));
    QApplication::setWindowIcon(ProgramIcon());
    quorvel::WidgetDialogRunner runner;
    quorvel::RunDesktopProgram(runner);
    return 0;
}
