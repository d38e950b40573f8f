// Model family M510V100: the Argentine protocol of most KDX models; the other Argentine families
// follow it.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "modelos.h"

namespace M510V100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const TIPODOCUMENTO StDoc[];
extern const ESTADOMASCARA StAuxHigh[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[16];

// Forms and answer names of this protocol, shared by the families that follow it (including
// commands that only their sets offer).
extern const Formatos Form_40[];
extern const Formatos Form_41[];
extern const Formatos Form_42[];
extern const Formatos Form_55[];
extern const Formatos Form_6D[];
extern const Formatos Form_54[];
extern const Formatos Form_60[];
extern const Formatos Form_61[];
extern const Formatos Form_43[];
extern const Formatos Form_44[];
extern const Formatos Form_49[];
extern const Formatos Form_3A[];
extern const Formatos Form_3B[];
extern const Formatos Form_3C[];
extern const Formatos Form_80[];
extern const Formatos Form_82[];
extern const Formatos Form_83[];
extern const Formatos Form_84[];
extern const Formatos Form_90[];
extern const Formatos Form_62[];
extern const Formatos Form_5F[];
extern const Formatos Form_5D[];
extern const Formatos Form_93[];
extern const Formatos Form_5A[];
extern const Formatos Form_65[];
extern const Formatos Form_95[];
extern const Formatos Form_92[];
extern const Formatos Form_5E[];
extern const Formatos Form_94[];
extern const Formatos Form_58[];
extern const Formatos Form_63[];
extern const Formatos Form_97[];
extern const Formatos Form_6E[];
extern const Formatos Form_B2[];
extern const Formatos Form_50[];
extern const Formatos Form_51[];
extern const Formatos Form_52[];
extern const Formatos Form_87[];
extern const Formatos Form_9E[];
extern const Formatos Form_9F[];
extern const Formatos Form_A2[];
extern const Formatos Form_B4[];
extern const Formatos Form_A6[];
extern const Formatos Form_A9[];
extern const Formatos Form_B5[];
extern const Formatos Form_9A[];
extern const Formatos Form_9B[];
extern const Formatos Form_B2_Mail[];
extern const char* const Resp_2A[];
extern const char* const Resp_40[];
extern const char* const Resp_43[];
extern const char* const Resp_44[];
extern const char* const Resp_45[];
extern const char* const Resp_39[];
extern const char* const Resp_3C[];
extern const char* const Resp_37[];
extern const char* const Resp_80[];
extern const char* const Resp_81[];
extern const char* const Resp_92[];
extern const char* const Resp_5E[];
extern const char* const Resp_94[];
extern const char* const Resp_66[];
extern const char* const Resp_96[];
extern const char* const Resp_59[];
extern const char* const Resp_67[];
extern const char* const Resp_70[];
extern const char* const Resp_71[];
extern const char* const Resp_99[];
extern const char* const Resp_73[];
extern const char* const Resp_2C[];
extern const char* const Resp_9F[];
extern const char* const Resp_A3[];
extern const char* const Resp_B3[];
extern const char* const Resp_A4[];
extern const char* const Resp_A5[];
extern const char* const Resp_B6[];
extern const char* const Resp_9B[];

}  // namespace M510V100
