// Work that runs on its own and finishes alone, for the Windows platform files: a blocking call
// (a name lookup, SendARP, an echo request) whose caller stopped waiting ends there by itself.
//
// The work runs on a thread of its own, made by the C runtime and let go at once; it ends when
// the work does. std::thread is not used for this: its threads runtime reuses its thread records
// unsafely when several threads detach at once, and a new thread then starts without its
// function (seen as a crash at the start of an echo request's thread during a sweep). Nor is the
// system's thread pool: its idle threads outlive the work, and a program ending with them left
// crashed under the emulator that runs the 32-bit tests.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "net/deadline.h"
#include "net/handle_wait_win32.h"

namespace hsweep::net {

// Starts work on a thread of its own; false when no thread could be made (out of resources):
// the caller then does the work itself.
bool RunDetached(std::function<void()> work);

// The result of a blocking call made on a thread of its own, or nothing when the deadline
// passed or wake was signalled first (the call then finishes alone and its result goes
// nowhere). When the system refuses a thread, the call is made here, and only its own
// bounds end it.
template <typename Result>
std::optional<Result> ResultUnlessWoken(std::function<Result()> call, const Deadline& deadline,
                                        int wake) {
    if (IsWoken(wake)) return std::nullopt;
    // Shared by the caller and the work; whoever lets go last frees it. The result is read only
    // after the event says it is written, and never by a caller that stopped waiting.
    struct TPending {
        TPending() : done(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
        ~TPending() {
            if (done) CloseHandle(done);
        }
        TPending(const TPending&) = delete;
        TPending& operator=(const TPending&) = delete;
        Result result{};
        const HANDLE done;
    };
    auto pending = std::make_shared<TPending>();
    if (!pending->done) return call();
    const bool started = RunDetached([pending, call] {
        pending->result = call();
        SetEvent(pending->done);
    });
    if (!started) return call();
    if (WaitForObject(pending->done, deadline, wake) != WaitOutcome::Ready) return std::nullopt;
    return std::move(pending->result);
}

}  // namespace hsweep::net
