/*
 * Asks the user for the profile file to save or open, and puts yes/no questions, in dialogs that
 * block until answered. Both file pickers go through Pick, which returns a path with the system's
 * separators, or nothing after a cancel; the file itself is neither read nor written here.
 */
#include "ui/platform/qt_profile_store.hpp"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/platform/owner_window.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/program_icon.hpp"

namespace quorvel {

namespace {

// Saving into a file that exists asks its own question (which part is replaced), so the
// toolkit's "already exists. Replace?" is not asked as well.
std::optional<std::u16string> Pick(QFileDialog::AcceptMode mode, const std::u16string& start,
                                   std::u16string_view title) {
    QFileDialog dialog(OwnerWindow(), ToQString(title), ToQString(std::u16string_view(start)));
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Saving must accept a name that does not exist yet; opening takes one existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("TOML (*.toml)"), QStringLiteral("* (*)")});
    // A name typed without an extension gets this one: "card" comes back as "card.toml".
    dialog.setDefaultSuffix(QStringLiteral("toml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdU16String();
}

}  // namespace

std::optional<std::u16string> QtProfileStore::PickFileToSave(const std::u16string& suggestedPath) {
    return Pick(QFileDialog::AcceptSave, suggestedPath, {});
}

std::optional<std::u16string> QtProfileStore::PickFileToOpen(const std::u16string& startPath,
                                                             std::u16string_view title) {
    return Pick(QFileDialog::AcceptOpen, startPath, title);
}

bool QtProfileStore::Confirm(std::u16string_view question) {
    QMessageBox box(OwnerWindow());
    box.setWindowTitle(QStringLiteral("Quorvel"));
    box.setWindowIcon(ProgramIcon());
    // The default format guesses, and would render a question that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(question));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    // Escape or closing the box counts as No, the only button with the "no" role; Enter picks it
    // too, as the default.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace quorvel
