#include "socket_writer.h"

#include "socket.h"

namespace {
constexpr long kWaitSliceMs = 100;
}

bool WriteUnlessStopped(int sock, std::string_view bytes, const std::atomic<bool>& stop) {
    while (!bytes.empty()) {
        if (stop.load()) return false;
        int n = SockWriteSome(sock, bytes.data(), static_cast<int>(bytes.size()));
        if (n < 0) return false;
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        int ready = DoTimeout(sock, kWaitSliceMs, kSockWaitWrite);
        if (ready < 0 && ready != -101) return false;
    }
    return true;
}
