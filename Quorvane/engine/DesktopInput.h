#pragma once
// Input from the whole desktop: owns the global hot keys (the nine scene
// chords and the eight fixed ones), the click and key monitor, and the reading
// of the pointer over what the screen source captures. Clicks and keys feed
// the automatic zoom, the click rings and the keystroke captions on the render
// side, and the running take's event log.
//
// Threads: every call runs on the main thread, except `pointerOverContent`
// (render queue). The monitor reports on its own thread and hops to the main
// thread through the engine's `onMain`; hot key handlers run on the main
// thread and are ignored once this object is gone.

#include "capture/KeyText.h"
#include "engine/EngineAccess.h"
#include "engine/LiveComposer.h"
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class DrawingTools;
class HotkeyCenter;
class ScreenSource;
class X11InputMonitor;

class DesktopInput {
 public:
  // What the chords do beyond the drawing tools. Main thread.
  struct Actions {
    std::function<void(int number)> scene;  // the 1-based position of an existing scene
    std::function<void()> record, pause, camera, stream, prompter;
  };

  // `screen` and `drawing` outlive this object.
  DesktopInput(EngineAccess engine, Actions actions, ScreenSource& screen, DrawingTools& drawing);
  // Stops the monitor first.
  ~DesktopInput();

  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Replaces every global hot key: the nine scene chords with the settings'
  // modifiers, then the eight fixed chords.
  void registerHotkeys();
  // Starts watching clicks and key presses on the whole desktop; once. Presses
  // reach the handlers below on the main thread.
  void installEventMonitors();
  // Stops the monitor; nothing more is queued for the main thread. Safe to repeat.
  void stopEventMonitors();
  // A left or right button press with the pointer at `at` (desktop points,
  // bottom-left origin, y up).
  void handleGlobalClick(bool right, Point at);
  // A key press anywhere on the desktop.
  void handleGlobalKeyDown(const KeyDown& key);
  // How many of the nine scene chords the window system refused at the latest
  // registration; the views show a hint above 0.
  int hotkeyFailures() const { return hotkeyFailures_; }
  // The registry the chords go to; the shared one unless set. Before the first
  // registration.
  void setHotkeyCenter(HotkeyCenter* center) { hotkeyCenter_ = center; }

  // A desktop point as shares of the captured content; none outside it.
  std::optional<Point> contentPointOf(Point pointer);
  // The captured display's, area's or window's place on the desktop (desktop
  // points, y up); nothing while nothing on the desktop is captured (a cabled
  // device, no source yet). Main thread.
  std::optional<Rect> capturedFrame();
  // The pointer over the captured content, with its picture, as the window
  // system answered at the previous tick: the tick never waits for a round
  // trip. Render queue.
  PointerReading pointerOverContent();

 private:
  HotkeyCenter& hotkeyCenter();
  void switchToScene(int number);
  Point pointerLocation() const;
  static bool applicationIsFrontmost();

  EngineAccess engine_;
  Actions actions_;
  ScreenSource& screen_;
  DrawingTools& drawing_;
  HotkeyCenter* hotkeyCenter_ = nullptr;
  int hotkeyFailures_ = 0;
  // Hot key handlers hold it weakly: the shared center outlives us.
  std::shared_ptr<int> alive_ = std::make_shared<int>();
  // Declared last: stopped before anything its handlers touch goes away.
  std::unique_ptr<X11InputMonitor> inputMonitor_;
};

}  // namespace qv
