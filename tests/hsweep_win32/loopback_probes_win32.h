// The network of the window tests: the real one, with the echo requests sent synchronously
// (IcmpSendEcho on the worker's own thread). Wine's asynchronous echo, which the engine's own
// probe uses, crashes now and then under the tests' load (see the closing note of issue 35).
#pragma once

#include <memory>

#include "net_probes.h"

namespace hsweep::win32::test {

std::unique_ptr<TNetProbes> MakeLoopbackProbes();

}  // namespace hsweep::win32::test
