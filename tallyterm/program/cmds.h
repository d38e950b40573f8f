// Service operations on the fiscal controller and the link: finding and identifying the
// printer, speed changes, the protocol switch, a bare ACK and the header of every command.
#ifndef TALLYTERM_CMDS_H
#define TALLYTERM_CMDS_H

// The eight supported speeds, in search order.
inline constexpr long Baudios[] = {9600, 115200, 57600, 38400, 19200, 4800, 2400, 1200};
inline constexpr int NUM_BAUDIOS = 8;

// 0, or 255 while the library runs the new protocol.
extern int FlagNewProtocol;

// Finds the printer (every speed in serial mode, three tries behind a converter) and
// identifies its model by the status answer or by the version answer. Returns the model
// identifier; ends the program with status 1 when there is no printer or no known model.
int CheckController();

// Switches to NewBaud: first the printer (speed change command) when CambiarVelocidadControlador
// is not 0, then the local port. 0, or -1 for a speed not in Baudios or a failed local change.
int SetNewBaud(int Version, long NewBaud, int CambiarVelocidadControlador);

// The "/" menu key: asks for the new speed and changes printer and port to it.
int ChangeBauds(int Version);

// Toggles the library between the old and the new packet protocol.
void NewProtocol();

// Sends a lone ACK byte on the link.
void SendACK();

#endif
