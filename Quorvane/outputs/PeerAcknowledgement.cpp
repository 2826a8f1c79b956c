#include "outputs/PeerAcknowledgement.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <dirent.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Each open socket of this process: its descriptor and its inode number.
std::map<int, uint64_t> socketDescriptors() {
  std::map<int, uint64_t> found;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return found;
  const int own = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd == own) continue;
    char target[64] = {};
    const ssize_t n = readlinkat(own, entry->d_name, target, sizeof target - 1);
    unsigned long long inode = 0;
    if (n > 0 && std::sscanf(target, "socket:[%llu]", &inode) == 1) found[int(fd)] = inode;
  }
  closedir(dir);
  return found;
}

bool isSameSocket(int fd, uint64_t inode) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode) && uint64_t(st.st_ino) == inode;
}

bool isTcpTo(int fd, int port) {
  int type = 0, protocol = 0;
  socklen_t length = sizeof type;
  if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) return false;
  length = sizeof protocol;
  if (getsockopt(fd, SOL_SOCKET, SO_PROTOCOL, &protocol, &length) != 0 || protocol != IPPROTO_TCP) return false;
  sockaddr_storage peer{};
  length = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
  if (peer.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port) == port;
  if (peer.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port) == port;
  return false;
}

}  // namespace

PeerAcknowledgement::Sockets PeerAcknowledgement::openSockets() {
  Sockets sockets;
  for (const auto& [fd, inode] : socketDescriptors()) sockets.insert(inode);
  return sockets;
}

std::unique_ptr<PeerAcknowledgement> PeerAcknowledgement::find(const Sockets& before, int port) {
  std::unique_ptr<PeerAcknowledgement> match;
  for (const auto& [fd, inode] : socketDescriptors()) {
    if (before.count(inode) || !isSameSocket(fd, inode) || !isTcpTo(fd, port)) continue;
    if (match) return nullptr;  // two candidates: neither can be trusted
    match.reset(new PeerAcknowledgement(fd, inode));
  }
  if (match) match->advanced();  // what was read so far is the baseline
  return match;
}

bool PeerAcknowledgement::advanced() {
  if (!isSameSocket(fd_, inode_)) return false;
  tcp_info info{};
  socklen_t length = sizeof info;
  if (getsockopt(fd_, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return false;
  // Kernels that don't tell the window can only tell what was acknowledged.
  const bool knowsWindow = length >= offsetof(tcp_info, tcpi_snd_wnd) + sizeof info.tcpi_snd_wnd;
  const uint64_t acked = info.tcpi_bytes_acked;
  const uint64_t edge = acked + (knowsWindow ? info.tcpi_snd_wnd : 0);
  if (!baseline_) {
    baseline_ = true;
    ackedAtRead_ = acked;
    edgeAtRead_ = edge;
    return true;
  }
  // The kernel acknowledges into a stopped program's buffer, and never takes
  // back window it offered: the edge stays (or creeps) while the window left
  // shrinks. Counted from the last read seen, so slow reads add up.
  const uint64_t moved = edge - std::min(edge, edgeAtRead_);
  const uint64_t arrived = acked - std::min(acked, ackedAtRead_);
  // A read the peer's program makes moves the window's edge on by about what
  // arrived; a stopped program's kernel still widens the window a little as
  // data arrives (measured: at most about a third of it, more at low bit rates).
  if (moved < leastRead || moved * 4 < arrived * 3) return false;
  ackedAtRead_ = acked;
  edgeAtRead_ = edge;
  return true;
}

}  // namespace qv
