#include "outputs/ProgramFanOut.h"

#include <algorithm>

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
