/*
 * Shows the title and, beside it, a row of marks that follows the engine. Three status signals
 * lead to refresh(), which gets the list from stageMarks() and rebuilds the widgets only if it
 * differs from the one shown. Each mark carries its text as its accessible name, and markTexts()
 * reads it back from there.
 */
#include "app/studio/StageStatus.h"

#include "app/controls/Badge.h"
#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/studio/StreamingMark.h"
#include "engine/StudioStatus.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>

namespace qv {

StageStatus::StageStatus(const StudioStatus& status, QWidget* parent)
    : QWidget(parent), status_(status), marksLayout_(new QHBoxLayout) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  auto* title = new QLabel(localized(QStringLiteral("Program")), this);
  title->setFont(ControlFont{15, QFont::DemiBold}.font());
  row->addWidget(title);
  marksLayout_->setContentsMargins(0, 0, 0, 0);
  marksLayout_->setSpacing(10);
  row->addLayout(marksLayout_);
  row->addStretch(1);
  for (auto group : {&StudioStatus::recordingChanged, &StudioStatus::virtualCameraChanged, &StudioStatus::streamChanged})
    connect(&status_, group, this, &StageStatus::refresh);
  refresh();
}

QWidget* StageStatus::makeMark(StageMark mark) {
  // Each mark needs its own case, since the widget is used right after the switch.
  QWidget* widget = nullptr;
  QString text;
  switch (mark) {
    case StageMark::rec:
    case StageMark::paused:
      text = mark == StageMark::rec ? QStringLiteral("REC") : QStringLiteral("PAUSED");
      widget = new Badge(text, Palette::red, Palette::onRed, true, this);
      break;
    case StageMark::onAir:
      text = QStringLiteral(QV_TEXT("ON AIR"));
      widget = new Badge(text, Palette::accent, Palette::onAccent, false, this);
      break;
    case StageMark::streaming:
      text = QStringLiteral("STREAMING");
      widget = new StreamingMark(this);
      break;
  }
  widget->setAccessibleName(localized(text));
  return widget;
}

void StageStatus::refresh() {
  std::vector<StageMark> marks =
      stageMarks(status_.isRecording(), status_.isPaused(), status_.virtualCameraOn(), status_.streamState());
  if (marks == shown_) return;
  while (QLayoutItem* item = marksLayout_->takeAt(0)) {
    // Taking an item out of the layout, or deleting it, leaves its widget a child of this one and
    // still on screen, so the widget is deleted separately.
    delete item->widget();
    delete item;
  }
  for (StageMark mark : marks) {
    QWidget* widget = makeMark(mark);
    marksLayout_->addWidget(widget);
    widget->show();  // made after the header was shown
  }
  shown_ = std::move(marks);
}

// The test is isHidden() and not isVisible(), so marks count even before the window is on screen:
// show() was called on each, though no parent is visible yet.
QStringList StageStatus::markTexts() const {
  QStringList texts;
  for (int i = 0; i < marksLayout_->count(); ++i)
    if (QWidget* w = marksLayout_->itemAt(i)->widget(); w && !w->isHidden()) texts << w->accessibleName();
  return texts;
}

}  // namespace qv
