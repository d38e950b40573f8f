// Process-wide state of the fiscal console: the open link, the options of the command line,
// the selected model and menu page, and the last command with its answer.
//
// This file owns the whole set; everything else reads and writes these values. All texts are
// NUL-terminated byte strings (code page 850 where they hold data) in fixed buffers; all flags
// are ints holding 0 or 1. Single-threaded: the keep-alive handler runs on the console's
// thread and touches only KeepAliveCounter and DiscoveringModel.
#ifndef TALLYTERM_STATE_H
#define TALLYTERM_STATE_H

constexpr int STATE_TEXT_SIZE = 256;      // host names, model names, descriptions
constexpr int STATE_PATH_SIZE = 1024;     // file and device paths
constexpr int FISCAL_BUFFER_SIZE = 1024;  // command and answer texts

extern int CommHandler;                 // tallylink handle of the open link; -1 = none
extern int ComPort;                     // serial port number from -p
extern char PortName[STATE_PATH_SIZE];  // the -p argument as typed
extern char IPServer[STATE_TEXT_SIZE];  // server or converter host (-c, or -p with an address)
extern int PortServer;                  // TCP port of the server or converter (-r); 20000
extern int SerialMode;                  // connection modes chosen by the command line
extern int NetworkMode;
extern int NetClientMode;
extern int ConnectionEstablished;         // the converter or server connection is open
extern int UtilizarProtocoloEpson;        // Epson-style exchange in force
extern char Modelo[STATE_TEXT_SIZE];      // model name from -m
extern int Version;                       // model number of the selected printer; 0 = none
extern long BaudRate;                     // serial speed in use
extern int NPages;                        // menu pages of the model
extern int Page;                          // menu page shown (1..5)
extern char CommParams[STATE_TEXT_SIZE];  // connection text of the menu header
extern int Verbose;                       // -v: trace lines also on screen
extern int LogFileEnabled;                // -l: trace file
extern char LogFile[STATE_PATH_SIZE];
extern int SaveCommands;  // -s: commands appended to CommandsFile
extern char CommandsFile[STATE_PATH_SIZE];
extern int TimeMeasurement;                      // -t: command times logged
extern int DiscoveringModel;                     // 1 while the model is being found
extern int KeepAliveCounter;                     // keep-alive bytes seen during the current command
extern int Programming;                          // a sequence is being recorded
extern int Playing;                              // a sequence or repetition is being played
extern unsigned char UltimoCodOper;              // command code of the last menu command
extern char UltimaDescripcion[STATE_TEXT_SIZE];  // its description
extern unsigned short FiscalStatus;              // status words of the last answer
extern unsigned short PrinterStatus;
extern char FiscalAnswer[FISCAL_BUFFER_SIZE];  // answer text of the last command
extern char CommandBuff[FISCAL_BUFFER_SIZE];   // command text being built and sent
extern char* UltimoComando;  // last command sent (points at CommandBuff); null before
extern const char** UltimoFormatoRespuestas;  // answer field names of the last command, or null

// Puts every value back to its start value (program start; tests between cases).
void ResetConsoleState();

#endif
