// The serial transport on Windows. The printer is the stand-in on a pseudo-terminal that
// with-sims maps to COM<TALLYSIM_COM> in the wine prefix; the open errors need no printer.
#include <windows.h>

#include <cstdlib>

#include "link_fixture.h"

namespace {

int SimCom() {
    const char* value = std::getenv("TALLYSIM_COM");
    return value != nullptr ? std::atoi(value) : 0;
}

HANDLE Device(int h) {
    return static_cast<HANDLE>(Puertos[h].ComHandle);
}

class SerialTest : public LinkTest {
  protected:
    // Opens the printer's COM port, or skips the test without one.
    int OpenSimPort() {
        com_ = SimCom();
        if (com_ == 0) return -100;
        const int h = OpenComFiscal(com_, 0);
        if (h >= 0) opened_.push_back(h);
        return h;
    }
    int com_ = 0;
};

#define OPEN_SIM_PORT_OR_SKIP(h)                                                    \
    const int h = OpenSimPort();                                                    \
    if (h == -100) GTEST_SKIP() << "no stand-in printer on a COM port (with-sims)"; \
    ASSERT_EQ(h, com_ - 1) << Log()

TEST_F(SerialTest, ExchangeOverTheComPort) {
    OPEN_SIM_PORT_OR_SKIP(h);
    EXPECT_NE(Puertos[h].Overlapped.hEvent, nullptr);
    EXPECT_EQ(Puertos[h].LastError, 0u);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0) << Log();
    unsigned short fiscal = 0, printer = 0;
    EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), 0);
    EXPECT_EQ(printer, 0x0080);
    EXPECT_EQ(fiscal, 0x0600);
    EXPECT_EQ(Puertos[h].PacketNumber, 0x22);
    EXPECT_NE(Puertos[h].Semaphore, nullptr);
    ProtocolMode(1);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0) << Log();
    EXPECT_EQ(Puertos[h].PacketNumber, 0x24);
}

TEST_F(SerialTest, LineSettingsAndTimeOutsReadBack) {
    OPEN_SIM_PORT_OR_SKIP(h);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    ASSERT_TRUE(GetCommState(Device(h), &dcb));
    EXPECT_EQ(dcb.BaudRate, 9600u);
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, NOPARITY);
    EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
    EXPECT_EQ(dcb.fOutxCtsFlow, 0u);
    EXPECT_EQ(dcb.fOutX, 0u);
    EXPECT_EQ(dcb.fInX, 0u);
    EXPECT_EQ(Puertos[h].BaudRate, 9600);

    EXPECT_EQ(CambiarVelocidad(h, 19200), 0);
    ASSERT_TRUE(GetCommState(Device(h), &dcb));
    EXPECT_EQ(dcb.BaudRate, 19200u);
    EXPECT_EQ(Puertos[h].BaudRate, 19200);

    // Once the line is quiet, a one-byte read waits its 2000 ms and fails (a late byte of an
    // earlier test is read first), and the device's read time-out is what was programmed.
    char byte = 0;
    int reads = 0;
    while (Puertos[h].GetByteTimed(h, &byte) == 0 && reads < 100) ++reads;
    EXPECT_LT(reads, 100);
    EXPECT_EQ(Puertos[h].BufferEmpty(h), 1);
    COMMTIMEOUTS timeouts{};
    ASSERT_TRUE(GetCommTimeouts(Device(h), &timeouts));
    EXPECT_EQ(timeouts.ReadIntervalTimeout, 0u);
    EXPECT_EQ(timeouts.ReadTotalTimeoutMultiplier, 0u);
    EXPECT_EQ(timeouts.ReadTotalTimeoutConstant, 2000u);
    EXPECT_EQ(timeouts.WriteTotalTimeoutConstant, 0u);
    EXPECT_EQ(Puertos[h].ReadTimeout, 2000u);
}

// A window procedure of the caller runs during a wait (its messages are dispatched between the
// 200 ms slices) and can abort the exchange from there.
int aborted_handle = -1;
bool window_procedure_ran = false;
LRESULT CALLBACK AbortingWindow(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_APP) {
        window_procedure_ran = true;
        Abort(aborted_handle);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

TEST_F(SerialTest, WindowMessagesAreDispatchedDuringWaits) {
    OPEN_SIM_PORT_OR_SKIP(h);
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = AbortingWindow;
    window_class.lpszClassName = "TallylinkSerialTest";
    RegisterClassA(&window_class);
    HWND window = CreateWindowA("TallylinkSerialTest", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    PurgeComm(Device(h), PURGE_RXCLEAR);
    aborted_handle = h;
    window_procedure_ran = false;
    PostMessageA(window, WM_APP, 0, 0);
    char byte = 0;
    EXPECT_EQ(Puertos[h].GetByteTimed(h, &byte), -1);
    EXPECT_TRUE(window_procedure_ran);
    EXPECT_EQ(Puertos[h].AbortRequested, 1);
    // The port is still fine after the cancelled read.
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0) << Log();
    DestroyWindow(window);
}

TEST_F(SerialTest, CloseAndReopen) {
    OPEN_SIM_PORT_OR_SKIP(h);
    EXPECT_EQ(OpenComFiscal(com_, 0), -5);
    EXPECT_NE(Log().find("Intento de abrir port inicializado. Retorno ERROR"), std::string::npos);
    EXPECT_EQ(ReOpenComFiscal(com_), h);
    CloseComFiscal(h);
    EXPECT_EQ(Puertos[h].ComHandle, TALLY_CLOSED_HANDLE);
    EXPECT_EQ(Puertos[h].Overlapped.hEvent, nullptr);
    EXPECT_EQ(Puertos[h].OwnerProcessId, 0u);
    EXPECT_EQ(ReOpenComFiscal(com_), -7);
    // A send on the closed port fails and reopens it for the next one.
    EXPECT_EQ(Puertos[h].SendCommand(h, "x"), -1);
    EXPECT_EQ(OpenComFiscal(com_, 0), h);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0) << Log();
}

TEST_F(SerialTest, OpenErrors) {
    EXPECT_EQ(OpenComFiscal(0, 0), -1);
    EXPECT_EQ(OpenComFiscal(1025, 0), -1);
    // The library's texts reach the log in code page 850 (ó is A2h).
    EXPECT_NE(Log().find("Port err\xa2neo -1"), std::string::npos);

    // No such device.
    const int missing = 200;
    EXPECT_EQ(OpenComFiscal(missing, 0), -1);
    EXPECT_EQ(Puertos[missing - 1].LastError, static_cast<unsigned>(ERROR_FILE_NOT_FOUND));
    EXPECT_NE(Log().find("Error 2 abriendo puerto."), std::string::npos);
    EXPECT_EQ(Puertos[missing - 1].ComHandle, TALLY_CLOSED_HANDLE);

    // A device the system refuses (a folder cannot be opened as a file).
    TempDir folder;
    ASSERT_EQ(SetComDevice(201, folder.path().c_str()), 0);
    EXPECT_EQ(OpenComFiscal(201, 0), -5);
    EXPECT_EQ(Puertos[200].LastError, static_cast<unsigned>(ERROR_ACCESS_DENIED));
    EXPECT_NE(Log().find("Error 5 abriendo puerto."), std::string::npos);

    // Something that opens but is no serial line: its settings cannot be read.
    const std::string file = folder.File("not-a-port");
    WriteFile(file, "x");
    ASSERT_EQ(SetComDevice(202, file.c_str()), 0);
    EXPECT_EQ(OpenComFiscal(202, 0), -1);
    EXPECT_NE(Log().find("Error obteniendo par\xa0metros"), std::string::npos);
    EXPECT_EQ(Puertos[201].ComHandle, TALLY_CLOSED_HANDLE);
    SetComDevice(201, nullptr);
    SetComDevice(202, nullptr);
}

}  // namespace
