// The time of this machine, through a clock that tests may replace. A run
// reads it once and passes it on as a value (GenInput::now).
#pragma once

#include <ctime>
#include <functional>

// The current time in seconds since 1970 (UTC), through a clock that tests
// may replace, and a time as local time.
std::time_t hostTime();
std::tm hostLocalTime(std::time_t time);
void hostSetClock(std::function<std::time_t()> clock);  // empty: real clock
