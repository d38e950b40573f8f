#include "user_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <QRegularExpression>

#include "custom_list_file.h"
#include "window_texts.h"

namespace hsweep::gui {
namespace {

constexpr const char* kCaption = ui::kCaption;

QString ChooseFile(QWidget* parent, const QString& title, const QStringList& filters, bool save,
                   ui::TFileFolders& folders) {
    QFileDialog dialog(parent, title);
    dialog.setDirectory(QString::fromStdString(folders.StartFolder()));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The window asks itself, with its own words, before a file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    folders.Chosen(chosen.toStdString());
    return chosen;
}

// A message box whose text keeps its addresses and commands whole.
int Ask(QMessageBox::Icon icon, QWidget* parent, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault) {
    QMessageBox box(icon, kCaption, UnbrokenWords(text), buttons, parent);
    box.setTextFormat(Qt::RichText);
    if (byDefault != QMessageBox::NoButton) box.setDefaultButton(byDefault);
    return box.exec();
}

}  // namespace

QString UnbrokenWords(const QString& text) {
    // Line wrapping may break a word after "/" or "-": inside such words every character is
    // joined to the next by a WORD JOINER, which has no width and allows no break.
    constexpr QChar kWordJoiner(0x2060);
    static const QRegularExpression word(R"(\S+)");
    QString rich;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        rich += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        const QString piece = match.captured();
        if (piece.contains('/') || piece.contains('-')) {
            QString joined;
            for (const QChar c : piece) {
                if (!joined.isEmpty()) joined += kWordJoiner;
                joined += QString(c).toHtmlEscaped();
            }
            rich += joined;
        } else {
            rich += piece.toHtmlEscaped();
        }
        done = match.capturedEnd();
    }
    rich += text.mid(done).toHtmlEscaped();
    rich.replace("\n", "<br>");
    return rich;
}

bool AskYesNo(QWidget* parent, const QString& text) {
    return Ask(QMessageBox::Information, parent, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No) == QMessageBox::Yes;
}

void Inform(QWidget* parent, const QString& text) {
    Ask(QMessageBox::Information, parent, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void ShowError(QWidget* parent, const QString& text) {
    Ask(QMessageBox::Critical, parent, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QString ChooseSaveFile(QWidget* parent, const QString& title, const QStringList& filters,
                       ui::TFileFolders& folders) {
    return ChooseFile(parent, title, filters, true, folders);
}

QString ChooseOpenFile(QWidget* parent, const QString& title, const QStringList& filters,
                       ui::TFileFolders& folders) {
    return ChooseFile(parent, title, filters, false, folders);
}

QString ConfirmedTarget(QWidget* parent, const QString& chosen, const QString& extension) {
    const QString path =
        QString::fromStdString(WithExtension(chosen.toStdString(), extension.toStdString()));
    if (QFileInfo::exists(path) &&
        !AskYesNo(parent, QString::fromStdString(ui::OverwriteQuestion(path.toStdString())))) {
        return {};
    }
    return path;
}

}  // namespace hsweep::gui
