// Model family M60880PAV100: the Panamanian models.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "modelos.h"

namespace M60880PAV100 {

inline constexpr unsigned MAX_PAGES = 4;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const ESTADOMASCARA StAuxHigh[];
extern const TIPODOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[16];

// Forms and answer names, shared with the families that speak the same protocol.
extern const Formatos Form_40[];
extern const Formatos Form_41[];
extern const Formatos Form_42[];
extern const Formatos Form_B3[];
extern const Formatos Form_44[];
extern const Formatos Form_39[];
extern const Formatos Form_3A[];
extern const Formatos Form_3B[];
extern const Formatos Form_3C[];
extern const Formatos Form_49[];
extern const Formatos Form_50[];
extern const Formatos Form_58[];
extern const Formatos Form_64[];
extern const Formatos Form_5F[];
extern const Formatos Form_92[];
extern const Formatos Form_5D[];
extern const Formatos Form_9A[];
extern const Formatos Form_5E[];
extern const Formatos Form_9B[];
extern const Formatos Form_5C[];
extern const Formatos Form_99[];
extern const Formatos Form_9C[];
extern const Formatos Form_9D[];
extern const Formatos Form_5A[];
extern const Formatos Form_A2[];
extern const Formatos Form_3D[];
extern const Formatos Form_4E[];
extern const Formatos Form_A7[];
extern const Formatos Form_AE[];
extern const Formatos Form_B2[];
extern const Formatos Form_AD[];
extern const char* const Resp_2A[];
extern const char* const Resp_43[];
extern const char* const Resp_44[];
extern const char* const Resp_45[];
extern const char* const Resp_39[];
extern const char* const Resp_3C[];
extern const char* const Resp_67[];
extern const char* const Resp_59[];
extern const char* const Resp_73[];
extern const char* const Resp_66[];
extern const char* const Resp_9F[];
extern const char* const Resp_92[];
extern const char* const Resp_9A[];
extern const char* const Resp_9B[];
extern const char* const Resp_99[];
extern const char* const Resp_9D[];
extern const char* const Resp_80[];
extern const char* const Resp_68[];
extern const char* const Resp_A0[];
extern const char* const Resp_A1[];
extern const char* const Resp_A4[];
extern const char* const Resp_3D[];
extern const char* const Resp_A8[];
extern const char* const Resp_AF[];
extern const char* const Resp_2C[];
extern const char* const Resp_7F[];

}  // namespace M60880PAV100
