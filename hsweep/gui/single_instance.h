// One window per user: the first start listens on a per-user local socket; a later start
// finds it, asks the first to come to the front, and ends.
#pragma once

#include <QLocalServer>
#include <QObject>

namespace hsweep::gui {

class TSingleInstance : public QObject {
    Q_OBJECT
  public:
    // name: the socket's name or full path; the default lies in the user's runtime folder.
    explicit TSingleInstance(QString name = DefaultName(), QObject* parent = nullptr);

    // True when this is the first instance, which listens from now on. False when another
    // one runs and has been asked to come to the front.
    bool Claim();

    static QString DefaultName();

  public slots:
    // Stops listening: a later start becomes the first instance. Used when the window closes,
    // while the process may still be winding down.
    void Release();

  signals:
    // A later start asked this instance to show itself.
    void ActivationRequested();

  private:
    bool AskRunningInstance();
    void Accept();

    QString name_;
    QLocalServer server_;
};

}  // namespace hsweep::gui
