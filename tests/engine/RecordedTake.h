#pragma once
// A real take the engine logs into while a test drives it: created in the
// test's folder, started on the test clock and handed to the engine's feeders;
// finishing it gives the events as "events.json" holds them.

#include "EngineFixture.h"

#include "takes/TakeRecorder.h"

#include <QDir>
#include <QFile>

namespace qv::test {

class RecordedTake {
 public:
  RecordedTake(StudioEngine& engine, const QTemporaryDir& dir, const ManualClock& clock)
      : engine_(engine), clock_(clock) {
    AppError error;
    recorder_ = TakeRecorder::create(dir.filePath(QStringLiteral("Take 1")), engine.settings(), &error);
    EXPECT_TRUE(recorder_) << error.description.toStdString();
    if (!recorder_) return;
    recorder_->start(clock.nanos, engine.layout(), engine.settings().layoutParams());
    engine.liveFrames().setRecorder(recorder_);
  }

  bool ok() const { return bool(recorder_); }
  TakeRecorder& recorder() { return *recorder_; }

  // Everything logged after the opening scene event.
  std::vector<TakeEvent> finish() {
    engine_.liveFrames().setRecorder(nullptr);
    const TakeFinish done = recorder_->finish(clock_.nanos).get();
    EXPECT_FALSE(done.failure) << done.failure.value_or(QString()).toStdString();
    QFile file(QDir(recorder_->folder()).filePath(QStringLiteral("events.json")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<TakeEvent> events = decodeTakeEvents(file.readAll()).value_or(std::vector<TakeEvent>{});
    if (!events.empty()) events.erase(events.begin());
    return events;
  }

 private:
  StudioEngine& engine_;
  const ManualClock& clock_;
  std::shared_ptr<TakeRecorder> recorder_;
};

inline std::vector<TakeEvent::Kind> kindsOf(const std::vector<TakeEvent>& events) {
  std::vector<TakeEvent::Kind> kinds;
  for (const TakeEvent& e : events) kinds.push_back(e.kind);
  return kinds;
}

}  // namespace qv::test
