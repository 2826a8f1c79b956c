/*
 * Builds the inspector around a studio engine and switches its forms. A click on a tab only stores
 * the choice; the change signal of the stored defaults then leads to `showStoredTab`, so clicks
 * and writes from elsewhere take the same path. The free functions pick out the engine parts each
 * form needs, many as closures that read the engine when called, so the engine must outlive the
 * views. The live side and the camera stills are created on first request and found by name
 * afterwards, so all forms of one engine share them.
 */
#include "app/inspector/InspectorView.h"

#include "app/controls/Hairline.h"
#include "app/controls/InlineRow.h"
#include "app/controls/PanelWheel.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/InspectorTabButton.h"
#include "app/inspector/CameraInspector.h"
#include "app/inspector/LayoutInspector.h"
#include "app/inspector/OverlayInspector.h"
#include "app/inspector/PointerInspector.h"
#include "app/inspector/PresenterInspector.h"
#include "app/inspector/ScreenInspector.h"
#include "app/controls/LiveSide.h"
#include "capture/CameraPreviews.h"
#include "capture/CameraSource.h"
#include "engine/StudioEngine.h"
#include "engine/VirtualCameraControl.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace qv {

namespace {

// These names are the lookup keys: each object must be given the name its `findChild` searches
// for. Only direct children are searched, so each engine has its own pair.
const QString liveSideName = QStringLiteral("inspector-live-side");
const QString previewsName = QStringLiteral("camera-picker-previews");

// The run's camera stills over the engine's own camera list; a child of the engine.
CameraPreviews& cameraPreviewsFor(StudioEngine& engine) {
  if (auto* found = engine.findChild<CameraPreviews*>(previewsName, Qt::FindDirectChildrenOnly)) return *found;
  // Devices of their own, found the way the engine finds its cameras, so a
  // still never runs a device object the live camera holds.
  auto* previews = new CameraPreviews([&engine] { return engine.capture().camera().discoverCameras(); });
  // Without the name and the parent, the next request would miss this object and make another.
  previews->setObjectName(previewsName);
  previews->setParent(&engine);
  return *previews;
}

}  // namespace

// Makes the connections only on the first call; later calls return the same object, so no signal
// is forwarded twice.
LiveSide& liveSideOf(StudioEngine& engine) {
  if (auto* found = engine.findChild<LiveSide*>(liveSideName, Qt::FindDirectChildrenOnly)) return *found;
  auto* live = new LiveSide({[&engine] { return engine.layout(); }, [&engine] { return engine.isRecording(); },
                             [&engine] { return engine.micLevel(); },
                             [&engine](const QString& message) { engine.setErrorMessage(message); }},
                            &engine);
  live->setObjectName(liveSideName);
  // Everything the live side publishes: its own fields and the state of its parts.
  StudioStatus& status = engine.status();
  // The recording group also fires at every step of the take's clock, which
  // no form shows: only a start, stop or pause reaches the forms.
  QObject::connect(&status, &StudioStatus::recordingChanged, live,
                   [live, &status, was = std::pair{status.isRecording(), status.isPaused()}]() mutable {
                     // `was` lives in the handler between calls. A start turns (false, false) into
                     // (true, false) and is passed on; a clock step finds the same pair again and
                     // is dropped.
                     const std::pair now{status.isRecording(), status.isPaused()};
                     if (std::exchange(was, now) != now) emit live->changed();
                   });
  // Two groups are missing from this list on purpose: recording is filtered above, and the
  // microphone level has a signal of its own below.
  for (void (StudioStatus::*group)() :
       {&StudioStatus::layoutChanged, &StudioStatus::virtualCameraChanged,
        &StudioStatus::streamChanged, &StudioStatus::errorChanged, &StudioStatus::sourcesChanged,
        &StudioStatus::takesChanged, &StudioStatus::projectsChanged, &StudioStatus::drawingChanged,
        &StudioStatus::captureChanged, &StudioStatus::timerChanged, &StudioStatus::callPlaybackChanged,
        &StudioStatus::hotkeysChanged, &StudioStatus::teleprompterChanged})
    QObject::connect(&status, group, live, &LiveSide::changed);
  // A new selection redraws the forms too.
  QObject::connect(&engine.document(), &StageDocument::selectionChanged, live, &LiveSide::changed);
  // Kept apart from `changed`, which makes a form re-read its state and repaint all its children;
  // a level that moves constantly would do that without pause.
  QObject::connect(&status, &StudioStatus::micLevelChanged, live, &LiveSide::micLevelChanged);
  return *live;
}

CameraParts cameraPartsOf(StudioEngine& engine) {
  return {engine.capture(), engine.sources(), engine.liveFrames(), cameraPreviewsFor(engine),
          engine.virtualCamera().extensionManager()};
}

// The teleprompter is handed over as a closure, so the form asks the engine for it at each use.
PresenterParts presenterPartsOf(StudioEngine& engine) {
  return {engine.timer(), [&engine] { return engine.teleprompter(); }};
}

// The output size is read when the overlay is centred, so a size changed after the form was built
// still counts.
OverlayActions overlayActionsOf(StudioEngine& engine) {
  return {[&engine](QUuid id) { engine.centerOverlay(id, engine.settings().outputSize()); },
          [&engine](QUuid id) { engine.restartVideoOverlay(id); }};
}

InspectorView::InspectorView(StudioEngine& engine, QWidget* parent)
    : SurfacePanel(Qt::LeftEdge, parent), engine_(engine), scroll_(new QScrollArea(this)) {
  setObjectName(QStringLiteral("inspector"));
  setFixedWidth(inspectorWidth);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(barInset, barInset, barInset, barInset);
  bar->setSpacing(2);
  // `buttons_` has six slots, so a seventh tab needs a larger array too.
  for (size_t i = 0; i < allInspectorTabs.size(); ++i) {
    const InspectorTab tab = allInspectorTabs[i];
    // `this->tab()` is spelled out because the captured `tab` hides the method.
    buttons_[i] = new InspectorTabButton(tab, [this, tab] { return this->tab() == tab; }, this);
    connect(buttons_[i], &QAbstractButton::clicked, this,
            [tab] { storeInspectorTab(UserDefaults::standard(), tab); });
    // Equal stretch gives equal shares: 292 less two insets of 6 and five gaps of 2 leaves 270, or
    // 45 for each of six buttons.
    bar->addWidget(buttons_[i], 1);
  }
  scroll_->setWidgetResizable(true);
  keepWheelForScrolling(*scroll_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The panel paints the surface; the scrolling area shows it through.
  scroll_->setAutoFillBackground(false);
  scroll_->viewport()->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(bar);
  column->addWidget(new Hairline(this));
  column->addWidget(scroll_, 1);
  // The signal reports every stored key, so the others are filtered out here.
  connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
    if (key == inspectorTabKey) showStoredTab();
  });
  showStoredTab();
}

// Storage is the only record of the choice; `shown_` merely says which form has been built.
InspectorTab InspectorView::tab() const { return storedInspectorTab(UserDefaults::standard()); }

InspectorTabButton* InspectorView::tabButton(InspectorTab tab) const {
  for (InspectorTabButton* button : buttons_)
    if (button->tab() == tab) return button;
  return nullptr;
}

// Returns a new form without a parent, which the caller must place in a layout. `look` leaves the
// switch and takes the final return, which also covers a value that no case names.
QWidget* InspectorView::makeForm(InspectorTab tab) {
  StudioEngine& engine = engine_;
  StageDocument& document = engine.document();
  LiveSide& live = liveSideOf(engine);
  switch (tab) {
    case InspectorTab::look: break;
    case InspectorTab::screen:
      return new ScreenInspector(document, live, engine.sources(), [&engine] { engine.pickCaptureArea(); });
    case InspectorTab::camera: return new CameraInspector(document, live, cameraPartsOf(engine));
    case InspectorTab::pointer: return new PointerInspector(document, live, engine.drawing());
    case InspectorTab::presenter: return new PresenterInspector(document, live, presenterPartsOf(engine));
    case InspectorTab::overlays: return new OverlayInspector(document, live, overlayActionsOf(engine));
  }
  return new LayoutInspector(document, live, [&engine] { engine.resetPositions(true, true); });
}

// The buttons are repainted before the early return, as their highlight follows storage and not
// `shown_`. Storing the same tab again keeps the form, with its scroll position and open sections.
// On the first call `shown_` is empty, so a form is built in any case.
void InspectorView::showStoredTab() {
  const InspectorTab current = tab();
  for (InspectorTabButton* button : buttons_) button->update();
  if (shown_ == current) return;
  shown_ = current;
  auto* page = new QWidget;
  page->setAutoFillBackground(false);
  auto* stack = new QVBoxLayout(page);
  stack->setContentsMargins(0, 0, 0, 12);
  stack->setSpacing(0);
  // Points to the new form before `setWidget` deletes the old one, so `currentPage` never returns
  // a deleted widget.
  form_ = makeForm(current);
  form_->setObjectName(rawValue(current));
  stack->addWidget(form_);
  // The page is stretched to fill the scroll area; this takes up the spare height, so a short form
  // stays at the top.
  stack->addStretch(1);
  // Replacing the scroll area's widget deletes the old form with its view state.
  scroll_->setWidget(page);
  // setWidget fills the page's background; the panel's surface shows through instead.
  page->setAutoFillBackground(false);
}

}  // namespace qv
