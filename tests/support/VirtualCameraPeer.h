#pragma once
// A small stand-in for the camera daemon on its wire (platform/VirtualCameraWire.h):
// listens on a socket path, maps a sender's slots, copies every frame out and
// releases its slot (unless told to hold them), and answers reader queries.
// It can be stopped and started again, as a daemon restarts.
//
// Threads: its own poll thread; the accessors from any thread.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

class VirtualCameraPeer {
 public:
  explicit VirtualCameraPeer(std::string path);
  ~VirtualCameraPeer();
  VirtualCameraPeer(const VirtualCameraPeer&) = delete;
  VirtualCameraPeer& operator=(const VirtualCameraPeer&) = delete;

  // Listening again after `stop`; false when the socket can't be had.
  bool start();
  // Closes every connection and the listener, and removes the socket.
  void stop();

  void setReaders(uint32_t readers);
  // While holding, frames keep their slots; `releaseHeld` frees them.
  void setHoldReleases(bool hold);
  void releaseHeld();

  // Connections that said Hello, over the peer's whole life.
  int senders() const { return senders_.load(); }
  int frames() const { return frames_.load(); }
  // The pixel (0xAARRGGBB) at (x, y) of the last frame; 0 before any.
  uint32_t lastFramePixel(int x, int y) const;
  int64_t lastFrameTime() const;

 private:
  struct Sender;
  void run();
  void accept();
  bool serve(Sender& sender);
  void sendStatus(int fd) const;

  const std::string path_;
  int listener_ = -1;
  int wake_ = -1;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<uint32_t> readers_{0};
  std::atomic<bool> hold_{false};
  std::atomic<bool> releaseHeld_{false};
  std::atomic<int> senders_{0};
  std::atomic<int> frames_{0};
  mutable std::mutex lastLock_;
  std::vector<uint32_t> last_;
  int64_t lastTime_ = 0;
};

}  // namespace qv::test
