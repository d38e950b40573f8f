// Comparison of money amounts held in doubles: two amounts are the same when they differ by
// no more than a tolerance, so that sums of decimal fractions compare as a person expects
// (0.1 + 0.2 equals 0.3).
#ifndef TALLYTERM_DOUBLECM_H
#define TALLYTERM_DOUBLECM_H

// The tolerance: 1e-10.
extern double Epsilon;

// 0 when `a` lies strictly between -Epsilon and +Epsilon, otherwise the absolute value of `a`.
double modulo(double a);

// 1 when `a` and `b` differ by more than Epsilon, else 0. Values exactly Epsilon apart are
// equal.
int dneq(double a, double b);

#endif
