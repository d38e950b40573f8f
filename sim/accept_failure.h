// What a failed accept means to a server that has to stay up: most failures concern one
// connection or a passing shortage, and only a broken listening socket is a reason to stop.
#ifndef TALLYSIM_ACCEPT_FAILURE_H
#define TALLYSIM_ACCEPT_FAILURE_H

#include <string>

enum class AcceptFailure {
    kPassing,   // that one connection failed (its client gave up): accept the next at once
    kShortage,  // descriptors or memory ran short: wait until connections end, then go on
    kFatal,     // the listening socket itself is broken: the server cannot go on
};

// The kind of the socket layer's error code (GetError) after a failed accept.
AcceptFailure ClassifyAcceptFailure(int error);
// The system's text for the error code.
std::string AcceptFailureText(int error);

#endif
