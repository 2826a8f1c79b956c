#pragma once
// What the engine's parts (the drawing tools, the meeting timer, playing into
// the call, the device lists, the capture) reach of the engine itself. The
// engine fills it with calls into its own state at construction; a part never
// sees the engine.
//
// Threads: each member says where it may be called.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qv {

struct EngineRenderSide;
struct StudioSettings;
class TakeRecorder;

struct EngineAccess {
  // The settings as they are now. Main thread.
  std::function<const StudioSettings&()> settings;
  // Commits a new value of the settings through the stage document, as one
  // undo step. Main thread.
  std::function<void(StudioSettings)> commit;
  // Emits the engine's `changed`: a part's published state changed. Main thread.
  std::function<void()> changed;
  // Sets the engine's `errorMessage`. Main thread.
  std::function<void(const QString&)> showError;
  // Queues `block` on the render queue, which runs it with the render-side
  // state; never waited for. Main thread, or a capture callback on its
  // source's queue (the sources stop before the render queue ends).
  std::function<void(std::function<void(EngineRenderSide&)> block)> onRender;
  // Runs `work` on the main thread on a later turn, in order; dropped once the
  // engine is gone. Any thread.
  std::function<void(std::function<void()> work)> onMain;
  // Host time in nanoseconds; also the media clock (seconds = nanos / 1e9). Any thread.
  std::function<int64_t()> clock;
  // The running take's recorder; null without one. Any thread.
  std::function<std::shared_ptr<TakeRecorder>()> recorder;
};

}  // namespace qv
