// The stand-in printer's serial line: a pseudo-terminal pair whose slave is reachable under a
// stable path (a symbolic link), so that a client finds it again after the line hangs up and
// comes back, as an unplugged adapter that is plugged in again.
#ifndef TALLYSIM_PTY_LINE_H
#define TALLYSIM_PTY_LINE_H

#include <string>

class PtyLine {
  public:
    // `link_path` is where the slave appears; `baud` is the only rate the printer listens at
    // (0: any rate).
    PtyLine(std::string link_path, long baud);
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    // Creates a pair and links its slave to the path; false with a message in `error`.
    bool Connect(std::string* error);
    // Removes the link, then closes the pair: the client's descriptor hangs up and the path
    // is gone until the next Connect.
    void HangUp();
    bool Connected() const { return master_ >= 0; }

    // Descriptor of the printer's end, -1 while hung up.
    int Master() const { return master_; }
    // True while the client has the line at the printer's rate. The settings are read through
    // the master side, which sees those the client set on the slave.
    bool AtPrinterSpeed() const;

    const std::string& LinkPath() const { return link_path_; }

  private:
    std::string link_path_;
    long baud_;
    int master_ = -1;
    // The printer keeps the slave open itself, so that the master never sees a hang-up merely
    // because the client closed its port between two commands.
    int own_slave_ = -1;
};

// The termios speed constant of a rate, or false for a rate the line does not know.
bool PtySpeedCode(long baud, unsigned* code);

#endif
