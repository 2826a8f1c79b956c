#pragma once
// A player for model tests that plays nothing: it keeps every rebuild and
// seek the model asks for, and a full rebuild lands (becomes what is built) only when
// the test says so, as a real build finishes later.

#include "editor/EditorPlayback.h"

#include <vector>

namespace qv::test {

class RecordingPlayback final : public EditorPlayback {
 public:
  struct Request {
    QString folder;
    EditDocument doc;
    RebuildKind kind = RebuildKind::drawing;
    bool full = false;  // more than new drawing
  };

  std::optional<EditDocument> builtFrom() const override { return built_; }
  void rebuild(const TakeBundle& take, const EditDocument& doc, RebuildKind kind) override {
    requests.push_back({take.folder, doc, kind, kind != RebuildKind::drawing});
    if (kind == RebuildKind::composition) building_ = doc;
    if (kind == RebuildKind::sound && built_) built_ = doc;  // a new mix lands at once
  }
  void clear() override { ++clears; }
  void seek(double editedSeconds) override { seeks.push_back(editedSeconds); }
  void play() override { running = true; }
  void pause() override { running = false; }
  bool isRunning() const override { return running; }
  // The full rebuild under way finishes.
  void land() {
    if (building_) built_ = std::move(building_);
    building_.reset();
  }

  std::vector<Request> requests;
  int clears = 0;
  std::vector<double> seeks;
  bool running = false;

 private:
  std::optional<EditDocument> built_;
  std::optional<EditDocument> building_;
};

}  // namespace qv::test
