// Parameter actions: the form fields that run a dialog of their own while a command is built.
//
// Every action has the type ACTION of modelos.h: it gets the opcode being built, the current
// write position inside the 1024-byte command buffer and the room left there (terminating NUL
// included). It asks its questions through Ask, writes its part of the command at the buffer,
// ends it with a NUL and returns the number of characters written (0 = nothing). It never
// writes the separator that follows its text, and never more than Room - 1 characters:
// answers that do not fit are cut.
//
// ESC at any question throws ESCPressedException out of the action; the caller abandons the
// whole command and sends nothing.
//
// Data written is code page 850, byte for byte: typed answers as the key reader delivered
// them, attribute bytes (F1h..FEh, 7Fh) as bytes.
#pragma once

// ---- Text attributes ----
// Fiscal and non-fiscal text (41h, 49h): F4h for double width, or nothing.
int ActionText(unsigned char CodOper, char* Buffer, int Room);
// Header, trailer, fantasy-name and zone lines (5Dh, 5Fh, 9Eh): 7Fh to delete the line, or
// one byte with F2h (centred), F4h (double width), F8h (bold) ORed together, or nothing.
int ActionProgText(unsigned char CodOper, char* Buffer, int Room);

// ---- Date and time: the typed value, or today's date YYMMDD / the time HHMMSS ----
int ActionFecha(unsigned char CodOper, char* Buffer, int Room);
int ActionHora(unsigned char CodOper, char* Buffer, int Room);

// ---- Individual configuration ----
// The dialog behind every ActionConfigIndiv: shows the first MaxParams - 1 lines of Par1,
// asks with the last one until the choice is 1..MaxParams, writes ValPar1[choice - 1] and,
// when Par2 is not null, 1Ch and the value asked with the description Par2[choice - 1].
int doConfigIndiv(char* Buffer, int MaxParams, const char** Par1, const char* ValPar1,
                  const char** Par2, int Room);

// Members reached through the interception table (opcode 64h).
int ActionConfigIndiv_394(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_511(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_513(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_7400(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_690CAE(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_MD720v203(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_MQ46(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_3480(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_260v302(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_394v201(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_MQ46FPAv100(unsigned char CodOper, char* Buffer, int Room);
int ActionConfigIndiv_MQ46VE_V100(unsigned char CodOper, char* Buffer, int Room);

namespace M510V100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
}
namespace MD690V100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
}
namespace M627V100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
}
namespace M627V201 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
}
namespace M637V100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
}
namespace M260V100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
}
namespace VK7MEXV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
}
namespace MCHAUDV100 {
// Slip configuration: the individual-configuration dialog with four options.
int ActionSetSlipCfg(unsigned char CodOper, char* Buffer, int Room);
}  // namespace MCHAUDV100

// ---- Page configuration (74h) ----
int ActionSetConfigPage_7400(unsigned char CodOper, char* Buffer, int Room);
int ActionSetConfigPage_MQ46(unsigned char CodOper, char* Buffer, int Room);

// ---- Uruguay ----
namespace M627UYV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
// Customer data (62h): name, RUT, the fixed "I" and "C" fields and the address.
int ActionSetCustomerData(unsigned char CodOper, char* Buffer, int Room);
}  // namespace M627UYV100

// ---- Panamá ----
namespace M60880PAV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
// Text printing (also used by the Venezuelan set): F1h, F2h, F3h or nothing.
int ActionPrintText(unsigned char CodOper, char* Buffer, int Room);
// Line programming: as ActionPrintText, plus 7Fh to delete the line.
int ActionProgText(unsigned char CodOper, char* Buffer, int Room);
// Tax-rate field of item commands: at most four characters.
int Action_TasaIva(unsigned char CodOper, char* Buffer, int Room);
// Guarded commands: fields, then 1Ch and the four-hex-digit check value.
int Action_SetIVARates(unsigned char CodOper, char* Buffer, int Room);
int ActionInitEprom(unsigned char CodOper, char* Buffer, int Room);
int ActionKillEprom(unsigned char CodOper, char* Buffer, int Room);
int ActionClearAudit(unsigned char CodOper, char* Buffer, int Room);
}  // namespace M60880PAV100

// ---- Venezuela ----
namespace MR300VEV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer, int Room);
int ActionProgText(unsigned char CodOper, char* Buffer, int Room);
int Action_TasaIva(unsigned char CodOper, char* Buffer, int Room);
int ActionKillEprom(unsigned char CodOper, char* Buffer, int Room);
}  // namespace MR300VEV100
