/*
 * Builds a scrolling column of the scene list and three hints, then keeps two of them current. A
 * document change or the hot-key signal leads to refresh(), which reads the settings and the
 * failure count again; the third hint's text is set once. The failure hint is made clickable by an
 * event filter on the label.
 */
#include "app/studio/SidebarView.h"

#include "app/controls/Palette.h"
#include "app/controls/StudioHints.h"
#include "app/controls/ToneLabel.h"
#include "app/scenes/ScenesSection.h"
#include "app/settings/SettingsOpener.h"
#include "engine/DesktopInput.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qv {

namespace {
const ControlFont hintFont{11};
}  // namespace

SidebarView::SidebarView(ScenesSection* scenes, const StudioStatus& status, const StageDocument& document,
                         const DesktopInput& input, QWidget* parent)
    : SurfacePanel(Qt::RightEdge, parent),
      document_(document),
      input_(input),
      scenes_(scenes),
      chordHint_(new ToneLabel(Palette::textTertiary, hintFont)),
      failureHint_(new ToneLabel(Palette::red, hintFont)),
      layoutHint_(new ToneLabel(Palette::textTertiary, hintFont)) {
  setObjectName(QStringLiteral("sidebar"));
  setFixedWidth(sidebarWidth);
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(12, 14, 12, 14);
  stack->setSpacing(18);
  // The layout makes the list a child of content, which the scroll area owns after setWidget(), so
  // the list is deleted with the sidebar.
  stack->addWidget(scenes_);
  auto* hints = new QVBoxLayout;
  hints->setContentsMargins(4, 0, 4, 0);
  hints->setSpacing(4);
  for (ToneLabel* hint : {chordHint_, failureHint_, layoutHint_}) hints->addWidget(hint);
  // The hints were created without a parent; adding their layout here makes them children of
  // content.
  stack->addLayout(hints);
  // Takes the spare height, so the list and hints stay at the top of a tall window.
  stack->addStretch(1);
  // The qv:: is needed: inside the class the plain name finds the getter that returns the label,
  // not the free function with the text.
  layoutHint_->setText(qv::layoutHint());
  // The red hint names the page where other keys are picked: a click opens it.
  failureHint_->setCursor(Qt::PointingHandCursor);
  failureHint_->installEventFilter(this);

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setWidget(content);
  content->setAutoFillBackground(false);  // setWidget turns it on; the sidebar's surface shows through
  auto* frame = new QVBoxLayout(this);
  // The rule on the trailing edge stays clear of the scroll area.
  frame->setContentsMargins(0, 0, 1, 0);
  frame->addWidget(scroll);

  connect(&document_, &StageDocument::changed, this, &SidebarView::refresh);
  connect(&status, &StudioStatus::hotkeysChanged, this, &SidebarView::refresh);
  refresh();
}

bool SidebarView::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, which is valid only for a mouse event. The release isn't
  // swallowed here: the base class decides whether it goes on to the label.
  if (watched == failureHint_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    openSettingsOn(SettingsPage::automation);
  return SurfacePanel::eventFilter(watched, event);
}

void SidebarView::refresh() {
  chordHint_->setText(sceneHotkeyHint(document_.settings().sceneHotkeys));
  const int failures = input_.hotkeyFailures();
  failureHint_->setVisible(failures >= 1);
  // With no failures the label is hidden and keeps its old text, so the hint function is never
  // asked for a count below 1.
  if (failures >= 1) failureHint_->setText(hotkeyFailureHint(failures));
}

}  // namespace qv
