// SIGINT and SIGTERM end tallysim in an orderly way: the servers poll this flag.
#ifndef TALLYSIM_STOP_SIGNAL_H
#define TALLYSIM_STOP_SIGNAL_H

void InstallStopSignals();
bool StopRequested();

#endif
