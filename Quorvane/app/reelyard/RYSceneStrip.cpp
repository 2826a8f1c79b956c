#include "app/reelyard/RYSceneStrip.h"

#include "app/reelyard/RYPalette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/ToneLabel.h"
#include "app/reelyard/RYSceneTile.h"
#include "app/reelyard/RYSkeletonBlock.h"
#include "platform/Localization.h"
#include "reelyard/RYProjectFacts.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace qv {

namespace {

// A tile's shape in grey: the picture and a short title bar.
QWidget* placeholderTile(QWidget* parent) {
  auto* tile = new QWidget(parent);
  tile->setFixedWidth(RYSceneTile::tileWidth);
  auto* column = new QVBoxLayout(tile);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(7);
  auto* picture = new RYSkeletonBlock(8, tile);
  picture->setFixedSize(RYSceneTile::tileWidth, RYSceneTile::posterHeight);
  auto* line = new RYSkeletonBlock(6, tile);
  line->setFixedSize(110, 11);
  column->addWidget(picture);
  column->addWidget(line);
  return tile;
}

// Compares the entry fields that count as a change of tile. A field left out here would go on
// showing its old value, since equal lists aren't rebuilt. The size check comes first because the
// loop indexes both lists.
bool sameTiles(const std::vector<RYEntry>& a, const std::vector<RYEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i].id == b[i].id) || a[i].title != b[i].title || a[i].image != b[i].image || a[i].video != b[i].video ||
        a[i].start != b[i].start || a[i].duration != b[i].duration || a[i].number != b[i].number ||
        a[i].kind != b[i].kind)
      return false;
  return true;
}

}  // namespace

RYSceneStrip::RYSceneStrip(std::function<void(const RYEntry&)> onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect)) {
  setObjectName(QStringLiteral("sceneStrip"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(8);
  heading->addWidget(new SectionLabel(QStringLiteral("Scenes"), this), 0, Qt::AlignBaseline);
  count_ = new ToneLabel(RYPalette::secondaryText, {11.5}, this);
  count_->setObjectName(QStringLiteral("sceneCount"));
  count_->setTextFormat(Qt::PlainText);
  heading->addWidget(count_, 0, Qt::AlignBaseline);
  heading->addStretch(1);
  column->addLayout(heading);

  placeholder_ = new QWidget(this);
  placeholder_->setObjectName(QStringLiteral("scenePlaceholders"));
  auto* placeholders = new QHBoxLayout(placeholder_);
  placeholders->setContentsMargins(0, 0, 0, 0);
  placeholders->setSpacing(12);
  for (int i = 0; i < 4; ++i) placeholders->addWidget(placeholderTile(placeholder_));
  placeholders->addStretch(1);
  // Picture, spacing and title bar of placeholderTile; the numbers must follow the ones there.
  placeholder_->setMaximumHeight(RYSceneTile::posterHeight + 7 + 11);

  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("sceneScroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  // The row isn't stretched to the viewport: rebuild() gives it its own size, and what exceeds the
  // viewport can be scrolled.
  scroller_->setWidgetResizable(false);
  scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Made without a parent because setWidget() below hands it to the scroll area, which then owns
  // it.
  row_ = new QWidget;
  rowLayout_ = new QHBoxLayout(row_);
  // The 4 above and 4 below are the 8 that rebuild() adds to the tallest tile.
  rowLayout_->setContentsMargins(2, 4, 2, 4);
  rowLayout_->setSpacing(12);
  rowLayout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroller_->setWidget(row_);

  none_ = new ToneLabel(RYPalette::bodyText, {12}, this);
  none_->setObjectName(QStringLiteral("noScenes"));
  none_->setText(localized(QStringLiteral("This project has no scenes yet.")));

  column->addWidget(placeholder_);
  column->addWidget(scroller_);
  column->addWidget(none_);

  scroll_ = new QVariantAnimation(this);
  scroll_->setDuration(200);
  scroll_->setEasingCurve(QEasingCurve::OutCubic);
  connect(scroll_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& v) { scroller_->horizontalScrollBar()->setValue(v.toInt()); });
}

void RYSceneStrip::display(const std::optional<int64_t>& sceneCount, const std::vector<RYEntry>& entries,
                           const std::optional<RYSelection>& selection, bool playing) {
  count_->setText(sceneCount && *sceneCount > 0 ? sceneCountText(*sceneCount) : QString());
  count_->setVisible(sceneCount && *sceneCount > 0);
  // Exactly one of the three is shown: the placeholders without a count, the scroller with a count
  // and entries, the line of text with a count but no entries.
  placeholder_->setVisible(!sceneCount);
  scroller_->setVisible(sceneCount && !entries.empty());
  none_->setVisible(sceneCount && entries.empty());
  // Must come before the selection is applied and centred, as both go through tiles_. Keeping
  // equal tiles also keeps the pictures they have loaded.
  if (!sameTiles(entries, shown_)) rebuild(entries);
  for (RYSceneTile* tile : tiles_) tile->setState(selection && tile->entry().id == *selection, playing);
  const bool hasTiles = !tiles_.empty();
  // Every change of the shown selection to an entry scrolls; the first showing doesn't.
  if (hasTiles && hadTiles_ && selection && selection != lastSelection_) centre(*selection);
  hadTiles_ = hasTiles;
  // Forgotten when there are no tiles, so the next row starts afresh. A cleared selection is
  // stored too, so choosing the same entry again afterwards scrolls to it.
  lastSelection_ = hasTiles ? selection : std::nullopt;
}

void RYSceneStrip::rebuild(const std::vector<RYEntry>& entries) {
  shown_ = entries;
  // Deleting a tile also takes it out of the row's layout and drops its click connection, which
  // holds a pointer to it.
  for (RYSceneTile* tile : tiles_) delete tile;
  tiles_.clear();
  for (const RYEntry& entry : entries) {
    auto* tile = new RYSceneTile(row_);
    tile->setEntry(entry);
    connect(tile, &QAbstractButton::clicked, this, [this, tile] { onSelect_(tile->entry()); });
    rowLayout_->addWidget(tile, 0, Qt::AlignTop);
    tile->show();  // now, so the row is measured with it
    tiles_.push_back(tile);
  }
  // Lays the row out now instead of at the next event, so that the sizes read below are the new
  // ones.
  rowLayout_->activate();
  row_->adjustSize();
  int tallest = 0;
  for (RYSceneTile* tile : tiles_) tallest = std::max(tallest, tile->height());
  // Titles take one or two lines, so the tallest tile sets the height. Room for the scroll bar is
  // always included: a tile of 120 and a bar of 14 give 120 + 8 + 14 = 142.
  scroller_->setFixedHeight(tallest + 8 + scroller_->horizontalScrollBar()->sizeHint().height());
}

// Scrolls to the tile with this id; if there is none, the strip stays where it is.
void RYSceneStrip::centre(const RYSelection& selection) {
  for (RYSceneTile* tile : tiles_) {
    if (!(tile->entry().id == selection)) continue;
    QScrollBar* bar = scroller_->horizontalScrollBar();
    // QRect::center() rounds down, hence the 1. A tile from 400 to 559 gives 479 + 1 = 480, and in
    // a viewport 600 wide the offset is 480 - 300 = 180.
    const int centre = tile->geometry().center().x() + 1 - scroller_->viewport()->width() / 2;
    // Right to left the bar runs from the row's right end: 0 shows the first tile.
    const int offset = isRightToLeft() ? bar->maximum() - centre : centre;
    // Tiles near either end can't reach the middle: an offset of -120 becomes 0.
    const int target = std::clamp(offset, bar->minimum(), bar->maximum());
    // Starting from the bar's present value lets a new target take over a running scroll without a
    // jump.
    scroll_->stop();
    scroll_->setStartValue(bar->value());
    scroll_->setEndValue(target);
    scroll_->start();
    return;
  }
}

int RYSceneStrip::scrollTarget() const {
  if (scroll_->state() == QAbstractAnimation::Running) return scroll_->endValue().toInt();
  return scroller_->horizontalScrollBar()->value();
}

}  // namespace qv
