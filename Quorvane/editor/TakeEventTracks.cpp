#include "editor/TakeEventTracks.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace qv {

namespace {

// One log at one length. Weak on both sides: the tracks go with the last
// composition that holds them, the entry with the take's log.
struct Entry {
  std::weak_ptr<const std::vector<TakeEvent>> log;
  double duration = 0;
  std::mutex making;  // held while the tracks are made: a second caller waits for them
  std::weak_ptr<const TimelineEvaluator::EventTracks> tracks;
};

bool sameLog(const std::weak_ptr<const std::vector<TakeEvent>>& a, const std::shared_ptr<const std::vector<TakeEvent>>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

std::shared_ptr<Entry> entryFor(const std::shared_ptr<const std::vector<TakeEvent>>& log, double duration) {
  static std::mutex mutex;
  static std::vector<std::shared_ptr<Entry>> entries;
  std::lock_guard lock(mutex);
  std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->log.expired(); });
  for (const std::shared_ptr<Entry>& e : entries)
    if (e->duration == duration && sameLog(e->log, log)) return e;
  auto made = std::make_shared<Entry>();
  made->log = log;
  made->duration = duration;
  entries.push_back(made);
  return made;
}

}  // namespace

std::shared_ptr<const TimelineEvaluator::EventTracks> takeEventTracks(const TakeBundle& take, double duration) {
  const auto& log = take.events.shared();
  if (!log || log->empty()) return TimelineEvaluator::trackEvents(take.events.list(), duration);
  const std::shared_ptr<Entry> entry = entryFor(log, duration);
  std::lock_guard making(entry->making);
  if (auto kept = entry->tracks.lock()) return kept;
  auto made = TimelineEvaluator::trackEvents(*log, duration);
  entry->tracks = made;
  return made;
}

std::shared_ptr<const TimelineEvaluator> takeEvaluator(const TakeBundle& take, const EditDocument& doc) {
  return std::make_shared<const TimelineEvaluator>(takeEventTracks(take, doc.duration), doc, take.manifest);
}

}  // namespace qv
