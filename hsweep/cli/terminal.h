// The terminal around hsweep-cli: whether standard error is one, and Ctrl+C or SIGTERM.
#pragma once

#include <QObject>

namespace hsweep::cli {

bool StandardErrorIsTerminal();

// Turns the first SIGINT or SIGTERM into the Interrupted signal on the Qt thread; a second one
// ends the program as usual.
class TInterruptNotifier : public QObject {
    Q_OBJECT
  public:
    explicit TInterruptNotifier(QObject* parent = nullptr);
    ~TInterruptNotifier() override;

  signals:
    void Interrupted();

  private:
    void OnReadable();
    int pipe_[2] = {-1, -1};
};

}  // namespace hsweep::cli
