/*
 * Builds the tool buttons in their on-screen order and keeps them in step with the tools behind
 * them. Each button gets a pair of callbacks, one that reads a state and one that changes it, so
 * the row keeps no copy of the tools' states. Changes come back as signals from the document and
 * the status object, and both lead to refresh(), which redoes the help, the enabled and visible
 * flags and the repaint.
 */
#include "app/studio/ToolRow.h"

#include "app/controls/StudioHints.h"
#include "app/studio/ToolButton.h"
#include "engine/DrawingTools.h"
#include "engine/MeetingTimer.h"
#include "engine/StudioStatus.h"
#include "engine/TeleprompterController.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <QHBoxLayout>

#include <functional>

namespace qv {

namespace {

// A tool that can't work on this session stays in the row, disabled, saying why
// under its usual help.
QString helpWithReason(const QString& help, bool ready, const QString& reason) {
  return ready ? help : help + QLatin1Char('\n') + reason;
}

}  // namespace

ToolRow::ToolRow(const StudioStatus& status, StageDocument& document, DrawingTools& drawing, MeetingTimer& timer,
                 std::function<TeleprompterController*()> teleprompter, QWidget* parent)
    : QWidget(parent), document_(document), drawing_(drawing) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  StageDocument* doc = &document;
  DrawingTools* d = &drawing;
  MeetingTimer* t = &timer;
  // Copied into both prompter callbacks and called each time, because the panel may not exist yet
  // when the row is built. A null result reads as off and makes the click do nothing.
  const auto prompter = std::move(teleprompter);
  add("Auto-zoom", "plus.magnifyingglass", [doc] { return doc->settings().autoZoom; },
      [doc] {
        doc->edit(localized(QStringLiteral("Auto-zoom")), [](StudioSettings& s) { s.autoZoom = !s.autoZoom; });
      },
      localized(QStringLiteral("Zoom in on clicks")));
  add("Spotlight", "light.max", [d] { return d->spotlightOn(); }, [d] { d->toggleSpotlight(); },
      localized(QStringLiteral("Dim everything except around the cursor (Meta+Alt+S)")));
  // The help is left empty here and for the laser because refresh() composes it from the current
  // settings.
  draw_ = add(QV_TEXT("Draw"), "pencil.tip", [d] { return d->drawOn(); },
              [d] {
                if (d->drawOn()) d->stop();
                else d->start(DrawOverlayController::Mode::draw);
              },
              {});
  laser_ = add(QV_TEXT("Laser"), "wand.and.rays", [d] { return d->laserOn(); },
               [d] { d->toggleLaser(); }, {});
  add(QV_TEXT("Prompter"), "text.alignleft", [prompter] { return prompter() && prompter()->isVisible(); },
      [prompter] {
        if (TeleprompterController* shown = prompter()) shown->toggleVisibility();
      },
      localized(QStringLiteral("Teleprompter (Ctrl+Shift+T plays and pauses)")));
  add("Timer", "timer", [t] { return t->isRunning(); }, [t] { t->toggle(); },
      localized(QStringLiteral("Start or stop the timer")));
  watermarks_ = add(QV_TEXT("Watermarks"), "seal", [doc] { return doc->watermarksVisible(); }, [doc] { doc->toggleWatermarks(); },
                    localized(QStringLiteral("Show or hide the watermarks and overlays that stay on every scene")));
  connect(&document_, &StageDocument::changed, this, &ToolRow::refresh);
  for (auto part : {&StudioStatus::drawingChanged, &StudioStatus::timerChanged, &StudioStatus::teleprompterChanged})
    connect(&status, part, this, &ToolRow::refresh);
  // Must come after the add() calls: refresh() dereferences draw_, laser_ and watermarks_.
  refresh();
}

ToolButton* ToolRow::add(const char* title, const char* icon, std::function<bool()> on,
                         std::function<void()> action, const QString& help) {
  auto* button = new ToolButton(QString::fromUtf8(title), QString::fromUtf8(icon), std::move(on), std::move(action), this);
  button->setToolTip(help);
  layout()->addWidget(button);
  buttons_.push_back(button);
  return button;
}

void ToolRow::refresh() {
  const StudioSettings& s = document_.settings();
  const bool drawing = drawing_.overlay() != nullptr;
  draw_->setToolTip(helpWithReason(drawHelp(s.drawFadeAfter), drawing, noDrawingWindowReason()));
  laser_->setToolTip(helpWithReason(laserHelp(s.laserKey), drawing, noDrawingWindowReason()));
  draw_->setEnabled(drawing);
  laser_->setEnabled(drawing);
  watermarks_->setVisible(!s.globalOverlays.empty());
  // The buttons don't store whether they are active, so each is repainted to ask its callback
  // again.
  for (ToolButton* button : buttons_) button->update();
}

// Compares untranslated titles, so a lookup doesn't depend on the language on show.
ToolButton* ToolRow::button(const QString& titleKey) const {
  for (ToolButton* b : buttons_)
    if (b->titleKey() == titleKey) return b;
  return nullptr;
}

QStringList ToolRow::shownTitles() const {
  QStringList titles;
  // isHidden() tests the button's own flag, not whether it is on screen, so the list is right even
  // before the window is first shown.
  for (ToolButton* b : buttons_)
    if (!b->isHidden()) titles << b->titleKey();
  return titles;
}

}  // namespace qv
