/*
 * Supplies the real system calls behind the table. Of these, ioctl is repeated here when a signal
 * interrupts it, while write hands EINTR back to its caller.
 */
#include "V4l2Calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qv::camera {
namespace {

// Sorts by the parsed number, so video2 comes before video10, which a sort by name would reverse.
// Names with no digits, or with other characters after them, are skipped; if /dev can't be opened
// the list is empty.
std::vector<std::string> videoDevices() {
  std::vector<std::pair<long, std::string>> found;
  if (DIR* dev = opendir("/dev")) {
    while (const dirent* entry = readdir(dev)) {
      if (std::strncmp(entry->d_name, "video", 5) != 0) continue;
      char* end = nullptr;
      const long number = std::strtol(entry->d_name + 5, &end, 10);
      if (end != entry->d_name + 5 && *end == '\0') found.emplace_back(number, std::string("/dev/") + entry->d_name);
    }
    closedir(dev);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> paths;
  for (auto& [number, path] : found) paths.push_back(std::move(path));
  return paths;
}

int retryingIoctl(int fd, unsigned long request, void* argument) {
  int result;
  do result = ::ioctl(fd, request, argument);
  while (result < 0 && errno == EINTR);
  return result;
}

}  // namespace

V4l2Calls V4l2Calls::system() {
  return V4l2Calls{
      videoDevices,
      [](const char* path, int flags) { return ::open(path, flags | O_CLOEXEC); },
      retryingIoctl,
      [](int fd, const void* data, size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::close(fd); },
  };
}

}  // namespace qv::camera
