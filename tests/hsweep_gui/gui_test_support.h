// What the window tests share: a private settings and runtime folder per test, answering the
// modal dialogs the window opens, capturing the pages it would open in the browser, and the
// folder the screenshots go to.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

namespace hsweep::gui::testing {

// A fresh XDG_CONFIG_HOME and XDG_RUNTIME_DIR for one test: the window's settings never touch
// the user's.
class TTestFolders {
  public:
    TTestFolders();
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // The settings file the window reads: Velmora/Hostsweep/options.ini below the folder.
    QString OptionsFile() const;
    void WriteOptions(const QString& iniText) const;
    QString ReadOptions() const;

  private:
    QTemporaryDir dir_;
};

// Answers the next modal dialogs, one answer per dialog in the order they open, from inside
// their event loops. Answered() counts the dialogs answered.
class TModalAnswer : public QObject {
    Q_OBJECT
  public:
    explicit TModalAnswer(QList<std::function<void(QWidget*)>> answers);
    explicit TModalAnswer(std::function<void(QWidget*)> answer)
        : TModalAnswer(QList<std::function<void(QWidget*)>>{std::move(answer)}) {}
    int Answered() const { return answered_; }
    bool Done() const { return answered_ == answers_.size(); }

  private:
    void Poll();
    QList<std::function<void(QWidget*)>> answers_;
    QTimer poll_;
    int answered_ = 0;
    QPointer<QWidget> last_;
};

// The standard answers: pick a file in a file dialog, press a button of a message box.
// title and filters, when given, receive the dialog's.
std::function<void(QWidget*)> PickFile(const QString& path, QString* title = nullptr,
                                       QStringList* filters = nullptr);
std::function<void(QWidget*)> CancelDialog();
// Presses the message box button with that role (QMessageBox::Yes, No, Ok) and keeps its text.
std::function<void(QWidget*)> PressButton(int standardButton, QString* text = nullptr,
                                          QString* caption = nullptr);

// Every http and https page the program asks the desktop to open, instead of a browser.
class TUrlCatcher : public QObject {
    Q_OBJECT
  public:
    TUrlCatcher();
    ~TUrlCatcher() override;
    QList<QUrl> Opened;
  public slots:
    void Open(const QUrl& url) { Opened << url; }
};

// build/screenshots/<name>.png; returns the path written.
QString SaveScreenshot(QWidget* widget, const QString& name);

}  // namespace hsweep::gui::testing
