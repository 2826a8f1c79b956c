#pragma once
// The stage header's tool row: automatic zoom, spotlight, drawing, laser,
// teleprompter, timer and — while some overlay shows on every scene — watermarks.
// Drawing and the laser on a session without the drawing window (one that
// isn't X11) are shown disabled, saying why, rather than doing nothing.
//
// Thread: main; active states and help follow the engine's changes.

#include <QWidget>

#include <vector>

namespace qv {

class StudioEngine;
class ToolButton;

class ToolRow : public QWidget {
 public:
  explicit ToolRow(StudioEngine& engine, QWidget* parent = nullptr);

  // The button titled `titleKey` ("Draw", "Watermarks", …), or null.
  ToolButton* button(const QString& titleKey) const;
  // The titles of the buttons on show, in order.
  QStringList shownTitles() const;

 private:
  ToolButton* add(const char* title, const char* icon, std::function<bool()> on, std::function<void()> action,
                  const QString& help);
  void refresh();

  StudioEngine& engine_;
  std::vector<ToolButton*> buttons_;
  ToolButton* draw_ = nullptr;
  ToolButton* laser_ = nullptr;
  ToolButton* watermarks_ = nullptr;
};

}  // namespace qv
