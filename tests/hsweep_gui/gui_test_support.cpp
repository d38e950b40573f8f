#include "gui_test_support.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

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

TModalAnswer::TModalAnswer(std::function<void(QWidget*)> answer, int timeoutMs)
    : answer_(std::move(answer)), timeoutMs_(timeoutMs) {
    poll_.setInterval(20);
    connect(&poll_, &QTimer::timeout, this, &TModalAnswer::Poll);
    poll_.start();
}

void TModalAnswer::Poll() {
    waitedMs_ += poll_.interval();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        poll_.stop();
        answered_ = true;
        answer_(modal);
        return;
    }
    if (waitedMs_ >= timeoutMs_) {
        poll_.stop();
        failure_ = "no dialog opened";
    }
}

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
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its OK button does
    };
}

std::function<void(QWidget*)> CancelDialog() {
    return [](QWidget* widget) {
        if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
    };
}

std::function<void(QWidget*)> PressButton(int standardButton, QString* text, QString* caption) {
    return [standardButton, text, caption](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) {
            qWarning("expected a message box, got %s", widget->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
            return;
        }
        if (text) *text = box->text();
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
