#pragma once
// What the editor views' tests share: a quiet real engine on private defaults
// with HOME in the test's folder, one editor model, and edit documents built
// the way the model would hold them.

#include "support/QuietEngine.h"
#include "engine/PrivateHome.h"
#include "editor/EditorModel.h"
#include "engine/StudioEngine.h"
#include "platform/UserDefaults.h"
#include "takes/EditDocument.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qv::test {

class EditorViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    home_ = std::make_unique<PrivateHome>(dir_.filePath(QStringLiteral("home")));
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    engine_ = makeQuietEngine();
  }
  void TearDown() override {
    model_.reset();
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home_.reset();
  }
  StudioEngine& engine() { return *engine_; }
  EditorModel& model() {
    if (!model_) model_ = std::make_unique<EditorModel>();
    return *model_;
  }

  QTemporaryDir dir_;
  std::unique_ptr<PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
  std::unique_ptr<EditorModel> model_;
};

// A document of `duration` seconds with one scene block per start.
inline EditDocument documentWithScenes(double duration, const std::vector<std::pair<double, StageScene>>& scenes) {
  EditDocument doc;
  doc.duration = duration;
  for (const auto& [start, scene] : scenes) {
    SceneBlock block;
    block.id = QUuid::createUuid();
    block.start = start;
    block.scene = scene;
    doc.scenes.push_back(block);
  }
  return doc;
}

inline CutRange cut(double start, double end) {
  CutRange c;
  c.id = QUuid::createUuid();
  c.start = start;
  c.end = end;
  return c;
}

}  // namespace qv::test

#include "TakeWithEdit.h"

#include <QFile>

namespace qv::test {

// The saved edit of a take folder; none when missing or unreadable.
inline std::optional<EditDocument> savedEdit(const QString& folder) {
  QFile file(folder + QStringLiteral("/edit.json"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return EditDocument::decode(file.readAll());
}

}  // namespace qv::test
