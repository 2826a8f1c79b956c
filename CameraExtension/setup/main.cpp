// quorvane-camera-setup: run as root through pkexec, with no arguments. Loads
// the v4l2loopback module with the camera's label and writes the files that
// load it again after every restart. It takes nothing from its caller: no
// argument, no environment; every path and option is fixed here.
//
// Exit codes: 0 done; 1 the module could not be loaded (not installed); 2 it
// was called with arguments; 3 the boot files could not be written.

#include "BootFiles.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

constexpr char modprobe[] = "/sbin/modprobe";

bool loadModule() {
  const char* arguments[] = {modprobe, "v4l2loopback", "devices=1", "card_label=Quorvane Camera", "exclusive_caps=1",
                             nullptr};
  const char* environment[] = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, modprobe, nullptr, nullptr, const_cast<char* const*>(arguments),
                  const_cast<char* const*>(environment)) != 0)
    return false;
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) {
    std::fprintf(stderr, "quorvane-camera-setup takes no arguments\n");
    return 2;
  }
  if (!loadModule()) return 1;
  std::string error;
  if (!qv::camera::setup::writeBootFiles("/etc", error)) {
    std::fprintf(stderr, "quorvane-camera-setup: %s\n", error.c_str());
    return 3;
  }
  return 0;
}
