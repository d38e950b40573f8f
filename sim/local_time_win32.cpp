#include <time.h>

#include "local_time.h"

// localtime_s: the engine runs on several server threads at once.
std::tm LocalTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    return local;
}
