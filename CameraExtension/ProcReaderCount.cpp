/*
 * Counts the processes that have a path open by comparing the path with the targets of their
 * descriptor links. readers() walks the numeric folders under the proc root, skipping its own
 * process, and asks holds() about each. holds() stops at the first match, so a program with
 * several descriptors on the path counts once.
 */
#include "ProcReaderCount.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <memory>

namespace qv::camera {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

bool isNumber(const char* name) {
  if (*name == '\0') return false;
  for (; *name; ++name)
    if (!std::isdigit(static_cast<unsigned char>(*name))) return false;
  return true;
}

}  // namespace

ProcReaderCount::ProcReaderCount(std::string procRoot, pid_t self) : procRoot_(std::move(procRoot)), self_(self) {}

uint32_t ProcReaderCount::readers(const std::string& path) {
  if (path.empty()) return 0;
  Dir proc(opendir(procRoot_.c_str()));
  if (!proc) return 0;
  uint32_t count = 0;
  const std::string self = std::to_string(self_);
  while (const dirent* entry = readdir(proc.get())) {
    if (!isNumber(entry->d_name) || self == entry->d_name) continue;
    if (holds(procRoot_ + "/" + entry->d_name + "/fd", path)) ++count;
  }
  return count;
}

bool ProcReaderCount::holds(const std::string& fdFolder, const std::string& path) const {
  Dir fds(opendir(fdFolder.c_str()));
  if (!fds) return false;  // gone, or another user's process
  char target[PATH_MAX];
  while (const dirent* entry = readdir(fds.get())) {
    if (!isNumber(entry->d_name)) continue;
    // readlink() writes no terminating zero, so the comparison below must use the returned length.
    const ssize_t length = readlink((fdFolder + "/" + entry->d_name).c_str(), target, sizeof target);
    if (length > 0 && path.compare(0, std::string::npos, target, size_t(length)) == 0) return true;
  }
  return false;
}

}  // namespace qv::camera
