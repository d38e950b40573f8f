// Printer model registry: the table of models and every lookup over it.
#include "modelos.h"

#include <cctype>
#include <cstring>

#include "codepage.h"
#include "console/console.h"
#include "console/screen_controls.h"
#include "m260v100.h"
#include "m394v100.h"
#include "m510v100.h"
#include "m60880pav100.h"
#include "m627uyv100.h"
#include "m627v100.h"
#include "m637v100.h"
#include "mchaudv100.h"
#include "mchilev100.h"
#include "md690v100.h"
#include "mr300vev100.h"
#include "mr6000mev100.h"
#include "mr6000v100.h"
#include "utils.h"
#include "vk7mexv100.h"
#include "vk7mv100.h"
#include "vk7v100.h"

const char IMP_ARGENTINA[] = "Argentina";
const char IMP_PANAMA[] = "Panamá";
const char IMP_VENEZUELA[] = "Venezuela";
const char IMP_URUGUAY[] = "Uruguay";
const char IMP_MEXICO[] = "México";
const char IMP_CHILE[] = "Chile";
const char IMP_CABA[] = "Ciudad Autónoma Buenos Aires";

const char STATPRN_MensajeEspera[] =
    "\n\nEl impresor está procesando el comando, por favor, presionar 'a' para\nreintentar la "
    "recepción de la respuesta en forma automática o cualquier\notra tecla para reintentar en "
    "forma manual...";
const char STATPRN_MensajeError[] =
    "\n\nEl impresor no puede continuar con el documento dado que el mismo está\nen condición de "
    "error. Por favor, corrija el problema, luego presionar 'a'\npara reintentar la recepción de "
    "la respuesta en forma automática o\ncualquier otra tecla para reintentar en forma manual...";

// Rows are searched in this order: a reported name must come before every shorter reported
// name that it contains ("KDX/M-512F V: 02.01" before "KDX/M-512F"), since the first row whose
// name occurs in the printer's answer wins. Rows of one identifier agree in every column but
// the short name; lookups by identifier take the first of them.
//
// Columns: region, identifier, short name, reported name; command set, menu, pages; status
// low byte, flag bits, document types, fiscal bits, printer bits; deregistration carries the
// serial number, STATPRN and its message, baud-rate change, drawer and its logic,
// deregistration allowed.
// clang-format off
const MODELO Modelos[] = {
    {IMP_ARGENTINA, VER_PRN_837_170_486, "837", "837/170/486",
     VK7V100::CommandSet, VK7V100::Menu, VK7V100::MAX_PAGES,
     VK7V100::StAuxLow, VK7V100::StAuxHigh, nullptr, VK7V100::ErrFiscal, VK7V100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN_837_170_486, "170", "837/170/486",
     VK7V100::CommandSet, VK7V100::Menu, VK7V100::MAX_PAGES,
     VK7V100::StAuxLow, VK7V100::StAuxHigh, nullptr, VK7V100::ErrFiscal, VK7V100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN_837_170_486, "486", "837/170/486",
     VK7V100::CommandSet, VK7V100::Menu, VK7V100::MAX_PAGES,
     VK7V100::StAuxLow, VK7V100::StAuxHigh, nullptr, VK7V100::ErrFiscal, VK7V100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN_838_171_VK7, "vk7", "838/171/VK7",
     VK7V100::CommandSet, VK7V100::Menu, VK7V100::MAX_PAGES,
     VK7V100::StAuxLow, VK7V100::StAuxHigh, nullptr, VK7V100::ErrFiscal, VK7V100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN_838_171_VK7, "838", "838/171/VK7",
     VK7V100::CommandSet, VK7V100::Menu, VK7V100::MAX_PAGES,
     VK7V100::StAuxLow, VK7V100::StAuxHigh, nullptr, VK7V100::ErrFiscal, VK7V100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN_838_171_VK7, "171", "838/171/VK7",
     VK7V100::CommandSet, VK7V100::Menu, VK7V100::MAX_PAGES,
     VK7V100::StAuxLow, VK7V100::StAuxHigh, nullptr, VK7V100::ErrFiscal, VK7V100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_INKVALE, "ij60", "ZENTARIO Inkvale 60-F",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     false, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN510, "510", "KDX/M-510F",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     false, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN511, "511", "KDX/M-511F",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN512_V201, "512v201", "KDX/M-512F V: 02.01",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN512, "512", "KDX/M-512F",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN513, "513", "KDX/M-513F",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN540_V303, "540v303", "KDX/M-540F V: 03.03",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN540_V203, "540v203", "KDX/M-540F V: 02.03",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN540_V202, "540v202", "KDX/M-540F V: 02.02",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN540_V201, "540v201", "KDX/M-540F V: 02.01",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN540, "540", "KDX/M-540F V: 01.00",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRNMQ3_V201, "mq3fv201", "KDX/MQ-3F V: 02.01",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRNMQ3, "mq3f", "KDX/MQ-3F",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     false, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRNMQ4, "mq4f", "KDX/MQ-4F V: 01.00",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN7400, "7400", "KDX/MQ-7400F",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN5006, "5006", "5006 - Versión 1.00 - 02/08/2000",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     false, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN690_V201, "690v201", "KDX/M-690F V: 02.01",
     MD690V100::CommandSet, MD690V100::Menu, MD690V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, MD690V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN690, "690", "KDX/M-690F",
     MD690V100::CommandSet, MD690V100::Menu, MD690V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, MD690V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN690_CAE, "690cae", "690cae",
     MD690V100::CommandSet, MD690V100::Menu, MD690V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, MD690V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN720, "720", "KDX/M-720F V: 01.00",
     MD690V100::CommandSet, MD690V100::Menu, MD690V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, MD690V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN720_V101, "720v101", "KDX/M-720F V: 01.01",
     MD690V100::CommandSet, MD690V100::Menu, MD690V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, MD690V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN720_V102, "720v102", "KDX/M-720F V: 01.02",
     MD690V100::CommandSet, MD690V100::Menu, MD690V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, MD690V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN720_V203, "720v203", "KDX/M-720F V: 02.03",
     MD690V100::CommandSet, MD690V100::Menu, MD690V100::MAX_PAGES,
     MD690V100::StAuxLow, MD690V100::StAuxHigh, MD690V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN260, "260", "KDX/M-260F - Versión 1.00",
     M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES,
     M260V100::StAuxLow, M260V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN260_V201, "260v201", "KDX/M-260F - Versión 02.01",
     M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES,
     M260V100::StAuxLow, M260V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN260_V302, "260v302", "KDX/M-260F - Versión 03.02",
     M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES,
     M260V100::StAuxLow, M260V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN260_V403, "260v403", "KDX/M-260F - Versión 04.03",
     M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES,
     M260V100::StAuxLow, M260V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN260_V504, "260v504", "KDX/M-260F - Versión 05.04",
     M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES,
     M260V100::StAuxLow, M260V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRNVK8, "vk8", "KDX/M-VK8F - Versión 1.00",
     M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES,
     M260V100::StAuxLow, M260V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRNVK8_V201, "vk8v201", "KDX/M-VK8F - Versión 02.01",
     M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES,
     M260V100::StAuxLow, M260V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRNVK8_V302, "vk8v302", "KDX/M-VK8F - Versión 03.02",
     M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES,
     M260V100::StAuxLow, M260V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN394, "394", "KDX/MR-394F - Versión 1.00",
     M394V100::CommandSet, M394V100::Menu, M394V100::MAX_PAGES,
     M394V100::StAuxLow, M394V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN394_V201, "394v201", "KDX/MR-394F - Versión 02.01",
     M394V100::CommandSet, M394V100::Menu, M394V100::MAX_PAGES,
     M394V100::StAuxLow, M394V100::StAuxHigh, M260V100::StDoc, M260V100::ErrFiscal, M260V100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN627_V100, "627v100", "KDX/M-627F V: 01.00",
     M627V100::CommandSet, M627V100::Menu, M627V100::MAX_PAGES,
     M627V100::StAuxLow, M627V100::StAuxHigh, M627V100::StDoc, M627V100::ErrFiscal, M627V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_PRN627_V201, "627v201", "KDX/M-627F V: 02.01",
     M627V100::CommandSet, M627V100::Menu, M627V100::MAX_PAGES,
     M627V100::StAuxLow, M627V100::StAuxHigh, M627V100::StDoc, M627V100::ErrFiscal, M627V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_MQ46, "mq46f", "KDX/MQ-46F V: 01.00",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_MQ46_V101, "mq46v101", "KDX/MQ-46F V: 01.01",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_MQ46_V202, "mq46v202", "KDX/MQ-46F V: 02.02",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN3480_V100, "3480v100", "KDX/M-3480F V: 01.00",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN560_V100, "560v100", "KDX/M-560F V: 01.00",
     M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES,
     M510V100::StAuxLow, M510V100::StAuxHigh, M510V100::StDoc, M510V100::ErrFiscal, M510V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true},
    {IMP_ARGENTINA, VER_PRN637_V100, "637v100", "KDX/M-637F V: 01.00",
     M637V100::CommandSet, M637V100::Menu, M637V100::MAX_PAGES,
     M637V100::StAuxLow, M637V100::StAuxHigh, M637V100::StDoc, M637V100::ErrFiscal, M637V100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_ARGENTINA, VER_MR6000AR_V100, "6000v100", "KDX/MR-6000F V: 01.00",
     MR6000V100::CommandSet, MR6000V100::Menu, MR6000V100::MAX_PAGES,
     nullptr, nullptr, nullptr, MR6000V100::ErrFiscal, MR6000V100::ErrPrinter,
     true, true, STATPRN_MensajeEspera, true, true, LOGICA_POSITIVA, false},
    {IMP_ARGENTINA, VER_MR880AR_V100, "880v100", "KDX/MR-880F V: 01.00",
     MR6000V100::CommandSet, MR6000V100::Menu, MR6000V100::MAX_PAGES,
     nullptr, nullptr, nullptr, MR6000V100::ErrFiscal, MR6000V100::ErrPrinter,
     true, true, STATPRN_MensajeEspera, true, true, LOGICA_POSITIVA, false},
    {IMP_ARGENTINA, VER_PRN_RZ4000AR_V100, "4000v100", "RZ-4000 V: 01.00",
     MR6000V100::CommandSet, MR6000V100::Menu, MR6000V100::MAX_PAGES,
     nullptr, nullptr, nullptr, MR6000V100::ErrFiscal, MR6000V100::ErrPrinter,
     true, true, STATPRN_MensajeEspera, true, true, LOGICA_POSITIVA, false},
    {IMP_ARGENTINA, VER_PRN_7300AR_V100, "7300v100", "M-TRV-7300-FAR V: 01.00",
     MR6000V100::CommandSet, MR6000V100::Menu, MR6000V100::MAX_PAGES,
     nullptr, nullptr, nullptr, MR6000V100::ErrFiscal, MR6000V100::ErrPrinter,
     true, true, STATPRN_MensajeEspera, true, true, LOGICA_POSITIVA, false},
    {IMP_URUGUAY, VER_PRN627UY_V100, "627uyv100", "KDX/M-627FUY V: 01.00",
     M627UYV100::CommandSet, M627UYV100::Menu, M627UYV100::MAX_PAGES,
     M627UYV100::StAuxLow, M627UYV100::StAuxHigh, M627UYV100::StDoc, M627UYV100::ErrFiscal, M627UYV100::ErrPrinter,
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {IMP_MEXICO, VER_PRNMEX, "mex", "DF PRENTIX MEXICO",
     VK7MEXV100::CommandSet, VK7MEXV100::Menu, VK7MEXV100::MAX_PAGES,
     VK7MEXV100::StAux, nullptr, nullptr, VK7MEXV100::ErrFiscal, VK7MEXV100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_CHILE, VER_CHILEAUD, "chileaud", "KDX/M-690CA",
     MCHAUDV100::CommandSet, MCHAUDV100::Menu, MCHAUDV100::MAX_PAGES,
     MCHAUDV100::StAux, nullptr, nullptr, MCHAUDV100::ErrFiscal, MCHAUDV100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_CHILE, VER_CHILE, "chile", "chile",
     MCHILEV100::CommandSet, MCHILEV100::Menu, MCHILEV100::MAX_PAGES,
     MCHILEV100::StAux, nullptr, nullptr, MCHILEV100::ErrFiscal, MCHILEV100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_CHILE, VER_PRN690C, "690c", "KDX/M-690C",
     MCHILEV100::CommandSet, MCHILEV100::Menu, MCHILEV100::MAX_PAGES,
     MCHILEV100::StAux, nullptr, nullptr, MCHILEV100::ErrFiscal, MCHILEV100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_CABA, VER_PRNVK8M_V100, "vk8mv100", "ZENTARIO VK8M - Versión 01.00",
     VK7MV100::CommandSet, VK7MV100::Menu, VK7MV100::MAX_PAGES,
     VK7MV100::StAuxLow, VK7MV100::StAuxHigh, nullptr, VK7MV100::ErrFiscal, VK7MV100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_CABA, VER_60880M_V100, "60880mv100", "KDX/MR-60880M",
     VK7MV100::CommandSet, VK7MV100::Menu, VK7MV100::MAX_PAGES,
     VK7MV100::StAuxLow, VK7MV100::StAuxHigh, nullptr, VK7MV100::ErrFiscal, VK7MV100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_CABA, VER_PRNVK7M, "vk7m", "ZENTARIO VK7M",
     VK7MV100::CommandSet, VK7MV100::Menu, VK7MV100::MAX_PAGES,
     VK7MV100::StAuxLow, VK7MV100::StAuxHigh, nullptr, VK7MV100::ErrFiscal, VK7MV100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_CABA, VER_PRN6000M_V100, "6000mv100", "KDX/MR-6000M - Versión 01.00",
     VK7MV100::CommandSet, VK7MV100::Menu, VK7MV100::MAX_PAGES,
     VK7MV100::StAuxLow, VK7MV100::StAuxHigh, nullptr, VK7MV100::ErrFiscal, VK7MV100::ErrPrinter,
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {IMP_CABA, VER_PRN6000ME_V100, "6000mev100", "KDX/MR-6000ME V: 01.00",
     MR6000MEV100::CommandSet, MR6000MEV100::Menu, MR6000MEV100::MAX_PAGES,
     MR6000MEV100::StAuxLow, MR6000MEV100::StAuxHigh, nullptr, MR6000MEV100::ErrFiscal, MR6000MEV100::ErrPrinter,
     true, false, nullptr, true, true, LOGICA_NEGATIVA, true},
    {IMP_CABA, VER_PRN970ME_V100, "970mev100", "KDX/MK-970ME V: 01.00",
     MR6000MEV100::CommandSet, MR6000MEV100::Menu, MR6000MEV100::MAX_PAGES,
     MR6000MEV100::StAuxLow, MR6000MEV100::StAuxHigh, nullptr, MR6000MEV100::ErrFiscal, MR6000MEV100::ErrPrinter,
     true, false, nullptr, true, true, LOGICA_NEGATIVA, true},
    {IMP_PANAMA, VER_60880FPA_V100, "60880pav100", "KDX/MR-880FPA",
     M60880PAV100::CommandSet, M60880PAV100::Menu, M60880PAV100::MAX_PAGES,
     M60880PAV100::StAuxLow, M60880PAV100::StAuxHigh, M60880PAV100::StDoc, M60880PAV100::ErrFiscal, M60880PAV100::ErrPrinter,
     false, false, nullptr, true, false, LOGICA_POSITIVA, false},
    {IMP_PANAMA, VER_MQ46FPA_V100, "mq46pav100", "KDX/MQ-46FPA",
     M60880PAV100::CommandSet, M60880PAV100::Menu, M60880PAV100::MAX_PAGES,
     M60880PAV100::StAuxLow, M60880PAV100::StAuxHigh, M60880PAV100::StDoc, M60880PAV100::ErrFiscal, M60880PAV100::ErrPrinter,
     false, false, nullptr, true, false, LOGICA_POSITIVA, false},
    {IMP_PANAMA, VER_PRN3480FPA_V100, "3480pav100", "KDX/M-3480FPA",
     M60880PAV100::CommandSet, M60880PAV100::Menu, M60880PAV100::MAX_PAGES,
     M60880PAV100::StAuxLow, M60880PAV100::StAuxHigh, M60880PAV100::StDoc, M60880PAV100::ErrFiscal, M60880PAV100::ErrPrinter,
     false, false, nullptr, true, false, LOGICA_POSITIVA, false},
    {IMP_PANAMA, VER_PRN953FPA_V100, "953pav100", "KDX/MK-953FPA",
     M60880PAV100::CommandSet, M60880PAV100::Menu, M60880PAV100::MAX_PAGES,
     M60880PAV100::StAuxLow, M60880PAV100::StAuxHigh, M60880PAV100::StDoc, M60880PAV100::ErrFiscal, M60880PAV100::ErrPrinter,
     false, false, nullptr, true, false, LOGICA_POSITIVA, false},
    {IMP_PANAMA, VER_PRN540FPA_V100, "540pav100", "KDX/M-540FPA",
     M60880PAV100::CommandSet, M60880PAV100::Menu, M60880PAV100::MAX_PAGES,
     M60880PAV100::StAuxLow, M60880PAV100::StAuxHigh, M60880PAV100::StDoc, M60880PAV100::ErrFiscal, M60880PAV100::ErrPrinter,
     false, false, nullptr, true, false, LOGICA_POSITIVA, false},
    {IMP_PANAMA, VER_PRN37000FPA_V100, "37000pav100", "KDX/MVX-37000FPA",
     M60880PAV100::CommandSet, M60880PAV100::Menu, M60880PAV100::MAX_PAGES,
     M60880PAV100::StAuxLow, M60880PAV100::StAuxHigh, M60880PAV100::StDoc, M60880PAV100::ErrFiscal, M60880PAV100::ErrPrinter,
     false, false, nullptr, true, false, LOGICA_POSITIVA, false},
    {IMP_PANAMA, VER_PRN4700DPA_V100, "4700pav100", "KDX/MK-4700DPA - V: 01.00",
     M60880PAV100::CommandSet, M60880PAV100::Menu, M60880PAV100::MAX_PAGES,
     M60880PAV100::StAuxLow, M60880PAV100::StAuxHigh, M60880PAV100::StDoc, M60880PAV100::ErrFiscal, M60880PAV100::ErrPrinter,
     false, false, nullptr, true, false, LOGICA_POSITIVA, false},
    {IMP_VENEZUELA, VER_MR300VE_V100, "mr300ve", "KDX/MR-300FVE",
     MR300VEV100::CommandSet, MR300VEV100::Menu, MR300VEV100::MAX_PAGES,
     MR300VEV100::StAuxLow, MR300VEV100::StAuxHigh, MR300VEV100::StDoc, MR300VEV100::ErrFiscal, MR300VEV100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_VENEZUELA, VER_PRN540FVE_V100, "540vev100", "KDX/M-540FVE",
     MR300VEV100::CommandSet, MR300VEV100::Menu, MR300VEV100::MAX_PAGES,
     MR300VEV100::StAuxLow, MR300VEV100::StAuxHigh, MR300VEV100::StDoc, MR300VEV100::ErrFiscal, MR300VEV100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {IMP_VENEZUELA, VER_MQ46FVE_V100, "mq46vev100", "KDX/MQ-46FVE",
     MR300VEV100::CommandSet, MR300VEV100::Menu, MR300VEV100::MAX_PAGES,
     MR300VEV100::StAuxLow, MR300VEV100::StAuxHigh, MR300VEV100::StDoc, MR300VEV100::ErrFiscal, MR300VEV100::ErrPrinter,
     false, false, nullptr, false, false, LOGICA_POSITIVA, true},
    {nullptr, VER_NONE, "", "",
     nullptr, nullptr, 0,
     nullptr, nullptr, nullptr, nullptr, nullptr,
     false, false, nullptr, false, false, LOGICA_POSITIVA, false},
};
// clang-format on

const MODELO* GetModelo(int Version) {
    for (const MODELO* m = Modelos; m->Version != VER_NONE; ++m) {
        if (m->Version == Version) return m;
    }
    return nullptr;
}

// Equal ignoring the case of ASCII letters.
static bool MismoNombre(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

int GetVersionCF(const char* s) {
    if (s == nullptr) return -1;
    for (const MODELO* m = Modelos; m->Version != VER_NONE; ++m) {
        // Whole names only: prefixes and longer names do not match.
        if (MismoNombre(m->strModel, s)) {
            return m->Version;
        }
    }
    return -1;
}

int MatchVersion(const char* s) {
    if (s == nullptr) return -1;
    for (const MODELO* m = Modelos; m->Version != VER_NONE; ++m) {
        // A printer answers in code page 850 ("Versi\xA2n"); the table is written in UTF-8.
        // Both forms count, so that an answer passed on already converted matches too.
        char cp850[128];
        tally::codepage::Utf8ToCp850(m->PrnName, cp850, sizeof cp850);
        if (std::strstr(s, m->PrnName) != nullptr || std::strstr(s, cp850) != nullptr) {
            return m->Version;
        }
    }
    return -1;
}

void ImprimirModelos(const char* LeftSpaces) {
    if (LeftSpaces == nullptr) LeftSpaces = "";
    const char* group = "";
    int count = 0;
    for (const MODELO* m = Modelos; m->Region != nullptr; ++m) {
        if (std::strcmp(m->Region, group) != 0) {
            ShowLine("\n\n%sImpresores de %s:\n", LeftSpaces, m->Region);
            group = m->Region;
            count = 0;
        }
        if (count % 5 != 0) {
            ShowLine(", %s", m->strModel);
        } else {
            if (count != 0) ShowLine("\n");
            ShowLine("%s%s", LeftSpaces, m->strModel);
        }
        ++count;
    }
    ShowLine("\n\n");
}

const char* GetPrnName(int Version) {
    const MODELO* m = GetModelo(Version);
    return m ? m->PrnName : nullptr;
}

MENU GetMenuCF(int Version) {
    const MODELO* m = GetModelo(Version);
    return m ? m->Menu : nullptr;
}

COMMANDSET* GetCommandSet(int Version) {
    const MODELO* m = GetModelo(Version);
    return m ? m->CommandSet : nullptr;
}

int GetNPages(int Version) {
    const MODELO* m = GetModelo(Version);
    return m ? static_cast<int>(m->NPages) : 0;
}

const ESTADOVALOR* GetTblStatusLow(int Version) {
    const MODELO* m = GetModelo(Version);
    return m ? m->StatLow : nullptr;
}

const ESTADOMASCARA* GetTblStatusHigh(int Version) {
    const MODELO* m = GetModelo(Version);
    return m ? m->StatHigh : nullptr;
}

const TIPODOCUMENTO* GetTblStatusDoc(int Version) {
    const MODELO* m = GetModelo(Version);
    return m ? m->StDoc : nullptr;
}

// The page's lines are formats: the first takes the connection text, the page numbers and the
// printer name; the others take no arguments (so "%%" shows "%").
void PrintMenu(int Version, int Page, int NPages, const std::string& CommParams) {
    ClearScreen();
    MENU menu = GetMenuCF(Version);
    const int pages = GetNPages(Version);
    if (menu == nullptr || pages == 0) {
        ShowLine("No está programado el menú !\n");
        return;
    }
    const char* name = GetPrnName(Version);
    if (name == nullptr || *name == '\0') {
        ShowLine("El impresor no tiene nombre asignado..\n");
        return;
    }
    // The caller keeps Page within 1..NPages; a page outside the menu would read past it.
    if (Page < 1) Page = 1;
    if (Page > pages) Page = pages;
    const char** lines = menu[Page - 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    ShowLine(lines[0], CommParams.c_str(), Page, NPages, name);
    for (int i = 1; lines[i] != nullptr; ++i) ShowLine(lines[i]);
#pragma GCC diagnostic pop
    // Output that cannot place the cursor (a pipe) gets the prompt from the line editor only.
    if (!Console::CurrentScreenControls().MovesCursor()) return;
    Console::GotoXY(1, MenuPromptRow());
    ShowLine("Comando: ");
}

unsigned int MenuPromptRow() {
    // The last row of the window, whatever its height; a menu page needs 24.
    constexpr unsigned int kMenuRows = 24;
    unsigned int width = 0, height = 0;
    if (!Console::GetConsoleSize(width, height) || height < kMenuRows) return kMenuRows;
    return height;
}

void PrintCommandSet(int Version) {
    COMMANDSET* set = GetCommandSet(Version);
    const char* name = GetPrnName(Version);
    if (set == nullptr || name == nullptr) return;
    ShowLine(Version == VER_PRNMEX ? "Set de Comandos del dispositivo : %s\n\n"
                                   : "Set de Comandos del impresor : %s\n\n",
             name);
    int line = 1;
    for (const COMMANDSET* c = set; c->Opcion != nullptr; ++c) {
        if (c->CodOper == 0) continue;  // shown in the menu, never sent
        ++line;
        ShowLine("%02Xh ('%c') :   %s\n", c->CodOper, c->CodOper, c->Descripcion);
        if (line % 17 == 0) {
            WaitKey("\nPresione una tecla para continuar...\n");
            ClearScreen();
            ShowLine("Set de Comandos del impresor : %s\n\n", name);
            line = 1;
        }
    }
    WaitKey("\nPresione una tecla para continuar...\n");
}

bool ImpresorManejaStatprn(int Version) {
    const MODELO* m = GetModelo(Version);
    return m && m->ManejaStatPrn;
}

const char* ObtenerMensajeStatprn(int Version) {
    const MODELO* m = GetModelo(Version);
    return m ? m->MensajeStatPrn : nullptr;
}

bool ImpresorManejaCambioDeVelocidad(int Version) {
    const MODELO* m = GetModelo(Version);
    return m && m->ManejaCambioVelocidad;
}

bool ImpresorManejaCajon(int Version) {
    const MODELO* m = GetModelo(Version);
    return m && m->ManejaCajon;
}

static bool EsRegion(int Version, const char* Region) {
    const MODELO* m = GetModelo(Version);
    return m && m->Region == Region;  // identity, not text
}

bool EsImpresorArgentina(int Version) {
    return EsRegion(Version, IMP_ARGENTINA);
}
bool EsImpresorPanama(int Version) {
    return EsRegion(Version, IMP_PANAMA);
}
bool EsImpresorVenezuela(int Version) {
    return EsRegion(Version, IMP_VENEZUELA);
}
bool EsImpresorUruguay(int Version) {
    return EsRegion(Version, IMP_URUGUAY);
}

// Which models print documents on a slip station is a property of the firmware, not of the
// family, so the list lives here rather than in the rows.
bool ImpresorTieneSlip(int Version) {
    static const int ArgentinaSlip[] = {3,  4,  5,  6,  7,  8,  10, 11, 12, 17, 18, 19,
                                        20, 22, 23, 24, 26, 27, 28, 30, 31, 34, 35, 36,
                                        37, 41, 42, 43, 44, 45, 48, 49, 59, 60};
    static const int PanamaSlip[] = {53, 65};
    if (EsImpresorArgentina(Version)) {
        for (int v : ArgentinaSlip) {
            if (v == Version) return true;
        }
    } else if (EsImpresorPanama(Version)) {
        for (int v : PanamaSlip) {
            if (v == Version) return true;
        }
    }
    return false;
}
