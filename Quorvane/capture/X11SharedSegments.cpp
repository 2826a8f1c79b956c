#include "capture/X11SharedSegments.h"

#include "capture/X11Connection.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace qv {

namespace {

// Idle segments kept beside the one taken: enough for the frames a steady
// capture has in flight, without holding a burst's worth for ever.
constexpr std::size_t keptIdle = 4;

}  // namespace

X11SharedSegments::Segment::~Segment() {
  if (bytes) shmdt(bytes);
}

// Segments given back wait here for the pool's owner to take them again.
struct X11SharedSegments::Core {
  std::mutex mutex;
  std::vector<std::unique_ptr<Segment>> idle;
};

X11SharedSegments::X11SharedSegments(xcb_connection_t* connection)
    : connection_(connection), core_(std::make_shared<Core>()) {}

// Segments still out are unmapped by their last frame; the server lets go of
// its side when the connection closes.
X11SharedSegments::~X11SharedSegments() {
  std::vector<std::unique_ptr<Segment>> idle;
  {
    std::lock_guard lock(core_->mutex);
    idle.swap(core_->idle);
  }
  for (auto& s : idle) detach(std::move(s));
  xcb_flush(connection_);
}

void X11SharedSegments::detach(std::unique_ptr<Segment> segment) {
  if (segment->picture) xcb_render_free_picture(connection_, segment->picture);
  if (segment->pixmap) xcb_free_pixmap(connection_, segment->pixmap);
  xcb_shm_detach(connection_, segment->id);
}

std::shared_ptr<X11SharedSegments::Segment> X11SharedSegments::take(std::size_t size) {
  if (failed_ || size == 0) return nullptr;
  std::unique_ptr<Segment> segment;
  std::vector<std::unique_ptr<Segment>> unwanted;
  {
    std::lock_guard lock(core_->mutex);
    auto& idle = core_->idle;
    // The one given back last: its pages are the likeliest still in the caches.
    auto match = std::find_if(idle.rbegin(), idle.rend(), [&](const auto& s) { return s->size == size; });
    if (match != idle.rend()) {
      segment = std::move(*match);
      idle.erase(std::next(match).base());
    }
    // Other sizes (a resized window's) and a burst's oldest extras are let go.
    auto other = std::stable_partition(idle.begin(), idle.end(), [&](const auto& s) { return s->size != size; });
    if (std::size_t(idle.end() - other) > keptIdle) other = idle.end() - keptIdle;
    std::move(idle.begin(), other, std::back_inserter(unwanted));
    idle.erase(idle.begin(), other);
  }
  for (auto& s : unwanted) detach(std::move(s));
  if (!segment) segment = make(size);
  if (!segment) return nullptr;
  std::weak_ptr<Core> home = core_;
  return std::shared_ptr<Segment>(segment.release(), [home](Segment* s) {
    std::unique_ptr<Segment> owned(s);
    if (auto core = home.lock()) {
      std::lock_guard lock(core->mutex);
      core->idle.push_back(std::move(owned));
    }
  });
}

std::unique_ptr<X11SharedSegments::Segment> X11SharedSegments::make(std::size_t size) {
  const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return nullptr;
  }
  auto segment = std::make_unique<Segment>();
  segment->bytes = static_cast<uint8_t*>(address);
  segment->size = size;
  // Pages made in one call rather than one fault at a time as the server first
  // writes them, which costs tens of milliseconds for a whole screen in a VM.
  // Older kernels refuse the advice; the pages then come as they are touched.
  madvise(address, size, MADV_POPULATE_WRITE);
  const xcb_shm_seg_t seg = xcb_generate_id(connection_);
  XcbReply<xcb_generic_error_t> error{xcb_request_check(connection_, xcb_shm_attach_checked(connection_, seg, uint32_t(id), 0))};
  // Once the server holds it, the segment may be marked for removal: it goes
  // when both sides have let go, even if we crash.
  shmctl(id, IPC_RMID, nullptr);
  if (error) {
    // The server can't reach our memory (it runs on another machine): pictures
    // come through the connection from now on.
    failed_ = true;
    return nullptr;
  }
  segment->id = seg;
  ++made_;
  return segment;
}

PixelBuffer X11SharedSegments::frame(std::shared_ptr<Segment> segment, int width, int height) {
  if (!segment || width <= 0 || height <= 0 || std::size_t(width) * std::size_t(height) * 4 > segment->size) return {};
  uint8_t* bytes = segment->bytes;
  return PixelBuffer::over(bytes, width, height, width * 4, std::move(segment));
}

}  // namespace qv
