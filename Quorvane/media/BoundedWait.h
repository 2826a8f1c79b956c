#pragma once
// Runs a blocking job on a thread of its own and waits for it at most a given
// time. A job still running then finishes on its own and its result is dropped;
// the waiting thread is never held longer than the bound.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

template <typename T>
std::optional<T> runWithin(std::chrono::milliseconds bound, std::function<std::optional<T>()> job) {
  struct Box {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<T> result;
  };
  auto box = std::make_shared<Box>();
  std::thread([box, job = std::move(job)] {
    std::optional<T> result = job();
    std::lock_guard lock(box->mutex);
    box->result = std::move(result);
    box->finished = true;
    box->done.notify_all();
  }).detach();
  std::unique_lock lock(box->mutex);
  box->done.wait_for(lock, bound, [&] { return box->finished; });
  return box->finished ? box->result : std::nullopt;
}

}  // namespace qv
