// Answer-name lists that the detail view puts in place of a command's own names when the
// answer's layout depends on the model, on a status bit or on the command's own fields.
#ifndef TALLYTERM_ANSWER_NAMES_H
#define TALLYTERM_ANSWER_NAMES_H

#include "modelos.h"

namespace MCHAUDV100 {
// Status answer of the audit model while its fiscal status has bit 8000h set.
extern const char* const RespStatus[];
}  // namespace MCHAUDV100

namespace MR300VEV100 {
// Status request 38h, by its type letter.
extern const char* const Resp_Status_N[];
extern const char* const Resp_Status_E[];
extern const char* const Resp_Status_O[];
extern const char* const Resp_Status_T[];
extern const char* const Resp_Status_ABCDPQR[];
// Daily-close report by date, kind 'C'.
extern const char* const Resp_DailyCloseByDate_C[];
}  // namespace MR300VEV100

namespace M60880PAV100 {
extern const char* const Resp_DailyCloseByDate_C[];
}  // namespace M60880PAV100

#endif
