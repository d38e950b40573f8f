/* A program of a library user: links tallylink through pkg-config (or find_package), opens a
 * TCP link to the printer at HOST PORT, sends the status request and prints the answer.
 * Exit status 0 when the printer answered with two status words. */
#include <stdio.h>
#include <stdlib.h>

#include <tallylink.h>

int main(int argc, char** argv) {
    char answer[TALLY_BUFFER_SIZE];
    unsigned short fiscal = 0, printer = 0;
    int link, result;

    if (argc != 3) {
        fprintf(stderr, "usage: %s HOST PORT\n", argv[0]);
        return 2;
    }
    if (VersionDLLFiscal() != TALLY_VERSION) {
        fprintf(stderr, "library version %d, header version %d\n", VersionDLLFiscal(),
                TALLY_VERSION);
        return 1;
    }
    link = OpenTcpFiscal(argv[1], atoi(argv[2]), 5000, 0);
    if (link < 0) {
        fprintf(stderr, "OpenTcpFiscal: %d\n", link);
        return 1;
    }
    result = MandaPaqueteFiscal(link, "*");
    if (result != 0 && result != -9) {
        fprintf(stderr, "MandaPaqueteFiscal: %d\n", result);
        CloseComFiscal(link);
        return 1;
    }
    if (UltimaRespuesta(link, answer, sizeof answer) < 0 ||
        UltimoStatus(link, &fiscal, &printer) < 0) {
        fprintf(stderr, "no answer kept\n");
        CloseComFiscal(link);
        return 1;
    }
    printf("printer status %04X, fiscal status %04X\n", printer, fiscal);
    CloseComFiscal(link);
    return 0;
}
