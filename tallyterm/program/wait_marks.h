// The marks that show a command is still waiting for the printer: a dot for each second waited
// and the printer's keep-alive notices, on the line of the waiting command. Shared by the link
// sender and the network client.
#ifndef TALLYTERM_WAIT_MARKS_H
#define TALLYTERM_WAIT_MARKS_H

// A command starts and stops waiting for its answer.
void BeginWaitMarks();
void EndWaitMarks();
// One dot for each whole second a command has been waiting for the printer so far.
void MarkLongWait();
// Shows a keep-alive mark ("DC4 ", "DC2 ", a dot) on the line of the waiting command and
// counts it in KeepAliveCounter; the marks wrap between words at the window's width.
void ShowKeepAliveMark(const char* mark);

#endif
