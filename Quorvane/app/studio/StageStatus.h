#pragma once
// The stage header's first part: the "Program" title and, after it, the live
// status marks (the take's badge, "ON AIR", "STREAMING") as the engine reports them.
//
// Thread: main; follows the engine's `changed`.

#include "app/studio/StageMarks.h"

#include <QWidget>

#include <vector>

class QHBoxLayout;

namespace qv {

class StudioStatus;

class StageStatus : public QWidget {
 public:
  explicit StageStatus(const StudioStatus& status, QWidget* parent = nullptr);

  // The marks on show, left to right, as their accessible texts.
  QStringList markTexts() const;

 private:
  void refresh();
  QWidget* makeMark(StageMark mark);

  const StudioStatus& status_;
  QHBoxLayout* marksLayout_;
  std::vector<StageMark> shown_;
};

}  // namespace qv
