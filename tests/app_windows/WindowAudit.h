#pragma once
// Reads a shown window as a person would: every text each widget paints must fit
// the widget (not cut by its edge or its clip, not shortened with "…" unless the
// widget is one that elides by design), no two visible sibling widgets may cover
// each other, the window's title must fit its frame, and no menu item's hover help
// may repeat its own title. Texts are taken from what each widget really paints,
// so custom-painted views are read like labels and buttons.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace qv::test {

struct WindowFault {
  QString where;  // the widget's object-name path ("root/titleBar/QLabel")
  QString text;   // the text concerned
  QString what;   // what is wrong with it
};

struct WindowAuditRules {
  // Widgets that elide by design (a long name in a fixed column), by object name.
  QStringList mayElide;
  // One-line fields whose text scrolls inside them by design (an address longer
  // than any window is wide), by object name: their text may run past the far
  // edge, but its start and its whole height must show.
  QStringList mayScroll;
  // Sibling pairs that lie on one another by design, by object name; either order.
  std::vector<std::pair<QString, QString>> mayOverlap;
  // Widgets whose children are layers on one picture by design, by object or
  // class name.
  QStringList layered;
};

// The widget's object names from the window down, classes where a name is missing.
QString widgetPath(const QWidget& widget);

// The texts `widget` itself paints (its children not included), in paint order.
QStringList paintedTexts(QWidget& widget);

// A text or a picture (an icon, a symbol) `widget` itself paints, where it lands
// in the widget: a text from its cap height to its baseline over its advance.
struct PaintedItem {
  QString text;  // empty for a picture
  QRectF box;
  QFont font;
};
// Texts first, in paint order, then pictures.
std::vector<PaintedItem> paintedItems(QWidget& widget);

// Every visible widget of `window` (itself included).
std::vector<WindowFault> auditWidgets(QWidget& window, const WindowAuditRules& rules = {});

// The frame the window manager put around `window`, read from the X server, in
// screen coordinates; empty while the window is not framed.
QRect managedFrame(const QWidget& window);

// The title against the frame the window manager gave the window: the title's
// advance in the frame's font plus the frame's buttons must fit its width.
std::vector<WindowFault> auditTitle(QWidget& window);

// Each item of a shown menu: the hover help the menu would show must add something.
std::vector<WindowFault> auditMenu(QMenu& menu);

std::string describe(const std::vector<WindowFault>& faults);

}  // namespace qv::test
