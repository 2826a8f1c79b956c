#pragma once
// The Scene tab: three sections, "Layout" (the layout tiles, the controls of the
// layout on stage and the dragged-position row), "Backdrop" and "Motion". Every
// control reads the live settings and writes only when the user moves it, each
// change one commit; the form keeps no state of its own and follows the document
// and the layout on stage as they change, from wherever they change.
//
// Thread: main.

#include "model/StageLayout.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace qv {

class InspectorSection;
class LayoutTile;
class LiveSide;
class StageDocument;

class LayoutInspector : public QWidget {
 public:
  // `resetPositions` puts the dragged camera and screen back where the layout places them.
  LayoutInspector(StageDocument& document, LiveSide& live, std::function<void()> resetPositions,
                  QWidget* parent = nullptr);

  const std::vector<LayoutTile*>& tiles() const { return tiles_; }
  InspectorSection* section(const QString& title) const;
  // The controls of the layout on stage, rebuilt when the layout or the stage's
  // orientation changes.
  QWidget* layoutGroup() const { return group_; }
  StageScene shownLayout() const { return shownLayout_; }
  // The dragged-position row ("Camera moved" …), or the hint when nothing moved.
  QLabel* movedTitle() const { return movedTitle_; }
  QPushButton* resetPositionsButton() const { return resetButton_; }
  QWidget* movedHint() const { return movedHint_; }
  QLabel* sceneName() const { return sceneName_; }

 private:
  QWidget* makeLayoutContent();
  QWidget* makeMotionContent();
  void rebuildGroup();
  void refresh();

  StageDocument& document_;
  LiveSide& live_;
  std::function<void()> resetPositions_;
  std::vector<InspectorSection*> sections_;
  std::vector<LayoutTile*> tiles_;
  QLabel* sceneName_ = nullptr;
  QWidget* groupHolder_ = nullptr;
  QWidget* group_ = nullptr;
  StageScene shownLayout_ = StageScene::screenAndCamera;
  std::optional<bool> shownTall_;
  // Refreshes what the group shows beyond its bound controls' paint (visibility, fields).
  std::function<void()> refreshGroup_;
  QWidget* movedRow_ = nullptr;
  QLabel* movedTitle_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  QWidget* movedHint_ = nullptr;
};

}  // namespace qv
