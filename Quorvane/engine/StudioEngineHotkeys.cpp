// Global hot keys and the click and key monitors.

#include "capture/ScreenDescription.h"
#include "capture/ScreenSource.h"
#include "capture/ShareableContent.h"
#include "capture/X11InputMonitor.h"
#include "engine/ContentPoint.h"
#include "engine/DrawingTools.h"
#include "engine/EngineRenderSide.h"
#include "engine/HotkeyCenter.h"
#include "engine/StudioEngine.h"
#include "platform/SerialQueue.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>

namespace qv {
namespace {

// The scene chord of each choice, in the toolkit's mapping (control → Super,
// option → Alt, command → Ctrl).
uint16_t sceneChordModifiers(SceneHotkeyModifier choice) {
  switch (choice) {
    case SceneHotkeyModifier::controlShift: return XModifier::super | XModifier::shift;
    case SceneHotkeyModifier::controlOption: return XModifier::super | XModifier::alt;
    case SceneHotkeyModifier::optionCommand: return XModifier::alt | XModifier::control;
    case SceneHotkeyModifier::control: return XModifier::super;
  }
  return XModifier::super | XModifier::shift;
}

constexpr uint16_t commandShift = XModifier::control | XModifier::shift;
constexpr uint16_t controlOption = XModifier::super | XModifier::alt;

}  // namespace

HotkeyCenter& StudioEngine::hotkeyCenter() {
  if (!hotkeyCenter_) hotkeyCenter_ = &HotkeyCenter::shared();
  return *hotkeyCenter_;
}

void StudioEngine::registerHotkeys() {
  HotkeyCenter& center = hotkeyCenter();
  center.unregisterAll();
  const uint16_t sceneModifiers = sceneChordModifiers(settings_.sceneHotkeys);
  const QPointer<StudioEngine> self(this);
  int failures = 0;
  // All nine, whatever the number of scenes: a chord for a missing scene
  // simply does nothing until the scene exists.
  for (int n = 1; n <= 9; ++n) {
    const bool ok = center.registerKey({uint32_t('0' + n), sceneModifiers}, [self, n] {
      if (self) self->switchToSceneFromHotkey(n);
    });
    if (!ok) ++failures;
  }
  using Action = void (*)(StudioEngine&);
  const struct {
    char key;
    uint16_t modifiers;
    Action action;
  } fixed[] = {
      {'r', commandShift, [](StudioEngine& e) { e.toggleRecordingFromHotkey(); }},
      {'p', commandShift, [](StudioEngine& e) { e.togglePause(); }},
      {'v', commandShift, [](StudioEngine& e) { e.toggleVirtualCameraFromHotkey(); }},
      {'l', commandShift, [](StudioEngine& e) { e.liveStream().toggle(); }},
      // Held for the teleprompter, which has no action yet.
      {'t', commandShift, nullptr},
      {'d', commandShift, [](StudioEngine& e) { e.drawing().toggle(); }},
      {'s', controlOption, [](StudioEngine& e) { e.drawing().toggleSpotlight(); }},
      {'z', controlOption, [](StudioEngine& e) { e.drawing().toggleZoomLock(); }},
  };
  // A refused fixed chord is simply absent.
  for (const auto& f : fixed) {
    center.registerKey({uint32_t(f.key), f.modifiers}, [self, action = f.action] {
      if (self && action) action(*self);
    });
  }
  if (hotkeyFailures_ != failures) {
    hotkeyFailures_ = failures;
    emit changed();
  }
}

void StudioEngine::switchToSceneFromHotkey(int number) {
  if (number < 1 || int(settings_.scenes.size()) < number) return;
  emit sceneHotkeyPressed(number - 1);
  document_.activateScene(number);
}

void StudioEngine::toggleRecordingFromHotkey() {
  if (isRecording_) {
    stopRecording();
  } else {
    startRecording();
  }
}

void StudioEngine::toggleVirtualCameraFromHotkey() { setVirtualCameraOn(!virtualCameraOn_); }

void StudioEngine::installEventMonitors() {
  if (inputMonitor_) return;
  auto monitor = std::make_unique<X11InputMonitor>();
  // The pointer as the monitor read it at the press: by the time the main
  // thread runs the handler it may have moved on.
  // The server reports input meant for our own windows too; like the desktop's
  // global monitors, clicks, keys and the Option zoom count only while another
  // program is frontmost. Hold-to-laser listens in both cases.
  // Every click counts, whichever program gets it: a click that moves the focus
  // to or from this one would otherwise be judged by a focus that has not
  // changed yet. Our own windows are in the captured picture here, so a click
  // on them is one the audience sees. The laser window reports its own clicks.
  monitor->onClick = [this](bool right, int x, int y) {
    onMain([this, right, x, y] {
      if (drawing_->laserShown()) return;
      handleGlobalClick(right, desktopPoint(Point{double(x), double(y)}, screenDescriptions()));
    });
  };
  monitor->onKey = [this](const KeyDown& key) {
    onMain([this, key] {
      if (!applicationIsFrontmost()) handleGlobalKeyDown(key);
    });
  };
  monitor->onModifiers = [this](const KeyModifiers& held) {
    onMain([this, held] {
      if (!applicationIsFrontmost()) {
        const bool optionAlone = held == KeyModifiers{.option = true};
        renderQueue_->async([this, optionAlone] { render_->composer.state().rZoom.optionHeld = optionAlone; });
      }
      drawing_->handleLaserKey(held);
    });
  };
  // Without an X display (a Wayland-only session) there is nothing to watch.
  if (!monitor->start()) return;
  inputMonitor_ = std::move(monitor);
}

bool StudioEngine::applicationIsFrontmost() {
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

Point StudioEngine::pointerLocation() const {
  const QPoint p = QCursor::pos();
  const Rect r = appKitRect(Rect{double(p.x()), double(p.y()), 0, 0}, screenDescriptions());
  return {r.x, r.y};
}

PointerReading StudioEngine::pointerOverContent() {
  // A cabled device's picture has no pointer.
  if (screenSource_->isDeviceCapture()) return {};
  screenSource_->refreshWindowFrame();
  PointerReading reading;
  const Rect frame = screenSource_->contentFrame();
  reading.contentPointWidth = frame.width;
  // Nothing captured: no need to ask the window system.
  if (!(frame.width > 0)) return reading;
  std::optional<ScreenSource::PointerNow> now = screenSource_->pointer();
  if (!now) return reading;
  reading.position = contentPoint(frame, now->location);
  if (reading.position) reading.shape = std::move(now->shape);
  return reading;
}

std::optional<Point> StudioEngine::contentPointOf(Point pointer) {
  screenSource_->refreshWindowFrame();
  return contentPoint(screenSource_->contentFrame(), pointer);
}

void StudioEngine::handleGlobalClick(bool right, Point at) {
  // While drawing, the drawing overlay has the mouse.
  if (drawing_->drawOn()) return;
  const std::optional<Point> point = contentPointOf(at);
  if (!point) return;
  const int64_t now = hostNow();
  renderQueue_->async([this, p = *point, right] {
    const double t = mediaNow();
    auto& state = render_->composer.state();
    state.rZoom.clicked(p, t);
    state.rClicks.push_back({p, t, right});
  });
  if (const std::shared_ptr<TakeRecorder> recorder = frames_.recorder()) {
    TakeEventExtras extras;
    if (right) extras.right = true;
    recorder->log(TakeEvent::Kind::click, now, std::nullopt, point->x, point->y, std::nullopt, extras);
  }
}

void StudioEngine::handleGlobalKeyDown(const KeyDown& key) {
  // Typing keeps an automatic zoom in, but only with the pointer over the content.
  if (contentPointOf(pointerLocation()))
    renderQueue_->async([this] { render_->composer.state().rZoom.keyPressed(mediaNow()); });
  if (!settings_.showKeystrokes) return;
  const std::optional<QString> text = keystrokeText(key, settings_.keystrokesShortcutsOnly);
  if (!text) return;
  renderQueue_->async([this, text = *text] { render_->composer.state().rKeystroke = {text, mediaNow()}; });
  const int64_t now = hostNow();
  if (const std::shared_ptr<TakeRecorder> recorder = frames_.recorder()) {
    TakeEventExtras extras;
    extras.text = *text;
    recorder->log(TakeEvent::Kind::keystroke, now, std::nullopt, std::nullopt, std::nullopt, std::nullopt, extras);
  }
}

}  // namespace qv
