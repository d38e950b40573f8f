// What the scripted servers of the console tests share: a listening socket on a free loopback
// port, and the short readiness wait they poll with so that they notice a request to stop.
#ifndef TESTS_TALLYTERM_LOOPBACK_LISTENER_H
#define TESTS_TALLYTERM_LOOPBACK_LISTENER_H

// A listening socket on 127.0.0.1 and a port the system chose, stored in `port`.
int ListenOnLoopback(int& port);
// Waits up to 100 ms for `fd` to become readable.
bool ReadableSoon(int fd);

#endif
