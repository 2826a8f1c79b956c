/*
 * Writes the module's boot configuration so that a reader finds either the old file or the
 * complete new one. writeBootFiles() passes each fixed text to replaceFile(), which fills a
 * temporary file and renames it into place.
 */
#include "BootFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qv::camera::setup {
namespace {

bool writeAll(int fd, const std::string& text) {
  const char* bytes = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, bytes, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    left -= size_t(written);
  }
  return true;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Temporary file beside `path`, synced, then renamed over it.
bool replaceFile(const std::string& path, const std::string& text, std::string& error) {
  const std::string folder = folderOf(path);
  // Creates just the last folder, so `root` itself must exist; a folder already there is fine.
  if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    error = folder + ": " + std::strerror(errno);
    return false;
  }
  // Stays in the same folder because rename can't cross file systems.
  std::string temporary = path + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  // mkostemp creates the file with mode 0600, hence the fchmod. The sync comes before the rename
  // so that the final name doesn't point at data not yet on disk.
  const bool written = fchmod(fd, 0644) == 0 && writeAll(fd, text) && fsync(fd) == 0;
  // Saved because close() may overwrite errno before the message is built.
  const int savedErrno = errno;
  close(fd);
  if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
    error = path + ": " + std::strerror(written ? errno : savedErrno);
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string moduleLoadPath(const std::string& root) { return root + "/modules-load.d/quorvane.conf"; }
std::string moduleOptionsPath(const std::string& root) { return root + "/modprobe.d/quorvane.conf"; }

std::string moduleLoadText() { return "# Quorvane's virtual camera\nv4l2loopback\n"; }

std::string moduleOptionsText() {
  // The label must stay the one V4l2Output::open() searches for, and the options match those the
  // setup program passes to modprobe.
  return "# Quorvane's virtual camera\noptions v4l2loopback devices=1 card_label=\"Quorvane Camera\" exclusive_caps=1\n";
}

bool writeBootFiles(const std::string& root, std::string& error) {
  // Options go first: if they can't be written, the load file is left untouched.
  return replaceFile(moduleOptionsPath(root), moduleOptionsText(), error) &&
         replaceFile(moduleLoadPath(root), moduleLoadText(), error);
}

}  // namespace qv::camera::setup
