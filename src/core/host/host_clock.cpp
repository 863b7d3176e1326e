#include "core/host/host_clock.h"

#include <utility>

namespace {

std::function<std::time_t()> clockOverride;

}  // namespace

std::time_t hostTime() {
    return clockOverride ? clockOverride() : std::time(nullptr);
}

std::tm hostLocalTime(std::time_t now) {
    std::tm result{};
    ::localtime_r(&now, &result);
    return result;
}

void hostSetClock(std::function<std::time_t()> clock) {
    clockOverride = std::move(clock);
}
