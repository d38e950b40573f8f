// The serial transport on Windows: the device \\.\COM<n> (or its binding, com_device.h) opened
// for overlapped I/O into the record's ComHandle, every read and write through the record's
// OVERLAPPED block and its event. While busy waiting is on, a wait runs in 200 ms slices and
// drains the calling thread's window messages between slices, so a window procedure of the
// caller can run (and call Abort) in the middle of an exchange.
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "com_device.h"
#include "gadget.h"
#include "link_internal.h"
#include "serial.h"
#include "serial_device.h"
#include "serial_reset.h"

static_assert(sizeof(TallyOverlapped) == sizeof(OVERLAPPED));
static_assert(offsetof(TallyOverlapped, hEvent) == offsetof(OVERLAPPED, hEvent));
static_assert(sizeof(TallySystemHandle) == sizeof(HANDLE));

namespace {

constexpr unsigned kNoTimeoutProgrammed = ~0u;
constexpr DWORD kWaitSliceMs = 200;

bool InRange(int handle) {
    return handle >= 0 && handle < TALLY_PORT_COUNT;
}

HANDLE DeviceOf(const Puerto& port) {
    return static_cast<HANDLE>(port.ComHandle);
}

// The record's block is the system's OVERLAPPED member for member: this code sets its event
// and clears it through the record's own type, the system gets it as what it is.
OVERLAPPED* SystemBlock(Puerto& port) {
    return reinterpret_cast<OVERLAPPED*>(&port.Overlapped);
}

// Removes every message waiting in the calling thread's queue, translating and dispatching each.
void MoveQueue() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Waits for the record's pending I/O. With busy waiting on: 200 ms slices, the window messages
// and the idle handler between them; an abort cancels the request. False when it was
// cancelled that way.
bool WaitForIo(int h) {
    Puerto& port = Puertos[h];
    HANDLE event = port.Overlapped.hEvent;
    if (LoadSetting(BusyWaitingIsOn) == 0) {
        WaitForSingleObject(event, INFINITE);
        return true;
    }
    while (WaitForSingleObject(event, kWaitSliceMs) == WAIT_TIMEOUT) {
        MoveQueue();
        if (IdleHandlerFn idle = LoadSetting(IdleHandler)) idle(h);
        if (AbortIsRequested(port)) {
            CancelIo(DeviceOf(port));
            WaitForSingleObject(event, INFINITE);  // the block is free again only now
            return false;
        }
    }
    return true;
}

// A fresh block (same event) for the next request.
OVERLAPPED* FreshRequest(Puerto& port) {
    HANDLE event = port.Overlapped.hEvent;
    std::memset(&port.Overlapped, 0, sizeof port.Overlapped);
    port.Overlapped.hEvent = event;
    ResetEvent(event);
    return SystemBlock(port);
}

// Opens the device of COM h+1 for reading and writing, without sharing, for overlapped I/O.
int tryOpening(int h) {
    Puerto& port = Puertos[h];
    const std::string path = ComDevicePath(h + 1);
    HANDLE device = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    port.ComHandle = device;
    port.LastError = 0;
    if (device == INVALID_HANDLE_VALUE) {
        port.LastError = GetLastError();
        FISdebug("Error %u abriendo puerto.", port.LastError);
        return port.LastError == ERROR_ACCESS_DENIED ? -5 : -1;
    }
    return 0;
}

// 8 data bits, no parity (parity checking on), 1 stop bit, binary, no flow control, DTR and
// RTS disabled, no character replacement, NUL bytes kept; the rest as the system has it.
void SetLineSettings(DCB& dcb, long baud) {
    dcb.BaudRate = static_cast<DWORD>(baud);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.fParity = TRUE;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fAbortOnError = FALSE;
}

// Programs the read time-out into the device, only when it changes.
void SetTimeout(int h, unsigned ms) {
    Puerto& port = Puertos[h];
    if (port.ReadTimeout == ms) return;
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = ms;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = 0;
    SetCommTimeouts(DeviceOf(port), &timeouts);
    port.ReadTimeout = ms;
}

}  // namespace

// Up to `count` bytes within `ms`: the number read, or -1 when nothing came (time-out or
// abort) or the device failed (the port has been reset then).
int read_string(int h, char* buffer, unsigned count, unsigned ms) {
    SetTimeout(h, ms);
    Puerto& port = Puertos[h];
    OVERLAPPED* ov = FreshRequest(port);
    DWORD got = 0;
    if (!ReadFile(DeviceOf(port), buffer, count, &got, ov)) {
        if (GetLastError() != ERROR_IO_PENDING) {
            FISdebug("Error read: no I/O Pending");
            ResetPort(h);
            return -1;
        }
        const bool completed = WaitForIo(h);
        if (!GetOverlappedResult(DeviceOf(port), ov, &got, FALSE)) {
            // Cancelled by an abort, or a time-out that the system reports as a failure (wine
            // does): the device is fine, nothing came.
            if (!completed || GetLastError() == ERROR_TIMEOUT) return -1;
            FISdebug("Error read: Overlapped");
            ResetPort(h);
            return -1;
        }
    }
    return got == 0 ? -1 : static_cast<int>(got);
}

// Writes the string without its NUL; 0, or -1 (after a device failure the port is reset;
// a write cut short by an abort leaves the device as it is).
int send_packet(int h, const char* text) {
    Puerto& port = Puertos[h];
    const DWORD length = static_cast<DWORD>(std::strlen(text));
    OVERLAPPED* ov = FreshRequest(port);
    DWORD written = 0;
    bool failed = false;
    if (!WriteFile(DeviceOf(port), text, length, &written, ov)) {
        if (GetLastError() != ERROR_IO_PENDING) {
            FISdebug("Error write: no I/O PENDING");
            failed = true;
        } else {
            const bool completed = WaitForIo(h);
            if (!GetOverlappedResult(DeviceOf(port), ov, &written, FALSE) && completed) {
                FISdebug("Error write: Overlapped");
                failed = true;
            }
        }
    }
    if (!failed && written < length) {
        FISdebug("Error escribiendo %u bytes (se escribieron %u)", static_cast<unsigned>(length),
                 static_cast<unsigned>(written));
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
    const HANDLE device = DeviceOf(Puertos[handle]);
    // A record of a table that was never prepared holds 0, which is no open device either.
    return device != INVALID_HANDLE_VALUE && device != nullptr ? 1 : 0;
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
    TallyOverlapped& ov = port.Overlapped;
    std::memset(&ov, 0, sizeof ov);
    ov.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (ov.hEvent == nullptr) {
        FISdebug("No se pudo crear evento overlapped. Retorno ERROR");
        return -1;
    }
    int opened = tryOpening(h);
    if (opened < 0 && gadget) {
        GadgetTools::ResetGadgetSerialPort(static_cast<unsigned>(n));
        opened = tryOpening(h);
    }
    if (opened < 0) {
        CloseHandle(ov.hEvent);
        ov.hEvent = nullptr;
        return opened;
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(DeviceOf(port), &dcb)) {
        FISdebug("Error obteniendo parámetros");
        comClose(h);
        return -1;
    }
    SetLineSettings(dcb, Baud);
    if (!SetCommState(DeviceOf(port), &dcb)) {
        FISdebug("Error escribiendo parámetros");
        comClose(h);
        return -1;
    }
    // Bytes the device kept from before this open belong to nobody.
    PurgeComm(DeviceOf(port), PURGE_RXCLEAR | PURGE_TXCLEAR);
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
    TallyOverlapped& ov = port.Overlapped;
    if (ov.hEvent != nullptr) CloseHandle(ov.hEvent);
    ov.hEvent = nullptr;
    CloseHandle(DeviceOf(port));
    port.ComHandle = TALLY_CLOSED_HANDLE;
}

int comBufferEmpty(int h) {
    if (!CheckPort(h)) return 1;
    DWORD errors = 0;
    COMSTAT status{};
    if (!ClearCommError(DeviceOf(Puertos[h]), &errors, &status)) return 1;
    return status.cbInQue == 0 ? 1 : 0;
}

int SetBaudRate(int h, long rate) {
    if (!CheckPort(h)) {
        FISdebug("Error: Handler %d no inicializado", h);
        return -1;
    }
    FISdebug("Cambio velocidad a %ld", rate);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(DeviceOf(Puertos[h]), &dcb)) {
        FISdebug("GetCommState: Cambio de baudios falló");
        return -1;
    }
    dcb.BaudRate = static_cast<DWORD>(rate);
    if (!SetCommState(DeviceOf(Puertos[h]), &dcb)) {
        FISdebug("SetCommState: Error escribiendo parámetros");
        comClose(h);
        return -1;
    }
    Puertos[h].BaudRate = static_cast<int>(rate);
    return 0;
}

int ResetPort(int h) {
    return ResetSerialRecord(h, {CheckPort, comClose, comOpen, SetBaudRate});
}
