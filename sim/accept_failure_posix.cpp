#include <cerrno>
#include <cstring>

#include "accept_failure.h"

AcceptFailure ClassifyAcceptFailure(int error) {
    switch (error) {
        case EMFILE:
        case ENFILE:
        case ENOBUFS:
        case ENOMEM:
            return AcceptFailure::kShortage;
        case EBADF:
        case EINVAL:
        case ENOTSOCK:
        case EOPNOTSUPP:
        case EFAULT:
            return AcceptFailure::kFatal;
        default:
            // ECONNABORTED, EPROTO, EPERM (a firewall rule), network errors of the new
            // connection that Linux passes on: only that connection is lost.
            return AcceptFailure::kPassing;
    }
}

std::string AcceptFailureText(int error) {
    return std::strerror(error);
}
