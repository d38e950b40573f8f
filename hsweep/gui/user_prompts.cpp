#include "user_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "custom_list_file.h"

namespace hsweep::gui {
namespace {

QString ChooseFile(QWidget* parent, const QString& title, const QStringList& filters, bool save) {
    QFileDialog dialog(parent, title);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The window asks itself, with its own words, before a file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

bool AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, kCaption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Inform(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, kCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, kCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

QString ChooseSaveFile(QWidget* parent, const QString& title, const QStringList& filters) {
    return ChooseFile(parent, title, filters, true);
}

QString ChooseOpenFile(QWidget* parent, const QString& title, const QStringList& filters) {
    return ChooseFile(parent, title, filters, false);
}

QString ConfirmedTarget(QWidget* parent, const QString& chosen, const QString& extension) {
    const QString path =
        QString::fromStdString(WithExtension(chosen.toStdString(), extension.toStdString()));
    if (QFileInfo::exists(path) && !AskYesNo(parent, path + " already exists, overwrite it?")) {
        return {};
    }
    return path;
}

}  // namespace hsweep::gui
