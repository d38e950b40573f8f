// The serial transport on POSIX: a non-blocking tty descriptor in the record's ComHandle,
// configured with termios, every wait through WaitForDevice. COM n is record n-1, and the
// record index is the handle the operations receive.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "com_device.h"
#include "gadget.h"
#include "link_internal.h"
#include "serial.h"
#include "serial_device.h"
#include "serial_line.h"
#include "serial_reset.h"
#include "serial_wait.h"

namespace {

constexpr unsigned kNoTimeoutProgrammed = ~0u;

// System error codes in the record's LastError keep the meaning callers know: 2 for a device
// that is not there, 5 for one that may not be opened (held by another program, or refused).
// Other failures are 1000 + errno, so that they can never be mistaken for those two.
constexpr unsigned kErrnoBase = 1000;

unsigned SystemErrorCode(int error) {
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case ENOTDIR:
            return kErrorNotFound;
        case EACCES:
        case EPERM:
        case EBUSY:
        case EWOULDBLOCK:
            return kErrorAccessDenied;
        default:
            return kErrnoBase + static_cast<unsigned>(error);
    }
}

bool InRange(int handle) {
    return handle >= 0 && handle < TALLY_PORT_COUNT;
}

// The transport marks the records it opened in their Overlapped block, so that a record whose
// ComHandle was never set (0, a valid descriptor number) is not taken for an open port.
constexpr uint32_t kOpenMark = 0x5e41a10cu;

void MarkOpen(Puerto& port, bool open) {
    memset(port.Overlapped, 0, sizeof port.Overlapped);
    if (open) memcpy(port.Overlapped, &kOpenMark, sizeof kOpenMark);
}

bool MarkedOpen(const Puerto& port) {
    uint32_t mark;
    memcpy(&mark, port.Overlapped, sizeof mark);
    return mark == kOpenMark;
}

// Opens the device of COM h+1 for reading and writing, for this process alone: a lock on the
// device that other cooperating programs honour, and the tty's exclusive mode for the rest.
int tryOpening(int h) {
    Puerto& port = Puertos[h];
    const std::string path = ComDevicePath(h + 1);
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        close(fd);
        fd = -1;
    }
    if (fd < 0) {
        port.LastError = SystemErrorCode(error);
        FISdebug("Error %u abriendo puerto.", port.LastError);
        return port.LastError == kErrorAccessDenied ? -5 : -1;
    }
    (void)ioctl(fd, TIOCEXCL);
    port.ComHandle = fd;
    port.LastError = 0;
    MarkOpen(port, true);
    return 0;
}

// The read time-out lives in the record; waits read it from there, so changing it costs
// nothing on the device and only happens when the value differs.
void SetTimeout(int h, unsigned ms) {
    if (Puertos[h].ReadTimeout != ms) Puertos[h].ReadTimeout = ms;
}

}  // namespace

// Up to `count` bytes within `ms`; the number read, or -1 when nothing came or the device
// failed (in which case the port has been reset).
int read_string(int h, char* buffer, unsigned count, unsigned ms) {
    SetTimeout(h, ms);
    const Deadline deadline = Deadline::After(Puertos[h].ReadTimeout);
    unsigned got = 0;
    while (got < count) {
        const ssize_t n = read(Puertos[h].ComHandle, buffer + got, count - got);
        if (n > 0) {
            got += static_cast<unsigned>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || errno != EAGAIN) {
            // 0 from a descriptor set to VMIN 1 means the device hung up.
            FISdebug("Error read: no I/O Pending");
            ResetPort(h);
            return -1;
        }
        const WaitOutcome outcome =
            WaitForDevice(h, Puertos[h].ComHandle, WaitFor::kReadable, deadline);
        if (outcome == WaitOutcome::kDeviceError) {
            FISdebug("Error read: Overlapped");
            ResetPort(h);
            return -1;
        }
        if (outcome != WaitOutcome::kReady) break;
    }
    return got == 0 ? -1 : static_cast<int>(got);
}

// Writes the whole string (without its NUL); 0, or -1 after a failure (the port reset then,
// unless the write was given up because of an abort).
int send_packet(int h, const char* text) {
    const size_t length = strlen(text);
    size_t sent = 0;
    bool failed = false;
    while (sent < length && !failed) {
        const ssize_t n = write(Puertos[h].ComHandle, text + sent, length - sent);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || errno != EAGAIN) {
            FISdebug("Error write: no I/O PENDING");
            failed = true;
            break;
        }
        const WaitOutcome outcome =
            WaitForDevice(h, Puertos[h].ComHandle, WaitFor::kWritable, Deadline::Never());
        if (outcome == WaitOutcome::kDeviceError) {
            FISdebug("Error write: Overlapped");
            failed = true;
        } else if (outcome != WaitOutcome::kReady) {
            break;  // aborted: the device is fine, the rest of the packet is dropped
        }
    }
    if (!failed && sent < length) {
        FISdebug("Error escribiendo %u bytes (se escribieron %u)", static_cast<unsigned>(length),
                 static_cast<unsigned>(sent));
        return -1;
    }
    if (failed) {
        ResetPort(h);
        return -1;
    }
    return 0;
}

int CheckPort(int handle) {
    if (!InRange(handle)) return 0;
    const Puerto& port = Puertos[handle];
    return port.ComHandle != TALLY_CLOSED_HANDLE && MarkedOpen(port) ? 1 : 0;
}

int comOpen(int n) {
    const bool gadget = GadgetTools::IsGadgetSerialPort(static_cast<unsigned>(n));
    PortInitialization();
    FISdebug("Open port COM%d... Baud %ld (IsGadget %s)", n, Baud, gadget ? "true" : "false");
    const int h = n - 1;
    if (!InRange(h)) {
        FISdebug("Port erróneo %d", h);
        return -1;
    }
    Puerto& port = Puertos[h];
    // A TCP link may hold this record; it is never overwritten by a serial open.
    if (CheckPort(h) || (port.IsTcp && port.InUse)) {
        FISdebug("Intento de abrir port inicializado. Retorno ERROR");
        return -5;
    }
    MarkOpen(port, false);
    int opened = tryOpening(h);
    if (opened < 0 && gadget) {
        GadgetTools::ResetGadgetSerialPort(static_cast<unsigned>(n));
        opened = tryOpening(h);
    }
    if (opened < 0) return opened;
    const LineResult line = ApplyLineSettings(port.ComHandle, Baud);
    if (line != LineResult::kOk) {
        FISdebug(line == LineResult::kReadFailed ? "Error obteniendo parámetros"
                                                 : "Error escribiendo parámetros");
        comClose(h);
        return -1;
    }
    port.ReadTimeout = kNoTimeoutProgrammed;
    port.IsGadget = gadget ? 1 : 0;
    port.BaudRate = static_cast<int>(Baud);
    return h;
}

void comClose(int h) {
    if (!CheckPort(h)) {
        FISdebug("Intento de cerrar puerto no abierto (Handler %d)", h);
        return;
    }
    FISdebug("Cierro el puerto %d", h + 1);
    Puerto& port = Puertos[h];
    // The exclusive mode belongs to the tty, not to this descriptor: clear it, or the device
    // would stay closed to everyone while another descriptor keeps it alive.
    (void)ioctl(port.ComHandle, TIOCNXCL);
    close(port.ComHandle);
    port.ComHandle = TALLY_CLOSED_HANDLE;
    MarkOpen(port, false);
}

int comBufferEmpty(int h) {
    if (!CheckPort(h)) return 1;
    int waiting = 0;
    if (ioctl(Puertos[h].ComHandle, FIONREAD, &waiting) != 0) return 1;
    return waiting == 0 ? 1 : 0;
}

int SetBaudRate(int h, long rate) {
    if (!CheckPort(h)) {
        FISdebug("Error: Handler %d no inicializado", h);
        return -1;
    }
    FISdebug("Cambio velocidad a %ld", rate);
    const LineResult changed = ChangeLineSpeed(Puertos[h].ComHandle, rate);
    if (changed == LineResult::kReadFailed) {
        FISdebug("GetCommState: Cambio de baudios falló");
        return -1;
    }
    if (changed != LineResult::kOk) {
        // The device keeps its old rate and stays open: the link goes on working as it was.
        FISdebug("SetCommState: Error escribiendo parámetros");
        return -1;
    }
    Puertos[h].BaudRate = static_cast<int>(rate);
    return 0;
}

int ResetPort(int h) {
    return ResetSerialRecord(h, {CheckPort, comClose, comOpen, SetBaudRate});
}
