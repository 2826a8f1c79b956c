#pragma once
// The sink stream as a local socket: the application connects to
// $XDG_RUNTIME_DIR/quorvane-camera.sock and speaks the wire format of
// platform/VirtualCameraWire.h. Only peers of this user are accepted
// (SO_PEERCRED). Every message and the shared frame memory are checked; a peer
// that breaks the protocol is dropped, never trusted. The first sender to say
// Hello is the sink's client until it leaves; a later one is told the camera is
// busy and dropped once it leaves or its time to say Hello is up. Connections that don't say Hello in time are dropped, and
// when every place is taken the oldest of them makes room, so idle connections
// can never lock the application out. Refusals and drops are logged once per
// burst.
//
// Owns its socket thread; it calls the device's sink operations from there and
// tells every connected sender when the number of programs reading the camera
// changes.

#include "LogBurst.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace qv::camera {

class CameraDevice;

class SinkServer {
 public:
  explicit SinkServer(CameraDevice& device);
  ~SinkServer();

  SinkServer(const SinkServer&) = delete;
  SinkServer& operator=(const SinkServer&) = delete;

  // "$XDG_RUNTIME_DIR/quorvane-camera.sock"; empty when XDG_RUNTIME_DIR is unset
  // (there is no safe shared fallback).
  static std::string defaultSocketPath();

  // Binds the socket. Fails when another daemon answers there or the path is
  // taken by something other than a stale socket.
  bool listen(const std::string& socketPath, std::string& error);
  void start();
  // Joins the socket thread, drops every peer and removes the socket file.
  void stop();

 private:
  struct Peer {
    int fd = -1;
    uint64_t id = 0;
    bool greeted = false;
    // Told the camera is busy: what it still sends is read and ignored until
    // it leaves (closing on it at once would reset the connection and lose the
    // message).
    bool turnedAway = false;
    int memory = -1;
    uint32_t slotCount = 0;
    uint64_t slotBytes = 0;
    int64_t acceptedNanos = 0;
  };

  void run();
  // Milliseconds until the next Hello deadline; -1 when none is pending.
  int pollTimeout(int64_t now) const;
  void dropLate(int64_t now);
  // Frees a place for a newcomer; false when every peer has said Hello.
  bool makeRoom();
  void accept();
  // False when the peer must be dropped.
  bool receive(Peer& peer);
  bool handle(Peer& peer, const uint8_t* message, size_t size, std::vector<int>& fds);
  bool handleHello(Peer& peer, const uint8_t* message, size_t size, std::vector<int>& fds);
  bool handleFrame(Peer& peer, const uint8_t* message, size_t size);
  bool sendStatus(const Peer& peer);
  void broadcastReaders();
  void drop(Peer& peer);
  // Writes `what` unless `burst` passes over it.
  void note(LogBurst& burst, const char* what);

  CameraDevice& device_;
  std::string socketPath_;
  int listenFd_ = -1;
  int wakeFd_ = -1;
  std::atomic<bool> stopping_{false};
  uint32_t lastBroadcast_ = 0;
  std::vector<Peer> peers_;
  uint64_t nextPeerId_ = 1;
  uint64_t sinkPeer_ = 0;  // id of the sink's client; 0 when none
  LogBurst foreignUsers_;
  LogBurst idleDrops_;
  LogBurst busyRefusals_;
  LogBurst brokenPeers_;
  std::thread thread_;
};

}  // namespace qv::camera
