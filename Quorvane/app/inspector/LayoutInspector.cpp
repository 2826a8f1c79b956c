/*
 * Lays out the Scene tab and keeps it in step with the document and the live side. Changes from
 * either one lead to refresh(), which updates the scene name and tiles, rebuilds the layout's
 * controls if needed, refreshes them and then swaps the dragged-position row with its hint. The
 * controls write to the document, whose change signal brings the new values back the same way. The
 * document and the live side are held by reference and must outlive this widget.
 */
#include "app/inspector/LayoutInspector.h"

#include "app/controls/Hairline.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Palette.h"
#include "app/controls/SliderRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/BackdropSection.h"
#include "app/inspector/LayoutControls.h"
#include "app/inspector/LayoutTile.h"
#include "app/controls/DocumentBinding.h"
#include "app/stage/SmallButton.h"
#include "app/controls/LiveSide.h"
#include "inspector/LayoutFormValues.h"
#include "inspector/ValueTexts.h"
#include "platform/Enum.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

LayoutInspector::LayoutInspector(StageDocument& document, LiveSide& live, std::function<void()> resetPositions,
                                 QWidget* parent)
    : QWidget(parent), document_(document), live_(live), resetPositions_(std::move(resetPositions)) {
  // Made before the sections because the Layout section takes this label as an argument.
  sceneName_ = new ToneLabel(Palette::textTertiary, ControlFont{11}, this);
  sceneName_->setWordWrap(false);
  sceneName_->setObjectName(QStringLiteral("scene name"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  sections_ = {new InspectorSection(QStringLiteral(QV_TEXT("Layout")), true, makeLayoutContent(), sceneName_, this),
               new InspectorSection(QStringLiteral(QV_TEXT("Backdrop")), true, new BackdropSection(document_), nullptr, this),
               new InspectorSection(QStringLiteral(QV_TEXT("Motion")), false, makeMotionContent(), nullptr, this)};
  for (InspectorSection* s : sections_) column->addWidget(s);
  connect(&document_, &StageDocument::changed, this, &LayoutInspector::refresh);
  connect(&live_, &LiveSide::changed, this, &LayoutInspector::refresh);
  // Has to come last: it uses the tiles, the group holder and the moved row that
  // makeLayoutContent() creates, and it builds the first layout group.
  refresh();
}

InspectorSection* LayoutInspector::section(const QString& title) const {
  for (InspectorSection* s : sections_)
    if (s->title() == title) return s;
  // Null when no section has that title, so callers must check.
  return nullptr;
}

QWidget* LayoutInspector::makeLayoutContent() {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto* grid = new QGridLayout;
  grid->setSpacing(6);
  int index = 0;
  for (const auto& c : EnumTraits<StageScene>::cases) {
    const StageScene scene = c.value;
    // The tile asks for the live layout whenever it needs its state, so nothing has to be pushed
    // to it. A click writes to the document, while the outline follows live_.
    auto* tile = new LayoutTile(scene, [this, scene] { return live_.layout() == scene; }, content);
    connect(tile, &QAbstractButton::clicked, this, [this, scene] { document_.applyLayout(scene); });
    // Fills rows of three from left to right: index 4 lands in row 1, column 1.
    grid->addWidget(tile, index / 3, index % 3);
    tiles_.push_back(tile);
    ++index;
  }
  for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
  column->addLayout(grid);
  column->addSpacing(2);
  column->addWidget(new Hairline(content));
  column->addSpacing(2);
  // Holds the place of the layout's controls between the line above and the moved row below, so a
  // rebuild swaps them without disturbing their neighbours.
  groupHolder_ = new QWidget(content);
  auto* holder = new QVBoxLayout(groupHolder_);
  holder->setContentsMargins(0, 0, 0, 0);
  column->addWidget(groupHolder_);

  movedRow_ = new QWidget(content);
  auto* movedColumn = new QVBoxLayout(movedRow_);
  movedColumn->setContentsMargins(0, 0, 0, 0);
  resetButton_ = makeSmallButton(QStringLiteral(QV_TEXT("Reset positions")),
                                    QStringLiteral("Put the camera and screen back where the layout places them"),
                                    movedRow_);
  connect(resetButton_, &QPushButton::clicked, this, [this] {
    // The callback may be empty, and then a click does nothing.
    if (resetPositions_) resetPositions_();
  });
  auto* moved = new InlineRow(QString(), std::nullopt, resetButton_, movedRow_);
  movedTitle_ = moved->titleLabel();
  movedHint_ = makeHint(QStringLiteral(QV_TEXT("Drag the camera, screen or overlays in the preview to place them. "
                                       "Double-click one to put it back.")),
                        movedRow_);
  movedColumn->addWidget(moved);
  movedColumn->addWidget(movedHint_);
  column->addWidget(movedRow_);
  return content;
}

QWidget* LayoutInspector::makeMotionContent() {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Transitions")),
                                  DocumentBinding(document_).field(&StudioSettings::transitionDuration), {0.2, 1.2},
                                  secondsText, QStringLiteral(QV_TEXT("How long scene switches and layout changes take to animate"))));
  column->addWidget(makeHint(QStringLiteral(QV_TEXT("Scene switches and layout changes animate over this time."))));
  return content;
}

void LayoutInspector::rebuildGroup() {
  const bool tall = sideBySideValues(document_.settings()).tall;
  // Refresh also runs for changes made by the group's own controls. Without this early return, a
  // slider would be deleted while it is being dragged.
  if (group_ && shownLayout_ == live_.layout() && shownTall_ == tall) return;
  shownLayout_ = live_.layout();
  shownTall_ = tall;
  // Deleting a null pointer on the first build is harmless. From here until refreshGroup_ is
  // replaced, the old function points at deleted widgets and must not be called.
  delete group_;
  LayoutGroup group = makeLayoutGroup(shownLayout_, document_, tall);
  group_ = group.widget;
  group_->setObjectName(QString::fromLatin1(rawValue(shownLayout_).data()));
  refreshGroup_ = std::move(group.refresh);
  // Adding the widget to the layout gives it groupHolder_ as its parent, which then owns it.
  groupHolder_->layout()->addWidget(group_);
}

void LayoutInspector::refresh() {
  const StudioSettings& settings = document_.settings();
  sceneName_->setText(localizedName(activeSceneName(settings)));
  for (LayoutTile* tile : tiles_) tile->update();
  // Goes before refreshGroup_(), which is empty until the first build, and calling an empty
  // std::function throws. It also sets shownLayout_, which the hint below depends on.
  rebuildGroup();
  refreshGroup_();
  const QString moved = draggedPositionTitle(settings);
  movedTitle_->setText(localized(moved));
  // An empty title means nothing was dragged. The row and the hint are never shown together, and
  // on the away layout with nothing moved both are hidden.
  movedTitle_->parentWidget()->setVisible(!moved.isEmpty());
  movedHint_->setVisible(moved.isEmpty() && shownLayout_ != StageScene::away);
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

}  // namespace qv
