#include "gui_test_support.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextDocumentFragment>

namespace hsweep::gui::testing {

TTestFolders::TTestFolders() {
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir_.filePath("runtime").toUtf8());
    QDir().mkpath(dir_.filePath("config"));
    QDir().mkpath(dir_.filePath("runtime"));
    QFile::setPermissions(dir_.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TTestFolders::OptionsFile() const {
    return dir_.filePath("config/Velmora/Hostsweep/options.ini");
}

void TTestFolders::WriteOptions(const QString& iniText) const {
    QDir().mkpath(dir_.filePath("config/Velmora/Hostsweep"));
    QFile file(OptionsFile());
    if (file.open(QIODevice::WriteOnly)) file.write(iniText.toUtf8());
}

QString TTestFolders::ReadOptions() const {
    QFile file(OptionsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

TModalAnswer::TModalAnswer(QList<std::function<void(QWidget*)>> answers)
    : answers_(std::move(answers)) {
    poll_.setInterval(20);
    connect(&poll_, &QTimer::timeout, this, &TModalAnswer::Poll);
    poll_.start();
}

void TModalAnswer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog already answered may still be on its way out.
    if (!modal || !modal->isVisible() || (last_ && modal == last_)) return;
    last_ = modal;
    const int index = answered_++;
    if (Done()) poll_.stop();
    answers_[index](modal);
}

namespace {

// Types the name into the dialog and presses OK. Should the dialog refuse, a few more presses
// follow, then the dialog is closed so that a test fails rather than hangs.
void AcceptFile(QPointer<QFileDialog> dialog, const QString& path, int attemptsLeft) {
    if (!dialog || !dialog->isVisible()) return;
    const QFileInfo file(path);
    dialog->setDirectory(file.absolutePath());
    // selectFile leaves the name field alone while it has the focus: type into it instead.
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) {
        name->setText(file.fileName());
    } else {
        dialog->selectFile(file.fileName());
    }
    static_cast<QDialog*>(dialog.data())->accept();  // QFileDialog::accept, as its OK button
    if (!dialog->isVisible()) return;
    if (attemptsLeft == 0) {
        qWarning("the file dialog did not take %s", qPrintable(path));
        dialog->reject();
        return;
    }
    QTimer::singleShot(
        50, dialog, [dialog, path, attemptsLeft] { AcceptFile(dialog, path, attemptsLeft - 1); });
}

}  // namespace

std::function<void(QWidget*)> PickFile(const QString& path, QString* title, QStringList* filters) {
    return [path, title, filters](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog) {
            qWarning("expected a file dialog, got %s", widget->metaObject()->className());
            static_cast<QDialog*>(widget)->reject();
            return;
        }
        if (title) *title = dialog->windowTitle();
        if (filters) *filters = dialog->nameFilters();
        AcceptFile(dialog, path, 100);
    };
}

std::function<void(QWidget*)> CancelDialog() {
    return [](QWidget* widget) {
        if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
    };
}

// A message box's rich text as the user reads it: line breaks as "\n", without the
// invisible joiners that keep addresses whole.
QString PlainText(const QMessageBox* box) {
    if (box->textFormat() != Qt::RichText) return box->text();
    return QTextDocumentFragment::fromHtml(box->text())
        .toPlainText()
        .replace(QChar::LineSeparator, '\n')
        .remove(QChar(0x2060));
}

std::function<void(QWidget*)> PressButton(int standardButton, QString* text, QString* caption) {
    return [standardButton, text, caption](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) {
            qWarning("expected a message box, got %s", widget->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
            return;
        }
        // The box's rich text as the user reads it.
        if (text) *text = PlainText(box);
        if (caption) *caption = box->windowTitle();
        if (QAbstractButton* button =
                box->button(static_cast<QMessageBox::StandardButton>(standardButton))) {
            button->click();
        } else {
            box->reject();
        }
    };
}

TUrlCatcher::TUrlCatcher() {
    QDesktopServices::setUrlHandler("http", this, "Open");
    QDesktopServices::setUrlHandler("https", this, "Open");
}

TUrlCatcher::~TUrlCatcher() {
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
}

QString SaveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = QStringLiteral(TALLY_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    const QString path = folder + "/" + name + ".png";
    widget->grab().save(path);
    return path;
}

}  // namespace hsweep::gui::testing
