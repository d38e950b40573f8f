/* Un programa de punto de venta que usa tallylink.dll: abre un enlace TCP con el controlador
 * fiscal (o con tallysim.exe) en HOST PORT, envía el pedido de estado "*" y muestra los dos
 * estados. Con gcc de MinGW:
 *     gcc ejemplo.c -o ejemplo.exe tallylink.lib
 * Uso: ejemplo 127.0.0.1 4001 */
#include <stdio.h>
#include <stdlib.h>

#include "tallylink.h"

int main(int argc, char** argv) {
    char answer[TALLY_BUFFER_SIZE];
    unsigned short fiscal = 0, printer = 0;
    int link;

    if (argc != 3) {
        fprintf(stderr, "uso: %s HOST PORT\n", argv[0]);
        return 2;
    }
    link = OpenTcpFiscal(argv[1], atoi(argv[2]), 5000, 0);
    if (link < 0) {
        fprintf(stderr, "OpenTcpFiscal: %d\n", link);
        return 1;
    }
    if (MandaPaqueteFiscal(link, "*") < 0) {
        fprintf(stderr, "MandaPaqueteFiscal: sin respuesta\n");
        CloseComFiscal(link);
        return 1;
    }
    UltimaRespuesta(link, answer, sizeof answer);
    /* Los campos vienen separados por el byte 1Ch: se muestra "|" en su lugar, y ningún byte
     * de control llega a la consola. */
    for (char* c = answer; *c != '\0'; ++c) {
        if ((unsigned char)*c < 0x20 || *c == 0x7F) *c = '|';
    }
    UltimoStatus(link, &fiscal, &printer);
    printf("Respuesta: %s\nEstado de impresora: %04X\nEstado fiscal: %04X\n", answer, printer,
           fiscal);
    CloseComFiscal(link);
    return 0;
}
