// The local calendar time, for the dates and times a printer reports.
#ifndef TALLYSIM_LOCAL_TIME_H
#define TALLYSIM_LOCAL_TIME_H

#include <ctime>

std::tm LocalTimeNow();

#endif
