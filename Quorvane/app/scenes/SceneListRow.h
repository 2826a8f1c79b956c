#pragma once
// One row of the studio's scene list: the scene's layout thumbnail, its name, a
// line describing its layout and sources, and the hot key that switches to it
// (rows 1 to 9). A click puts the scene on stage, a double-click asks for a new
// name (after the click has switched to it), and the context menu renames,
// duplicates, moves and deletes. The row keeps only what the list gives it and
// reads the document's scene hot keys and the device lists when it draws.
//
// Thread: main. Document operations and `rename` run on the main thread, from
// input events and menu items.

#include "app/controls/AccessibleControl.h"
#include "model/StudioScene.h"

#include <QAbstractButton>

#include <functional>

class QMenu;

namespace qv {

class SourceCatalog;
class StageDocument;

// The keys held with a scene's number, as the menus name them: "Meta+Shift+" and
// the like.
QString sceneHotkeySymbols(SceneHotkeyModifier modifier);

class SceneListRow : public QAbstractButton, public AccessibleControl {
 public:
  // What the list hands each row whenever the document changes.
  struct Fields {
    StudioScene scene;
    int number = 1;  // position in the list, from 1
    bool on = false;  // the active scene
    bool canDelete = false;
    bool isFirst = false;
    bool isLast = false;
  };

  SceneListRow(StageDocument& document, const SourceCatalog& sources, Fields fields, std::function<void()> rename, QWidget* parent = nullptr);

  const Fields& fields() const { return fields_; }
  void setFields(Fields fields);

  // The line under the name: layout, " · moved" when shifted, then the sources,
  // joined by " · ".
  QString description() const;
  // "Meta+Shift+3" and the like; empty past row 9.
  QString hotkeyText() const;
  QString help() const;

  // A new context menu for the row (the caller owns it).
  QMenu* makeContextMenu(QWidget* parent = nullptr);

  bool accessibleSelected() const override { return fields_.on; }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void applyFields();

  StageDocument& document_;
  const SourceCatalog& sources_;
  Fields fields_;
  std::function<void()> rename_;
};

}  // namespace qv
