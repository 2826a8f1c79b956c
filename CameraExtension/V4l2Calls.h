#pragma once
// The system calls the loopback backend makes, as a table so that tests can
// answer them as the v4l2loopback driver does.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace qv::camera {

struct V4l2Calls {
  // The video device nodes, "/dev/video0", "/dev/video1", … in number order.
  std::function<std::vector<std::string>()> listDevices;
  std::function<int(const char* path, int flags)> open;
  std::function<int(int fd, unsigned long request, void* argument)> ioctl;
  std::function<ssize_t(int fd, const void* data, size_t size)> write;
  std::function<int(int fd)> close;

  static V4l2Calls system();
};

}  // namespace qv::camera
