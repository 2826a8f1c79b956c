#pragma once
// The two files that make the loopback module come back with the camera's
// label after every restart: one names the module to load at boot, the other
// gives its options. Their text is fixed here; nothing from outside reaches it.

#include <string>

namespace qv::camera::setup {

// "/etc/modules-load.d/quorvane.conf" and "/etc/modprobe.d/quorvane.conf" under `root`.
std::string moduleLoadPath(const std::string& root);
std::string moduleOptionsPath(const std::string& root);
std::string moduleLoadText();
std::string moduleOptionsText();

// Writes both files under `root` ("/etc" on a real machine), each replaced
// atomically with mode 0644, creating their folders when missing. On failure
// `error` says which file and why.
bool writeBootFiles(const std::string& root, std::string& error);

}  // namespace qv::camera::setup
