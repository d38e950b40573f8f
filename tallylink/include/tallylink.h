/*
 * tallylink: the fiscal printer link library.
 *
 * A link is a record of the port table `Puertos`; its index (0..1023) is the handle that the
 * open functions return and every other entry point takes. Serial port COM n always uses record
 * n-1; a TCP link takes the first free record.
 *
 * Results are ints: 0 for success, a negative code for a failure. Nothing throws across this
 * boundary, and the library never frees memory that the caller passed in: strings are copied
 * in, answers are copied out into the caller's buffer.
 *
 * Threads: the library has none of its own. Each record carries an exclusion lock taken by
 * MandaPaqueteFiscal, UltimaRespuesta and UltimoStatus; different records may be used from
 * different threads at the same time. The process-wide settings are plain shared values.
 * While busy waiting is on (every open turns it on) a second caller waits for the lock; a call
 * made on the thread that holds it (from a keep-alive or idle handler) gets -3 at once.
 * CloseComFiscal, CambiarVelocidad, EnviarByte and the opens wait for an exchange running on
 * the same record on another thread, whatever the busy-waiting mode; a close first ends that
 * exchange, which returns -10 as on an abort. An exchange that starts on a closed record fails
 * like any exchange on a closed link (-14). Signals caught by the caller's program never change
 * a result or the length of a wait, and the library never raises SIGPIPE.
 *
 * Limits: a command holds at most 1016 bytes (1015 under the new protocol) and no NUL byte;
 * a longer one gets -2 and nothing is sent.
 */
#ifndef TALLYLINK_H
#define TALLYLINK_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define TALLY_CALL __stdcall
/* TALLYLINK_STATIC: the caller links the static library instead of tallylink.dll. */
#if defined(TALLYLINK_STATIC)
#define TALLY_API
#elif defined(TALLYLINK_BUILD)
#define TALLY_API __declspec(dllexport)
#else
#define TALLY_API __declspec(dllimport)
#endif
typedef void* TallySystemHandle;
/* The system's pointer-sized unsigned integer (ULONG_PTR). */
#if defined(_WIN64)
typedef unsigned long long TallyUlongPtr;
#else
typedef unsigned long TallyUlongPtr;
#endif
#define TALLY_CLOSED_HANDLE ((TallySystemHandle)(~(TallyUlongPtr)0))
/* The system's OVERLAPPED block, member for member (20 bytes on 32-bit Windows, 32 on 64-bit
 * Windows). */
typedef struct TallyOverlapped {
    TallyUlongPtr Internal;
    TallyUlongPtr InternalHigh;
    unsigned long Offset;
    unsigned long OffsetHigh;
    void* hEvent;
} TallyOverlapped;
#else
#define TALLY_CALL
#define TALLY_API __attribute__((visibility("default")))
typedef int TallySystemHandle;
#define TALLY_CLOSED_HANDLE (-1)
typedef unsigned char TallyOverlapped[32];
#endif

#define TALLY_PORT_COUNT 1024
#define TALLY_BUFFER_SIZE 1024
#define TALLY_VERSION 314

/* Keep-alive handler: called on the caller's own thread, in the middle of an exchange, for every
 * DC2 or DC4 byte that a busy printer sends. */
typedef void (*KeepAliveHandlerFn)(int byte, int handle);
typedef void(TALLY_CALL* KeepAliveHandlerStdCallFn)(int byte, int handle);

/* Idle handler: called between the 200 ms slices of a wait while busy waiting is on (a wait
 * for a device, for a connection or for a record's lock), on the waiting thread, so that a
 * caller can serve its own events and call Abort; an abort ends the wait within one slice. */
typedef void (*IdleHandlerFn)(int handle);

/* Transport operations of a record; they receive the record's Handle. */
typedef void (*TallyCloseOp)(int handle);
typedef int (*TallySendByteOp)(int handle, char byte);
typedef int (*TallySendCommandOp)(int handle, const char* text);
typedef int (*TallyBufferEmptyOp)(int handle);
typedef int (*TallyGetByteOp)(int handle, char* byte);

/* One link. The fields are public because the table is exported; callers should treat them as
 * read-only. */
typedef struct Puerto {
    int Handle;                      /* transport handle: own index (serial) or socket (TCP) */
    int InUse;                       /* 1 from a successful open until CloseComFiscal */
    char Packet[TALLY_BUFFER_SIZE];  /* framed command packet of the current or last exchange */
    char Answer[TALLY_BUFFER_SIZE];  /* last answer, STX through ETX, NUL-terminated */
    int RxPacketNumber;              /* packet number carried by the last answer received */
    int ExpectedPacketNumber;        /* packet number that answer should have carried */
    int RxCommand;                   /* command byte echoed by the last accepted answer */
    unsigned char PacketNumber;      /* current packet number; 0x20 after an open */
    TallySystemHandle ComHandle;     /* open serial device, TALLY_CLOSED_HANDLE when closed */
    int OpenMode;                    /* 1 = ANSI (code-page conversion), else ASCII */
    unsigned int LastError;          /* system error of the last failed serial open, 0 after OK */
    TallyOverlapped Overlapped;      /* serial I/O block, owned by the platform's transport */
    void* Semaphore;                 /* exclusion lock, created by the first exchange */
    unsigned int OwnerProcessId;     /* process that opened the record; 0 after close */
    unsigned int ReadTimeout;        /* read time-out programmed into the device, ms */
    volatile int AbortRequested;     /* set by Abort, cleared when an exchange starts */
    int IsTcp;                       /* 1 for a TCP record */
    int IsGadget;                    /* the serial port is a USB serial gadget */
    int BaudRate;                    /* current baud rate of the serial port */
    TallyCloseOp Close;
    TallySendByteOp SendByte;
    TallySendCommandOp SendCommand;
    TallyBufferEmptyOp BufferEmpty;
    TallyGetByteOp GetByte;      /* TCP records only */
    TallyGetByteOp GetByteTimed; /* one byte within the link's time-out */
} Puerto;

/* Exported data. */
TALLY_API extern Puerto Puertos[TALLY_PORT_COUNT];
TALLY_API extern int BusyWaitingIsOn;
TALLY_API extern KeepAliveHandlerFn KeepAliveHandler;
TALLY_API extern KeepAliveHandlerStdCallFn KeepAliveHandlerStdCall;
TALLY_API extern long NetTimeout;
TALLY_API extern int New_Protocol;
TALLY_API extern int ModoEpson;

/* Entry points. */
TALLY_API int TALLY_CALL OpenComFiscal(int port, int mode);
TALLY_API int TALLY_CALL OpenTcpFiscal(const char* host, int port, long timeout_ms, int mode);
TALLY_API int TALLY_CALL ReOpenComFiscal(int port);
TALLY_API void TALLY_CALL CloseComFiscal(int handle);
TALLY_API int TALLY_CALL MandaPaqueteFiscal(int handle, const char* command);
TALLY_API int TALLY_CALL UltimaRespuesta(int handle, char* buffer, unsigned int size);
TALLY_API int TALLY_CALL UltimoStatus(int handle, unsigned short* fiscal, unsigned short* printer);
TALLY_API int TALLY_CALL ObtenerNumeroDePaquetes(int handle, int* expected, int* received,
                                                 int* command);
TALLY_API int TALLY_CALL InitFiscal(int handle);
TALLY_API int TALLY_CALL SearchPrn(int handle);
TALLY_API int TALLY_CALL CambiarVelocidad(int handle, long baud);
TALLY_API int TALLY_CALL EnviarByte(int handle, int byte);
TALLY_API void TALLY_CALL Abort(int handle);
TALLY_API int TALLY_CALL BusyWaitingMode(int on);
TALLY_API void TALLY_CALL SetKeepAliveHandler(KeepAliveHandlerFn handler);
TALLY_API void TALLY_CALL SetKeepAliveHandlerStdCall(KeepAliveHandlerStdCallFn handler);
TALLY_API int TALLY_CALL SetCommandRetries(int count);
TALLY_API void TALLY_CALL ProtocolMode(int new_protocol);
TALLY_API int TALLY_CALL SetModoEpson(int on);
TALLY_API void TALLY_CALL SetFileLog(const char* name);
TALLY_API int TALLY_CALL VersionDLLFiscal(void);

/* Extensions of this platform. */

/* Binds COM n to a device path (for example "/dev/ttyUSB0"); NULL or "" removes the binding.
 * Without a binding COM n is $TALLYLINK_COM<n>, else /dev/ttyS<n-1>. 0, or -1 for n outside
 * 1..1024 or a path of 4096 characters or more. */
TALLY_API int TALLY_CALL SetComDevice(int port, const char* path);

/* Registers the idle handler of busy waits (NULL removes it). */
TALLY_API void TALLY_CALL SetIdleHandler(IdleHandlerFn handler);

#ifdef __cplusplus
}
#endif

#endif /* TALLYLINK_H */
