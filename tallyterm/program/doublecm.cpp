#include "doublecm.h"

double Epsilon = 1e-10;

double modulo(double a) {
    if (a > -Epsilon && a < Epsilon) return 0.0;
    return a < 0 ? -a : a;
}

int dneq(double a, double b) {
    return modulo(a - b) > Epsilon ? 1 : 0;
}
