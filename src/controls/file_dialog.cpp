/*
 * Builds a Qt file dialog for saving or for opening. Both share Ask, which sets the default
 * suffix, runs the dialog modally and returns the first selected path, or an empty string when
 * cancelled.
 */
#include "file_dialog.h"

#include <QFileDialog>

namespace {

QString Ask(QFileDialog& dialog, const QString& suffix) {
    dialog.setDefaultSuffix(suffix);
    // value(0) gives an empty string, not a failure, when the selection is empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString AskFileToSave(QWidget* parent, const QString& title, const QString& folder,
                      const QString& proposal, const QString& filter, const QString& suffix) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(proposal);
    return Ask(dialog, suffix);
}

QString AskFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                      const QString& filter, const QString& suffix) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog, suffix);
}
