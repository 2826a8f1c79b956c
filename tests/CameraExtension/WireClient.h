#pragma once
// The application's side of the camera wire, for tests: connects to the
// daemon's socket, shares its frame slots in a memfd and sends frames. Also
// sends raw packets, so tests can break the protocol on purpose.
// One thread at a time.

#include "platform/VirtualCameraWire.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {

class WireClient {
 public:
  WireClient() = default;
  ~WireClient();
  WireClient(const WireClient&) = delete;
  WireClient& operator=(const WireClient&) = delete;

  bool connect(const std::string& socketPath);
  void disconnect();

  // Shares `slotCount` slots of `slotBytes` (a memfd of `memoryBytes`, by
  // default exactly enough) and waits for the daemon's first status; nothing
  // when the daemon turns this sender away (see turnedAway()).
  std::optional<vcam::StatusMessage> hello(uint32_t slotCount = vcam::defaultSlotCount,
                                           uint64_t slotBytes = vcam::frameBytes, int64_t memoryBytes = -1);
  // Copies one packed BGRA frame into a free slot and announces it; false when
  // every slot is still held by the daemon or the send fails.
  bool sendFrame(const uint8_t* bgra, int64_t hostTimeNanos);
  // Reads the daemon's messages that have arrived (releases, statuses).
  void pump();
  // The newest status seen by pump(), hello() or query().
  std::optional<uint32_t> readers() const { return readers_; }
  // Whether the daemon said the camera already has a sender.
  bool turnedAway() const { return turnedAway_; }

  // Sends one packet with optional descriptors attached.
  bool sendRaw(const void* data, size_t size, const std::vector<int>& fds = {});
  // One status question on this connection.
  std::optional<vcam::StatusMessage> query(std::chrono::milliseconds limit = std::chrono::seconds(2));
  // True when the daemon closes the connection within `limit`.
  bool closedByDaemon(std::chrono::milliseconds limit = std::chrono::seconds(2));

  int memory() const { return memory_; }

 private:
  // The next message within `limit`, or nothing (closed or timed out).
  std::optional<std::vector<uint8_t>> receive(std::chrono::milliseconds limit);
  void take(const std::vector<uint8_t>& message);

  int fd_ = -1;
  int memory_ = -1;
  uint8_t* slots_ = nullptr;
  uint64_t slotBytes_ = 0;
  std::vector<bool> busy_;
  uint64_t sequence_ = 0;
  std::optional<uint32_t> readers_;
  bool turnedAway_ = false;
};

}  // namespace qv::test
