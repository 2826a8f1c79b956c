#pragma once
// Counts the programs holding a file open by reading the links under
// /proc/<pid>/fd. Only processes whose descriptors this user may read are seen,
// which covers every call application of the same desktop session.

#include "ReaderCount.h"

#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace qv::camera {

class ProcReaderCount : public ReaderCount {
 public:
  // `procRoot` is the proc file system; `self` is left out of the count.
  explicit ProcReaderCount(std::string procRoot = "/proc", pid_t self = getpid());

  uint32_t readers(const std::string& path) override;

 private:
  bool holds(const std::string& fdFolder, const std::string& path) const;

  std::string procRoot_;
  pid_t self_;
};

}  // namespace qv::camera
