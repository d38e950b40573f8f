#include "answer_names.h"

namespace MCHAUDV100 {
const char* const RespStatus[] = {
    "Número de última boleta",
    "Estado auxiliar del controlador fiscal",
    "Número de zeta",
    "Total del día",
    "Gran total",
    "Número de caja",
    "Número de serie",
    "Fecha del documento",
    "Hora del documento",
    "Versión",
    nullptr,
};
}  // namespace MCHAUDV100

namespace MR300VEV100 {

#define MR300VE_STATUS_HEAD                                                  \
    "Ultimo valor de secuencia", "Código del status actual del controlador", \
        "Código último comando ejecutado con éxito", "Fecha Actual", "Hora Actual"

const char* const Resp_Status_N[] = {
    MR300VE_STATUS_HEAD,
    "Cant. de DF emitidos en la jornada (FA+ND+NC)",
    "Cant. de DNF emitidos en la jornada",
    "Número de última factura",
    "Número de último DNF emitido",
    "Numero de último reporte Z emitido",
    nullptr,
};
const char* const Resp_Status_E[] = {MR300VE_STATUS_HEAD,
                                     "Monto ventas exenta de facturas/notas débito", nullptr};
const char* const Resp_Status_O[] = {MR300VE_STATUS_HEAD, "Monto ventas exenta de notas de crédito",
                                     nullptr};
const char* const Resp_Status_T[] = {MR300VE_STATUS_HEAD, "Ultimo número de NC", nullptr};
const char* const Resp_Status_ABCDPQR[] = {MR300VE_STATUS_HEAD, "Monto ventas", "Monto impuestos",
                                           nullptr};
#undef MR300VE_STATUS_HEAD

const char* const Resp_DailyCloseByDate_C[] = {"Primer reporte Z dentro del rango de fecha",
                                               "Último reporte Z dentro del rango de fecha",
                                               nullptr};

}  // namespace MR300VEV100

namespace M60880PAV100 {
const char* const Resp_DailyCloseByDate_C[] = {"Primer reporte Z dentro del rango de fecha",
                                               "Último reporte Z dentro del rango de fecha",
                                               nullptr};
}  // namespace M60880PAV100
