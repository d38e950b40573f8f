// Model family MCHAUDV100: the Chilean M-690CA model.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "modelos.h"

namespace MCHAUDV100 {

inline constexpr unsigned MAX_PAGES = 2;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAux[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[16];

// Forms and answer names, shared with the families that speak the same protocol.
extern const Formatos Form_46[];
extern const Formatos Form_50[];
extern const Formatos Form_56[];
extern const Formatos Form_4F[];
extern const Formatos Form_41[];
extern const Formatos Form_54[];
extern const Formatos Form_57[];
extern const Formatos Form_59[];
extern const Formatos Form_51[];
extern const Formatos Form_45[];
extern const Formatos Form_49[];
extern const Formatos Form_42[];
extern const Formatos Form_78[];
extern const Formatos Form_79[];
extern const Formatos Form_62[];
extern const char* const Resp_53[];
extern const char* const Resp_55[];
extern const char* const Resp_4F[];
extern const char* const Resp_47[];
extern const char* const Resp_58[];
extern const char* const Resp_5A[];
extern const char* const Resp_51[];
extern const char* const Resp_52[];
extern const char* const Resp_4A[];
extern const char* const Resp_4C[];
extern const char* const Resp_79[];
extern const char* const Resp_61[];

}  // namespace MCHAUDV100
