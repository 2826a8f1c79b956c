#include "outputs/ProgramFanOut.h"

#include <algorithm>
#include <cmath>

namespace qv {

bool receives(OutputRule rule, const ProgramRoute& route) {
  switch (rule) {
    case OutputRule::always: return true;
    // A file played into the call is for the call; no take gets it.
    case OutputRule::takeProgram: return route.recording && !route.playingIntoCall;
    case OutputRule::virtualCamera: return route.virtualCameraOn;
    case OutputRule::stream: return route.streaming;
  }
  return false;
}

Size stageScaledFor(Size stage, Size wanted) {
  if (!(stage.width > 0) || !(stage.height > 0)) return stage;
  const double scale = std::min(wanted.width / stage.width, wanted.height / stage.height);
  if (!(scale < 1)) return stage;
  // Rounded up, less a hair so an exact product doesn't gain a pixel.
  auto side = [scale](double length) { return std::max(std::ceil(length * scale - 1e-6), 1.0); };
  return {side(stage.width), side(stage.height)};
}

void ProgramFanOut::set(const QString& name, OutputRule rule, std::shared_ptr<ProgramOutput> output) {
  std::lock_guard lock(mutex_);
  auto next = std::make_shared<Entries>(*entries_);
  const auto at = std::find_if(next->begin(), next->end(), [&](const Entry& e) { return e.name == name; });
  if (!output) {
    if (at != next->end()) next->erase(at);
  } else if (at != next->end()) {
    *at = Entry{name, rule, std::move(output)};
  } else {
    next->push_back(Entry{name, rule, std::move(output)});
  }
  entries_ = std::move(next);
}

std::shared_ptr<ProgramOutput> ProgramFanOut::output(const QString& name) const {
  const auto list = entries();
  for (const Entry& e : *list)
    if (e.name == name) return e.output;
  return nullptr;
}

void ProgramFanOut::deliver(const PixelBuffer& frame, int64_t hostTimeNanos, const ProgramRoute& route) const {
  // The outputs are called on this copy: one that is taken out now still gets
  // this frame, and a setter never waits for an output.
  const auto list = entries();
  for (const Entry& e : *list)
    if (receives(e.rule, route)) e.output->pushFrame(frame, hostTimeNanos);
}

Size ProgramFanOut::pictureSize(const ProgramRoute& route, Size stage) const {
  const auto list = entries();
  std::optional<Size> largest;
  for (const Entry& e : *list) {
    if (!receives(e.rule, route)) continue;
    const std::optional<Size> wanted = e.output->pictureSizeWanted();
    if (!wanted) return stage;
    const Size size = stageScaledFor(stage, *wanted);
    if (!largest || size.width * size.height > largest->width * largest->height) largest = size;
  }
  return largest.value_or(stage);
}

std::vector<OutputDrops> ProgramFanOut::drops() const {
  const auto list = entries();
  std::vector<OutputDrops> out;
  for (const Entry& e : *list)
    if (const int64_t n = e.output->droppedCount(); n > 0) out.push_back({e.name, n});
  return out;
}

std::shared_ptr<const ProgramFanOut::Entries> ProgramFanOut::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

}  // namespace qv
