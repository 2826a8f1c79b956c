#include "app/studio/ToolRow.h"

#include "app/controls/StudioHints.h"
#include "app/studio/ToolButton.h"
#include "engine/DrawingTools.h"
#include "engine/MeetingTimer.h"
#include "engine/StudioEngine.h"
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

ToolRow::ToolRow(StudioEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  StudioEngine* e = &engine_;
  add("Auto-zoom", "plus.magnifyingglass", [e] { return e->settings().autoZoom; },
      [e] {
        e->document().edit(localized(QStringLiteral("Auto-zoom")), [](StudioSettings& s) { s.autoZoom = !s.autoZoom; });
      },
      localized(QStringLiteral("Zoom in on clicks")));
  add("Spotlight", "light.max", [e] { return e->drawing().spotlightOn(); }, [e] { e->drawing().toggleSpotlight(); },
      localized(QStringLiteral("Dim everything except around the cursor (Meta+Alt+S)")));
  draw_ = add(QV_TEXT("Draw"), "pencil.tip", [e] { return e->drawing().drawOn(); },
              [e] {
                if (e->drawing().drawOn()) e->drawing().stop();
                else e->drawing().start(DrawOverlayController::Mode::draw);
              },
              {});
  laser_ = add(QV_TEXT("Laser"), "wand.and.rays", [e] { return e->drawing().laserOn(); },
               [e] { e->drawing().toggleLaser(); }, {});
  add(QV_TEXT("Prompter"), "text.alignleft", [e] { return e->teleprompter() && e->teleprompter()->isVisible(); },
      [e] {
        if (e->teleprompter()) e->teleprompter()->toggleVisibility();
      },
      localized(QStringLiteral("Teleprompter (Ctrl+Shift+T plays and pauses)")));
  add("Timer", "timer", [e] { return e->timer().isRunning(); }, [e] { e->timer().toggle(); },
      localized(QStringLiteral("Start or stop the timer")));
  watermarks_ = add(QV_TEXT("Watermarks"), "seal", [e] { return e->document().watermarksVisible(); }, [e] { e->document().toggleWatermarks(); },
                    localized(QStringLiteral("Show or hide the watermarks and overlays that stay on every scene")));
  connect(&engine_, &StudioEngine::changed, this, &ToolRow::refresh);
  connect(&engine_, &StudioEngine::settingsChanged, this, &ToolRow::refresh);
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
  const StudioSettings& s = engine_.settings();
  const bool drawing = engine_.drawing().overlay() != nullptr;
  draw_->setToolTip(helpWithReason(drawHelp(s.drawFadeAfter), drawing, noDrawingWindowReason()));
  laser_->setToolTip(helpWithReason(laserHelp(s.laserKey), drawing, noDrawingWindowReason()));
  draw_->setEnabled(drawing);
  laser_->setEnabled(drawing);
  watermarks_->setVisible(!s.globalOverlays.empty());
  for (ToolButton* button : buttons_) button->update();
}

ToolButton* ToolRow::button(const QString& titleKey) const {
  for (ToolButton* b : buttons_)
    if (b->titleKey() == titleKey) return b;
  return nullptr;
}

QStringList ToolRow::shownTitles() const {
  QStringList titles;
  for (ToolButton* b : buttons_)
    if (!b->isHidden()) titles << b->titleKey();
  return titles;
}

}  // namespace qv
