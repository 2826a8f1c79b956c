#pragma once
// What the application and the camera daemon say to each other.
//
// The daemon listens on a SOCK_SEQPACKET Unix socket named `socketName` in
// $XDG_RUNTIME_DIR and accepts only peers of its own user (SO_PEERCRED). Every
// message is one packet holding one of the structs below, in host byte order
// (both ends run on the same machine).
//
// A frame sender connects and sends `Hello` with one memfd attached
// (SCM_RIGHTS): `slotCount` slots of `slotBytes` each. It then writes a frame
// into a free slot and sends `FrameMessage`; the daemon copies the slot out and
// answers `ReleaseMessage`, after which the slot is free again. A sender with
// no free slot drops the frame rather than wait. After `Hello` and whenever the
// number of programs reading the camera changes, the daemon sends `StatusMessage`.
//
// The camera has one sender at a time: the first to say `Hello` keeps it until
// it disconnects. A `Hello` while another sender holds the camera is answered
// with `BusyMessage`; the daemon ignores what that connection sends afterwards
// and closes it soon. Such a sender may try again later. A connection that has not said `Hello` within `helloDeadlineNanos` is
// closed (a status question is answered at once, so that is plenty).
//
// A short-lived connection may instead send `QueryMessage` alone; the daemon
// answers one `StatusMessage` and the asker closes.

#include <cstddef>
#include <cstdint>

namespace qv::vcam {

inline constexpr char socketName[] = "quorvane-camera.sock";
inline constexpr char cameraName[] = "Quorvane Camera";

inline constexpr uint32_t wireMagic = 0x31435651;  // "QVC1"
inline constexpr uint32_t wireVersion = 1;

inline constexpr int frameWidth = 1920;
inline constexpr int frameHeight = 1080;
inline constexpr uint32_t frameBytesPerRow = frameWidth * 4;
inline constexpr uint64_t frameBytes = uint64_t(frameBytesPerRow) * frameHeight;
inline constexpr uint32_t defaultSlotCount = 3;
inline constexpr uint32_t maxSlotCount = 8;

// Frames are 32-bit BGRA (premultiplied, opaque in practice), top row first.
inline constexpr uint32_t pixelFormatBGRA = 0x41524742;  // "BGRA"

enum class MessageType : uint32_t { hello = 1, frame = 2, release = 3, status = 4, query = 5, busy = 6 };

inline constexpr int64_t helloDeadlineNanos = 2'000'000'000;

struct Hello {
  uint32_t magic = wireMagic;
  MessageType type = MessageType::hello;
  uint32_t version = wireVersion;
  uint32_t slotCount = defaultSlotCount;
  uint64_t slotBytes = frameBytes;
};

struct FrameMessage {
  uint32_t magic = wireMagic;
  MessageType type = MessageType::frame;
  uint32_t slot = 0;
  uint32_t width = frameWidth;
  uint32_t height = frameHeight;
  uint32_t bytesPerRow = frameBytesPerRow;
  uint32_t pixelFormat = pixelFormatBGRA;
  uint32_t reserved = 0;
  int64_t hostTimeNanos = 0;  // CLOCK_MONOTONIC of the sender
  uint64_t sequence = 0;      // counts up from 1 per connection
};

struct ReleaseMessage {
  uint32_t magic = wireMagic;
  MessageType type = MessageType::release;
  uint32_t slot = 0;
  uint32_t reserved = 0;
};

struct StatusMessage {
  uint32_t magic = wireMagic;
  MessageType type = MessageType::status;
  uint32_t readers = 0;  // programs reading the camera now
  uint32_t reserved = 0;
};

struct QueryMessage {
  uint32_t magic = wireMagic;
  MessageType type = MessageType::query;
};

// The camera already has a sender; the daemon closes this connection.
struct BusyMessage {
  uint32_t magic = wireMagic;
  MessageType type = MessageType::busy;
};

// Largest message, for receive buffers.
inline constexpr size_t maxMessageBytes = sizeof(FrameMessage);

}  // namespace qv::vcam
