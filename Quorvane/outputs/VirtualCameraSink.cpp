/*
 * Takes a queued frame on the worker from connection check to hand-over: deliverFrame makes sure
 * of a connection, applies the rate limit, finds a free slot, fits the picture straight into it
 * and sends it with its time. Fitting comes late in that order, so no frame is scaled without a
 * slot to hold it. framing_ is shared with other threads under framingLock_, and the counters and
 * flags are atomic for readers elsewhere; the connection, pool and fitter belong to the worker.
 */
#include "outputs/VirtualCameraSink.h"

#include "imaging/Imaging.h"
#include "imaging/PixelBufferPool.h"
#include "outputs/VirtualCameraConnection.h"
#include "platform/VirtualCameraWire.h"

#include <cstring>

namespace qv {

namespace {

std::string pathOr(const std::string& path) { return path.empty() ? VirtualCameraConnection::socketPath() : path; }

}  // namespace

VirtualCameraSink::VirtualCameraSink(std::string socketPath)
    : QueuedOutput(QStringLiteral("vcam.sink"), Limits{2, 1}), socketPath_(pathOr(socketPath)) {}

// Stopping has to happen here: once the base destructor runs, this class's members are gone and
// virtual calls no longer reach deliverFrame and close.
VirtualCameraSink::~VirtualCameraSink() { stop(); }

bool VirtualCameraSink::findDevice(const std::string& socketPath) {
  return VirtualCameraConnection::queryReaders(pathOr(socketPath), queryTimeout).has_value();
}

uint32_t VirtualCameraSink::readerCount(const std::string& socketPath) {
  return VirtualCameraConnection::queryReaders(pathOr(socketPath), queryTimeout).value_or(0);
}

void VirtualCameraSink::setFraming(const VirtualCameraFraming& framing) {
  std::lock_guard lock(framingLock_);
  framing_ = framing;
}

PixelBuffer VirtualCameraSink::fitFrame(const PixelBuffer& frame, bool center43, double marginX, double marginY) {
  if (frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return {};
  const VirtualCameraPlacement placement =
      virtualCameraPlacement(frame.width(), frame.height(), center43, marginX, marginY);
  if (placement.passThrough) return frame;
  if (!pool_) pool_ = std::make_unique<PixelBufferPool>(vcam::frameWidth, vcam::frameHeight);
  std::optional<PixelBuffer> out = pool_->makeBuffer();
  if (!out) return {};
  cv::Mat view = matView(*out);
  fitter_.render(frame, placement, view);
  return *out;
}

bool VirtualCameraSink::fitInto(const PixelBuffer& frame, const VirtualCameraFraming& framing, uint8_t* picture) {
  if (frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return false;
  const VirtualCameraPlacement placement = virtualCameraPlacement(
      frame.width(), frame.height(), framing.fit == VirtualCameraFit::center43, framing.marginX, framing.marginY);
  if (placement.passThrough) {
    for (int y = 0; y < vcam::frameHeight; ++y)
      std::memcpy(picture + size_t(y) * vcam::frameBytesPerRow, frame.row(y), vcam::frameBytesPerRow);
    return true;
  }
  cv::Mat view(vcam::frameHeight, vcam::frameWidth, CV_8UC4, picture, vcam::frameBytesPerRow);
  fitter_.render(frame, placement, view);
  return true;
}

bool VirtualCameraSink::ensureConnected(double now) {
  if (connection_ && !connection_->receive()) connectionEnded();
  if (connection_) {
    // The refused flag is cleared on acceptance, not on opening, so isRefused stays true through
    // retries while another program still holds the camera.
    if (connection_->wasAccepted()) refusedNow_ = false;
    return true;
  }
  if (!(now - lastAttempt_ > connectionAttemptInterval)) return false;
  // Noted before the attempt, so a failed open also waits out the interval.
  lastAttempt_ = now;
  attempts_.fetch_add(1);
  connection_ = VirtualCameraConnection::open(socketPath_);
  connected_ = connection_ != nullptr;
  return connected_;
}

void VirtualCameraSink::connectionEnded() {
  if (connection_->wasRefused()) {
    refused_.fetch_add(1);
    refusedNow_ = true;
  } else {
    lost_.fetch_add(1);
  }
  dropConnection();
}

void VirtualCameraSink::dropConnection() {
  connection_.reset();
  connected_ = false;
}

void VirtualCameraSink::deliverFrame(const PixelBuffer& frame, int64_t hostTimeNanos) {
  const double now = double(hostTimeNanos) / 1e9;
  if (!ensureConnected(now)) return;
  // With frames 16.7 ms apart, one is skipped and the next, at 33.3 ms, is sent. The connection
  // was checked first, so skipped frames still notice its end.
  if (now - lastSent_ < minimumFrameInterval) return;
  const std::optional<uint32_t> slot = connection_->freeSlot();
  if (!slot) {
    // The daemon still holds every slot: this frame goes, the next one tries.
    slotDrops_.fetch_add(1);
    return;
  }
  // Copied so the lock isn't held while the frame is scaled.
  VirtualCameraFraming framing;
  {
    std::lock_guard lock(framingLock_);
    framing = framing_;
  }
  if (!fitInto(frame, framing, connection_->slotData(*slot))) return;
  if (connection_->sendFrame(*slot, hostTimeNanos)) {
    // Set on success only; after a drop, the next frame may try at once.
    lastSent_ = now;
    sent_.fetch_add(1);
  } else if (connection_->isBroken()) {
    connectionEnded();
  } else {
    slotDrops_.fetch_add(1);  // the socket is full
  }
}

void VirtualCameraSink::close() { dropConnection(); }

}  // namespace qv
