// Model family VK7MEXV100: the Mexican printer.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "modelos.h"

namespace VK7MEXV100 {

inline constexpr unsigned MAX_PAGES = 2;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAux[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[16];

// Forms and answer names, shared with the families that speak the same protocol.
extern const Formatos Form_65[];
extern const Formatos Form_67[];
extern const Formatos Form_4D[];
extern const Formatos Form_4E[];
extern const Formatos Form_41[];
extern const Formatos Form_43[];
extern const Formatos Form_45[];
extern const Formatos Form_49[];
extern const Formatos Form_4A[];
extern const Formatos Form_4B[];
extern const Formatos Form_71[];
extern const Formatos Form_62[];
extern const Formatos Form_68[];
extern const Formatos Form_64[];
extern const Formatos Form_66[];
extern const Formatos Form_6A[];
extern const Formatos Form_6C[];
extern const Formatos Form_72[];
extern const char* const Resp_2A[];
extern const char* const Resp_63[];
extern const char* const Resp_6E[];
extern const char* const Resp_69[];
extern const char* const Resp_65[];
extern const char* const Resp_67[];
extern const char* const Resp_6B[];
extern const char* const Resp_61[];
extern const char* const Resp_7F[];
extern const char* const Resp_48[];
extern const char* const Resp_42[];
extern const char* const Resp_44[];
extern const char* const Resp_4B[];
extern const char* const Resp_73[];

}  // namespace VK7MEXV100
