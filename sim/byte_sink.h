// Where the printer engine's output goes: a TCP connection, a pseudo-terminal, a test buffer.
#ifndef TALLYSIM_BYTE_SINK_H
#define TALLYSIM_BYTE_SINK_H

#include <string_view>

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    virtual void Send(std::string_view bytes) = 0;
    // Ends the link (a dropped connection); a sink that cannot end its link ignores it.
    virtual void Drop() = 0;
};

#endif
