#pragma once
// Waiting for something another process does: polls the condition until it holds or the time is up.
// The time is a limit for a failing test, never a measure: a passing test ends as soon as it holds.

#include <chrono>
#include <thread>

namespace mirta7::testing {

/// True once `holds()` is true; false when it is still false after `limit`.
template <typename Condition>
bool waitUntil(Condition holds, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace mirta7::testing
