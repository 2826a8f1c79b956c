#pragma once
// Types keys into the test's X server with xdotool (started with posix_spawnp,
// which ThreadSanitizer can follow), and waits for conditions with a generous
// deadline so a loaded machine doesn't fail the tests.

#include "support/TestSupport.h"
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace qv::test {

// Runs xdotool with `arguments`; true when it exited with 0.
bool xdotool(const std::vector<std::string>& arguments);


}  // namespace qv::test
