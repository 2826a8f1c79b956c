#pragma once
// Runs a helper program to its end and collects its standard output, with
// fork and exec rather than QProcess (whose vfork-style start confuses
// ThreadSanitizer).

#include <string>
#include <vector>

namespace qv::test {

struct ChildResult {
  bool exited = false;  // ended by returning or exit(), not by a signal
  int exitCode = -1;
  int signal = 0;
  std::string output;
};

ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace qv::test
