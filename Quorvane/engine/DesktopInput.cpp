// Global hot keys and the click and key monitors.

#include "engine/DesktopInput.h"

#include "capture/ScreenDescription.h"
#include "capture/ScreenSource.h"
#include "capture/ShareableContent.h"
#include "capture/X11InputMonitor.h"
#include "engine/ContentPoint.h"
#include "engine/DrawingTools.h"
#include "engine/EngineRenderSide.h"
#include "engine/HotkeyCenter.h"
#include "model/StudioSettings.h"
#include "takes/TakeRecorder.h"

#include <QCursor>
#include <QGuiApplication>

namespace qv {

namespace {
constexpr uint32_t escapeKeysym = 0xff1b;
}  // namespace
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

DesktopInput::DesktopInput(EngineAccess engine, Actions actions, ScreenSource& screen, DrawingTools& drawing)
    : engine_(std::move(engine)), actions_(std::move(actions)), screen_(screen), drawing_(drawing) {}

DesktopInput::~DesktopInput() { stopEventMonitors(); }

HotkeyCenter& DesktopInput::hotkeyCenter() {
  if (!hotkeyCenter_) hotkeyCenter_ = &HotkeyCenter::shared();
  return *hotkeyCenter_;
}

void DesktopInput::registerHotkeys() {
  HotkeyCenter& center = hotkeyCenter();
  center.unregisterAll();
  const uint16_t sceneModifiers = sceneChordModifiers(engine_.settings().sceneHotkeys);
  const std::weak_ptr<int> alive = alive_;
  int failures = 0;
  // All nine, whatever the number of scenes: a chord for a missing scene
  // simply does nothing until the scene exists.
  for (int n = 1; n <= 9; ++n) {
    const bool ok = center.registerKey({uint32_t('0' + n), sceneModifiers}, [this, alive, n] {
      if (!alive.expired()) switchToScene(n);
    });
    if (!ok) ++failures;
  }
  using Action = void (*)(DesktopInput&);
  const struct {
    char key;
    uint16_t modifiers;
    Action action;
  } fixed[] = {
      {'r', commandShift, [](DesktopInput& d) { d.actions_.record(); }},
      {'p', commandShift, [](DesktopInput& d) { d.actions_.pause(); }},
      {'v', commandShift, [](DesktopInput& d) { d.actions_.camera(); }},
      {'l', commandShift, [](DesktopInput& d) { d.actions_.stream(); }},
      {'t', commandShift, [](DesktopInput& d) { if (d.actions_.prompter) d.actions_.prompter(); }},
      {'d', commandShift, [](DesktopInput& d) { d.drawing_.toggle(); }},
      {'s', controlOption, [](DesktopInput& d) { d.drawing_.toggleSpotlight(); }},
      {'z', controlOption, [](DesktopInput& d) { d.drawing_.toggleZoomLock(); }},
  };
  // A refused fixed chord is simply absent.
  for (const auto& f : fixed) {
    center.registerKey({uint32_t(f.key), f.modifiers}, [this, alive, action = f.action] {
      if (!alive.expired() && action) action(*this);
    });
  }
  if (hotkeyFailures_ != failures) {
    hotkeyFailures_ = failures;
    engine_.changed();
  }
}

void DesktopInput::switchToScene(int number) {
  if (number < 1 || int(engine_.settings().scenes.size()) < number) return;
  actions_.scene(number);
}

void DesktopInput::installEventMonitors() {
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
    engine_.onMain([this, right, x, y] {
      if (drawing_.laserShown()) return;
      handleGlobalClick(right, desktopPoint(Point{double(x), double(y)}, screenDescriptions()));
    });
  };
  monitor->onKey = [this](const KeyDown& key) {
    engine_.onMain([this, key] {
      // The laser never has the keyboard: Escape is seen here, wherever it goes.
      if (key.keysym == escapeKeysym) drawing_.escapeTyped();
      if (!applicationIsFrontmost()) handleGlobalKeyDown(key);
    });
  };
  monitor->onModifiers = [this](const KeyModifiers& held) {
    engine_.onMain([this, held] {
      if (!applicationIsFrontmost()) {
        const bool optionAlone = held == KeyModifiers{.option = true};
        engine_.onRender([optionAlone](EngineRenderSide& r) { r.composer.state().rZoom.optionHeld = optionAlone; });
      }
      drawing_.handleLaserKey(held);
    });
  };
  // Without an X display (a Wayland-only session) there is nothing to watch.
  if (!monitor->start()) return;
  inputMonitor_ = std::move(monitor);
}

void DesktopInput::stopEventMonitors() { inputMonitor_.reset(); }

bool DesktopInput::applicationIsFrontmost() {
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

Point DesktopInput::pointerLocation() const {
  const QPoint p = QCursor::pos();
  const Rect r = appKitRect(Rect{double(p.x()), double(p.y()), 0, 0}, screenDescriptions());
  return {r.x, r.y};
}

PointerReading DesktopInput::pointerOverContent() {
  // A cabled device's picture has no pointer.
  if (screen_.isDeviceCapture()) return {};
  screen_.refreshWindowFrame();
  PointerReading reading;
  const Rect frame = screen_.contentFrame();
  reading.contentPointWidth = frame.width;
  // Nothing captured: no need to ask the window system.
  if (!(frame.width > 0)) return reading;
  std::optional<ScreenSource::PointerNow> now = screen_.pointer();
  if (!now) return reading;
  reading.position = contentPoint(frame, now->location);
  if (reading.position) reading.shape = std::move(now->shape);
  return reading;
}

std::optional<Point> DesktopInput::contentPointOf(Point pointer) {
  screen_.refreshWindowFrame();
  return contentPoint(screen_.contentFrame(), pointer);
}

std::optional<Rect> DesktopInput::capturedFrame() {
  if (screen_.isDeviceCapture()) return std::nullopt;
  screen_.refreshWindowFrame();
  const Rect frame = screen_.contentFrame();
  if (!(frame.width > 0 && frame.height > 0)) return std::nullopt;
  return frame;
}

void DesktopInput::handleGlobalClick(bool right, Point at) {
  // While drawing, the drawing overlay has the mouse.
  if (drawing_.drawOn()) return;
  const std::optional<Point> point = contentPointOf(at);
  if (!point) return;
  const int64_t now = engine_.clock();
  engine_.onRender([clock = engine_.clock, p = *point, right](EngineRenderSide& r) {
    const double t = double(clock()) / 1e9;
    auto& state = r.composer.state();
    state.rZoom.clicked(p, t);
    state.rClicks.push_back({p, t, right});
  });
  if (const std::shared_ptr<TakeRecorder> recorder = engine_.recorder()) {
    TakeEventExtras extras;
    if (right) extras.right = true;
    recorder->log(TakeEvent::Kind::click, now, std::nullopt, point->x, point->y, std::nullopt, extras);
  }
}

void DesktopInput::handleGlobalKeyDown(const KeyDown& key) {
  const auto clock = engine_.clock;
  // Typing keeps an automatic zoom in, but only with the pointer over the content.
  if (contentPointOf(pointerLocation()))
    engine_.onRender([clock](EngineRenderSide& r) { r.composer.state().rZoom.keyPressed(double(clock()) / 1e9); });
  const StudioSettings& settings = engine_.settings();
  if (!settings.showKeystrokes) return;
  const std::optional<QString> text = keystrokeText(key, settings.keystrokesShortcutsOnly);
  if (!text) return;
  engine_.onRender([clock, text = *text](EngineRenderSide& r) {
    r.composer.state().rKeystroke = {text, double(clock()) / 1e9};
  });
  const int64_t now = engine_.clock();
  if (const std::shared_ptr<TakeRecorder> recorder = engine_.recorder()) {
    TakeEventExtras extras;
    extras.text = *text;
    recorder->log(TakeEvent::Kind::keystroke, now, std::nullopt, std::nullopt, std::nullopt, std::nullopt, extras);
  }
}

}  // namespace qv
