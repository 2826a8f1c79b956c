#pragma once
// The list of places the composed program goes, each with the rule that says
// when it takes a frame: the preview always, the take's program movie while a
// take records and no file plays into the call, the virtual camera while it is
// on, the stream while it is live. The render tick hands every frame to
// `deliver`; the performance read-out gathers each output's drops. Before it
// composes, the tick asks `pictureSize` how large the frame must be: full size
// as soon as one output that takes it wants the whole stage.
//
// Threads: `set` and `output` on any thread (the engine's main thread);
// `deliver` and `pictureSize` on the render queue; `drops` on any thread. The list is replaced
// whole under a lock that is never held while an output is called.

#include "outputs/OutputDrops.h"
#include "outputs/ProgramOutput.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace qv {

// What the tick knows about where its frame may go.
struct ProgramRoute {
  bool recording = false;        // a take is recorded
  bool playingIntoCall = false;  // a file is shown in place of the live program
  bool virtualCameraOn = false;
  bool streaming = false;        // the stream is live
  friend bool operator==(const ProgramRoute&, const ProgramRoute&) = default;
};

enum class OutputRule {
  always,
  takeProgram,    // while recording, and not while a file plays into the call
  virtualCamera,  // while the virtual camera is on
  stream,         // while the stream is live
};

bool receives(OutputRule rule, const ProgramRoute& route);

// `stage` scaled down, its aspect kept, just enough to show at `wanted` (fitted
// inside it) pixel for pixel; each side rounded up, at least 1. `stage` itself
// when `wanted` is as large or larger on an axis that limits the fit.
Size stageScaledFor(Size stage, Size wanted);

// The names the engine's outputs go by.
struct ProgramOutputName {
  static inline const QString preview = QStringLiteral("preview");
  static inline const QString takeProgram = QStringLiteral("recording");
  static inline const QString stream = QStringLiteral("stream");
  static inline const QString virtualCamera = QStringLiteral("virtual camera");
};

class ProgramFanOut {
 public:
  // Puts `output` under `name` with `rule`: in place of the one of that name,
  // else at the end. A null output takes the name out of the list.
  void set(const QString& name, OutputRule rule, std::shared_ptr<ProgramOutput> output);
  // The output under `name`; null when there is none.
  std::shared_ptr<ProgramOutput> output(const QString& name) const;

  // Hands the frame to every output whose rule the route meets, in list order.
  void deliver(const PixelBuffer& frame, int64_t hostTimeNanos, const ProgramRoute& route) const;

  // The size to compose the frame at for the outputs `route` reaches: `stage`,
  // unless each of them wants a smaller picture; then the largest of those
  // (stageScaledFor). `stage` when none is reached.
  Size pictureSize(const ProgramRoute& route, Size stage) const;

  // The outputs that dropped frames so far, in list order; none when nothing was dropped.
  std::vector<OutputDrops> drops() const;

 private:
  struct Entry {
    QString name;
    OutputRule rule = OutputRule::always;
    std::shared_ptr<ProgramOutput> output;
  };
  using Entries = std::vector<Entry>;
  std::shared_ptr<const Entries> entries() const;

  mutable std::mutex mutex_;
  std::shared_ptr<const Entries> entries_ = std::make_shared<const Entries>();  // guarded by mutex_
};

}  // namespace qv
