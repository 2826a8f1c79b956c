#pragma once
// The application's end of one connection to the camera daemon (the wire is
// platform/VirtualCameraWire.h): frames go through shared-memory slots, and a
// slot is free again once the daemon releases it. Nothing here waits: a send
// the socket can't take at once, or a frame with no free slot, is refused.
// A closed or reset socket marks the connection broken, so the owner can
// reconnect instead of writing into nothing; a daemon whose camera already has
// another sender says so before closing, and the connection remembers it.
//
// Thread: one user at a time; `queryReaders` and `socketPath` any thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class VirtualCameraConnection {
 public:
  // $XDG_RUNTIME_DIR/quorvane-camera.sock; empty without a runtime folder.
  static std::string socketPath();

  // Connects to the daemon at `path` (one of our own user's) and hands it the
  // slots; null when nobody answers there.
  static std::unique_ptr<VirtualCameraConnection> open(const std::string& path);

  // Asks the daemon at `path` how many programs read the camera, on a
  // connection of its own; nothing when it doesn't answer within `timeout`.
  static std::optional<uint32_t> queryReaders(const std::string& path, std::chrono::milliseconds timeout);

  ~VirtualCameraConnection();
  VirtualCameraConnection(const VirtualCameraConnection&) = delete;
  VirtualCameraConnection& operator=(const VirtualCameraConnection&) = delete;

  // Takes in what the daemon sent (releases, reader counts); false once the
  // connection is broken.
  bool receive();
  bool isBroken() const { return broken_; }
  // The daemon turned this connection away: another program sends to the camera.
  bool wasRefused() const { return refused_; }
  // The daemon took this connection as the camera's sender (its first status came).
  bool wasAccepted() const { return accepted_; }

  // A free slot, or nothing; its memory holds one 1920 x 1080 BGRA frame.
  std::optional<uint32_t> freeSlot() const;
  uint8_t* slotData(uint32_t slot);
  // Hands the frame written into `slot` to the daemon; the slot is busy until
  // released. False when the socket refused it (the slot stays free).
  bool sendFrame(uint32_t slot, int64_t hostTimeNanos);

  // Programs reading the camera, as the daemon last said.
  uint32_t readers() const { return readers_; }

 private:
  VirtualCameraConnection(int socket, int memory, uint8_t* slots, uint32_t slotCount);
  void handle(const uint8_t* bytes, size_t size);

  int socket_ = -1;
  int memory_ = -1;
  uint8_t* slots_ = nullptr;
  std::vector<bool> busy_;
  uint64_t sequence_ = 0;
  uint32_t readers_ = 0;
  bool broken_ = false;
  bool refused_ = false;
  bool accepted_ = false;
};

}  // namespace qv
