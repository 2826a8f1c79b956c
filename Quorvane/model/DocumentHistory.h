#pragma once
// Undo and redo for a document held as one plain value: each step keeps its
// label and the whole value before and after. The oldest steps fall off past
// the bound, so a long session costs a fixed number of copies. A recorded step
// drops whatever could be redone. Not thread-safe: one owner, one thread.

#include <QString>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace qv {

template <typename T>
class DocumentHistory {
 public:
  struct Step {
    QString label;
    T before;
    T after;
    friend bool operator==(const Step&, const Step&) = default;
  };

  // A bound below one keeps one step.
  explicit DocumentHistory(std::size_t bound) : bound_(std::max<std::size_t>(bound, 1)) {}

  void record(QString label, T before, T after) {
    redo_.clear();
    undo_.push_back({std::move(label), std::move(before), std::move(after)});
    if (undo_.size() > bound_) undo_.pop_front();
  }

  // The newest step now ends at `after` (a gesture's later edits join its one
  // step); nothing when there is no step.
  void amendLatest(T after) {
    if (!undo_.empty()) undo_.back().after = std::move(after);
  }

  // The step undo() would take back (its label names the menu item); null when none.
  const Step* nextUndo() const { return undo_.empty() ? nullptr : &undo_.back(); }
  const Step* nextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }

  // Moves the latest step over to the redo side and returns it; the caller
  // restores its `before`. Nothing when there is nothing to undo.
  std::optional<Step> undo() { return shift(undo_, redo_); }
  // The reverse: the caller restores the returned step's `after`.
  std::optional<Step> redo() { return shift(redo_, undo_); }

  std::size_t undoCount() const { return undo_.size(); }
  std::size_t redoCount() const { return redo_.size(); }
  std::size_t bound() const { return bound_; }
  void clear() {
    undo_.clear();
    redo_.clear();
  }

 private:
  static std::optional<Step> shift(std::deque<Step>& from, std::deque<Step>& to) {
    if (from.empty()) return std::nullopt;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back();
  }

  std::size_t bound_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
};

}  // namespace qv
