// Writing to a client that may stop reading: the write waits in short slices and gives up as
// soon as the server is told to stop, so a stop never hangs in a full send buffer.
#ifndef TALLYSIM_SOCKET_WRITER_H
#define TALLYSIM_SOCKET_WRITER_H

#include <atomic>
#include <string_view>

// True when every byte was written; false when the connection failed or `stop` was set first.
bool WriteUnlessStopped(int sock, std::string_view bytes, const std::atomic<bool>& stop);

#endif
