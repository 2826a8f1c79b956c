#pragma once
// The stage header's tool row: automatic zoom, spotlight, drawing, laser,
// teleprompter, timer and — while some overlay shows on every scene — watermarks.
// Drawing and the laser on a session without the drawing window (one that
// isn't X11) are shown disabled, saying why, rather than doing nothing.
//
// Thread: main; active states and help follow the settings, the drawing tools,
// the timer and the teleprompter.

#include <QWidget>

#include <functional>
#include <vector>

namespace qv {

class DrawingTools;
class MeetingTimer;
class StageDocument;
class StudioStatus;
class TeleprompterController;
class ToolButton;

class ToolRow : public QWidget {
 public:
  // `teleprompter`: the script panel, null until there is one.
  ToolRow(const StudioStatus& status, StageDocument& document, DrawingTools& drawing, MeetingTimer& timer,
          std::function<TeleprompterController*()> teleprompter, QWidget* parent = nullptr);

  // The button titled `titleKey` ("Draw", "Watermarks", …), or null.
  ToolButton* button(const QString& titleKey) const;
  // The titles of the buttons on show, in order.
  QStringList shownTitles() const;

 private:
  ToolButton* add(const char* title, const char* icon, std::function<bool()> on, std::function<void()> action,
                  const QString& help);
  void refresh();

  StageDocument& document_;
  DrawingTools& drawing_;
  std::vector<ToolButton*> buttons_;
  ToolButton* draw_ = nullptr;
  ToolButton* laser_ = nullptr;
  ToolButton* watermarks_ = nullptr;
};

}  // namespace qv
