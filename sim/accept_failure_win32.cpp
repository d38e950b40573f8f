#include <winsock2.h>

#include <string>

#include "accept_failure.h"

AcceptFailure ClassifyAcceptFailure(int error) {
    switch (error) {
        case WSAEMFILE:
        case WSAENOBUFS:
            return AcceptFailure::kShortage;
        case WSAENOTSOCK:
        case WSAEINVAL:
        case WSAEOPNOTSUPP:
        case WSAEFAULT:
        case WSANOTINITIALISED:
            return AcceptFailure::kFatal;
        default:
            // WSAECONNRESET (the client gave up before it was accepted) and network errors of
            // the new connection: only that connection is lost.
            return AcceptFailure::kPassing;
    }
}

std::string AcceptFailureText(int error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string result = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
    if (text != nullptr) LocalFree(text);
    while (!result.empty() &&
           (result.back() == '\n' || result.back() == '\r' || result.back() == ' '))
        result.pop_back();
    return result;
}
