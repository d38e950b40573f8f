// Byte-level receivers of the exchange. Each reads through the record's GetByteTimed, so every
// byte is bounded by the transport's time-out, and polls the record's abort flag.
//
// At most 501 unexpected bytes are skipped while waiting for an acknowledgement or an STX;
// keep-alive bytes (DC2, DC4) are never counted and call the keep-alive handlers.
#ifndef TALLYLINK_RECEIVER_H
#define TALLYLINK_RECEIVER_H

// 6 (ACK), 21 (NAK), -1 (time-out or too much garbage), -10 (aborted). An answer that arrives
// instead is read, checked and acknowledged (ACK or NAK), and the wait goes on.
int GetAck(int handle);
// 0 valid answer in `buffer` (STX through ETX, NUL-terminated); -1 bad checksum, a NUL byte
// inside the frame, overflow or too much garbage; -4 time-out; -10 aborted; -18 NAK instead of
// an answer (Epson mode only).
int GetAnswer(int handle, char* buffer, int size);
// Reads the rest of an answer whose STX has just arrived; results as GetAnswer.
int WaitAnswer(int handle, char* buffer, int size);
// Reads four checksum digits and compares them with `computed`: 0 equal, -1 different or
// unreadable, -10 aborted.
int Verif_CheckSum(int handle, unsigned int computed);

#endif
