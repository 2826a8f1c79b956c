#pragma once
// An editor clock that moves only when a test says so: tasks fall due in time
// order as advance() passes them, each on the calling (main) thread.

#include "editor/EditorClock.h"

#include <map>
#include <utility>

namespace qv::test {

class SteppedClock final : public EditorClock {
 public:
  uint64_t after(double seconds, Task task) override {
    const uint64_t id = next_++;
    due_[id] = {now_ + seconds, std::move(task)};
    return id;
  }
  void cancel(uint64_t id) override { due_.erase(id); }

  void advance(double seconds) {
    const double until = now_ + seconds;
    for (;;) {
      auto first = due_.end();
      for (auto it = due_.begin(); it != due_.end(); ++it)
        if (it->second.first <= until + 1e-9 && (first == due_.end() || it->second.first < first->second.first))
          first = it;
      if (first == due_.end()) break;
      now_ = std::max(now_, first->second.first);
      Task task = std::move(first->second.second);
      due_.erase(first);
      task();
    }
    now_ = until;
  }
  std::size_t pending() const { return due_.size(); }

 private:
  double now_ = 0;
  uint64_t next_ = 1;
  std::map<uint64_t, std::pair<double, Task>> due_;
};

}  // namespace qv::test
