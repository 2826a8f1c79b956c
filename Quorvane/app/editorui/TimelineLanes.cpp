/*
 * Lays out, paints and handles the pointer for the timeline's ruler and its five lanes. A new
 * document rebuilds the items from the model, while a new width or zoom rescales those there; both
 * go through relayout, which sets the scale before anything that depends on it. Painting and hit
 * testing share a sorted index per lane, so both look at the blocks near a position instead of the
 * whole lane. Gestures live in the pressed item's block until the release, when the model is told;
 * its signals then bring the new document back here.
 */
#include "app/editorui/TimelineLanes.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/editorui/Hatch.h"
#include "app/editorui/Ruler.h"
#include "app/editorui/TimelineAccessible.h"
#include "app/scenes/SceneRowLook.h"
#include "editor/EditTimeline.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorSpeech.h"
#include "platform/FormatNumber.h"
#include "platform/Localization.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Scales the alpha the colour already has: 0.5 with an opacity of 0.18 ends at 0.09.
QColor withOpacity(QColor colour, double opacity) {
  colour.setAlphaF(colour.alphaF() * opacity);
  return colour;
}

// The default covers the scenes. The voice lane lands there too, but it holds no items and hitAt
// refuses it, so no selection comes from it.
EditorSelection::Kind selectionKind(TimelineLane lane) {
  switch (lane) {
    case TimelineLane::zoom: return EditorSelection::Kind::zoom;
    case TimelineLane::cuts: return EditorSelection::Kind::cut;
    case TimelineLane::captions: return EditorSelection::Kind::caption;
    default: return EditorSelection::Kind::scene;
  }
}

// Gives the untranslated text; rebuildItems passes it through localized().
QString cutLabel(CutReason reason) {
  switch (reason) {
    case CutReason::silence: return QStringLiteral(QV_TEXT("Silence"));
    case CutReason::filler: return QStringLiteral(QV_TEXT("Filler"));
    case CutReason::manual: break;
  }
  return QStringLiteral(QV_TEXT("Cut"));
}

// Blocks of the zoom, cut and caption lanes share every field but label and help.
template <typename Element>
TimelineLanes::Item laneItem(const Element& element, int index, double pps, double duration) {
  TimelineLanes::Item item;
  item.id = element.id;
  item.index = index;
  item.block.start = element.start;
  item.block.end = element.end;
  item.block.pps = pps;
  item.block.height = TimelineLanes::laneH;
  // Bounded by the take alone, so neighbours in these lanes may overlap. No trim limits are set,
  // which makes dragEdge treat an edge drag as a plain resize.
  item.block.minStart = 0;
  item.block.maxEnd = duration;
  return item;
}

// The playhead's head: top corners of radius 3, bottom ones of radius 6.
QPainterPath headShape(const QRectF& r) {
  // Runs clockwise from the top left. An arc's box is twice its radius, 6 for the top corners and
  // 12 for the bottom ones, and negative sweeps turn clockwise in Qt.
  QPainterPath path;
  path.moveTo(r.left() + 3, r.top());
  path.lineTo(r.right() - 3, r.top());
  path.arcTo(QRectF(r.right() - 6, r.top(), 6, 6), 90, -90);
  path.lineTo(r.right(), r.bottom() - 6);
  path.arcTo(QRectF(r.right() - 12, r.bottom() - 12, 12, 12), 0, -90);
  path.lineTo(r.left() + 6, r.bottom());
  path.arcTo(QRectF(r.left(), r.bottom() - 12, 12, 12), 270, -90);
  path.lineTo(r.left(), r.top() + 3);
  path.arcTo(QRectF(r.left(), r.top(), 6, 6), 180, -90);
  path.closeSubpath();
  return path;
}

}  // namespace

TimelineLanes::TimelineLanes(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("timelineLanes"));
  setAccessibleName(localized(QStringLiteral("Timeline")));
  // Moves must arrive without a button held, or the resize cursor couldn't appear over an edge.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  TimelineAccessible::install();
  // It paints the band's colour under everything, so a scroll moves its pixels
  // and repaints only the strip it uncovers.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&model_, &EditorModel::docChanged, this, &TimelineLanes::documentChanged);
  connect(&model_, &EditorModel::stateChanged, this, &TimelineLanes::stateChanged);
  playhead_ = model_.playhead();
  selection_ = model_.selection();
  // The signals tell of later changes, so the document already open is laid out here.
  documentChanged();
}

// ---- scale ---------------------------------------------------------------------------

double TimelineLanes::pointsPerSecond(double viewWidth, double duration, double zoom) {
  // Zoom 1 fits the whole take into the view: 900 points for 60 s give 15 a second, and zoom 2
  // gives 30. Counting at least one second avoids a division by zero without a document.
  return viewWidth / std::max(duration, 1.0) * zoom;
}

// Follows the numeric order of TimelineLane: the lane with value 0 starts one gap below the ruler,
// and the others follow at a fixed step.
double TimelineLanes::laneTop(TimelineLane lane) { return rulerH + gap + int(lane) * (laneH + gap); }

std::pair<double, double> TimelineLanes::newCutTimes(double fromX, double toX, double pps, double duration) {
  // Kept within the take, so a drag past either end never stores a time outside it.
  const auto clamp = [&](double x) { return std::clamp(x / pps, 0.0, std::max(duration, 0.0)); };
  // The pair stays in the order of the drag, so a drag to the left returns the larger time first.
  // At 10 points a second in a take of 60 s, a drag from 550 to 700 gives 55 and 60.
  return {clamp(fromX), clamp(toX)};
}

// Each action keeps its own copy of choose, as it is triggered after this function has returned.
// The connections end with context.
void TimelineLanes::addSceneChoices(QMenu& menu, QObject* context, const std::function<void(StageScene)>& choose) {
  for (StageScene scene : {StageScene::screenAndCamera, StageScene::sideBySide, StageScene::cameraOnly,
                           StageScene::screenOnly, StageScene::away})
    menu.addAction(localized(SceneRowLook::layoutName(scene)), context, [choose, scene] { choose(scene); });
}

double TimelineLanes::contentWidth() const { return std::max(viewWidth_, duration_ * pps_); }

QSize TimelineLanes::sizeHint() const { return {int(std::ceil(contentWidth())), int(rowsHeight)}; }

void TimelineLanes::setViewWidth(double width) {
  if (width == viewWidth_) return;
  viewWidth_ = width;
  relayout(false);
}

void TimelineLanes::setZoomLevel(double zoom) {
  // Clamped before the comparison, so asking for more at either limit causes no new layout.
  zoom = std::clamp(zoom, minZoom, maxZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  relayout(false);
}

// The order matters: the scale comes from the duration, the size and the blocks from the scale,
// and the bars from the width. The signal goes out last, when listeners can read a finished
// layout.
void TimelineLanes::relayout(bool documentChanged) {
  const auto& doc = model_.doc();
  duration_ = doc ? doc->duration : 0;
  pps_ = pointsPerSecond(viewWidth_, duration_, zoom_);
  setFixedSize(int(std::ceil(contentWidth())), int(rowsHeight));
  if (documentChanged) {
    rebuildItems();
  } else {
    // Only the scale changed: the blocks keep their times (worked out from
    // the cuts once per document).
    for (Lane& lane : lanes_) {
      for (Item& item : lane.items) item.block.pps = pps_;
      // The index stores positions in points, so it is stale as soon as the scale changes.
      indexLane(lane);
    }
  }
  refreshBars();
  update();
  emit contentResized();
}

// ---- the model --------------------------------------------------------------------------

void TimelineLanes::documentChanged() {
  const auto& doc = model_.doc();
  // Kept in seconds, from the normalized cuts, so a new zoom needs no new calculation; hatchRects
  // applies the scale.
  hatches_.clear();
  if (doc)
    for (const CutRange& c : normalizedCuts(*doc)) hatches_.emplace_back(c.start, c.end);
  // Read before relayout, because rebuildItems marks the selected item from it.
  selection_ = model_.selection();
  relayout(true);
}

// This signal also comes with playhead moves, so each kind of change repaints no more than it
// needs: two strips for the playhead, one row for the waveform, the whole widget for a selection.
void TimelineLanes::stateChanged() {
  const double previous = playhead_;
  playhead_ = model_.playhead();
  if (playhead_ != previous) updatePlayhead(previous);
  if (model_.selection() != selection_) {
    selection_ = model_.selection();
    refreshSelection();
    update();
  }
  if (model_.speech().waveform() != barsLevels_) {
    refreshBars();
    updateLaneRow(TimelineLane::voice);
  }
}

void TimelineLanes::rebuildItems() {
  // The old lanes are held until the end, since a drag under way has its offsets in one of the old
  // blocks.
  std::array<Lane, 5> previous = std::move(lanes_);
  lanes_ = {};
  const auto& doc = model_.doc();
  if (!doc) return;
  const double pps = pps_;
  Lane& scenes = lanes_[size_t(TimelineLane::scenes)];
  for (int i = 0; i < int(doc->scenes.size()); ++i) {
    const SceneBlock& scene = doc->scenes[size_t(i)];
    // The range shown can differ from the scene's stored start, which is why sceneBoundaryMoved
    // works with a shift and not with this time.
    const TimeRange visible = visibleRange(*doc, i);
    Item item;
    item.id = scene.id;
    item.index = i;
    item.block.start = visible.lo;
    item.block.end = visible.hi;
    item.block.pps = pps;
    item.block.height = laneH;
    // A boundary may come no closer than 0.2 s to the start of the scene before;
    // sceneBoundaryMoved applies the same distance when it writes.
    item.block.minStart = i == 0 ? 0 : doc->scenes[size_t(i - 1)].start + 0.2;
    item.block.maxEnd = i + 1 < int(doc->scenes.size()) ? doc->scenes[size_t(i + 1)].start : doc->duration;
    // Scenes change through their edges alone: a press on the body ends as a selection however far
    // the pointer went.
    item.block.movable = false;
    item.block.trim = trimLimits(*doc, i);
    // The first scene has no boundary with an earlier one, so Alt on its left edge makes no
    // difference.
    item.block.optionMovesBoundary = i > 0;
    item.label = localized(SceneRowLook::layoutName(scene.scene));
    if (scene.params) item.label += localized(QStringLiteral(" · custom"));
    item.help = localized(QStringLiteral(
        "Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the "
        "scene starts. Right-click to change the layout"));
    scenes.items.push_back(std::move(item));
  }
  Lane& zooms = lanes_[size_t(TimelineLane::zoom)];
  for (int i = 0; i < int(doc->zooms.size()); ++i) {
    Item item = laneItem(doc->zooms[size_t(i)], i, pps, doc->duration);
    item.label = formatNumber("%.1f×", doc->zooms[size_t(i)].level);
    item.help = localized(QStringLiteral("Click to edit this zoom. Drag to move it or drag its edges to retime it"));
    zooms.items.push_back(std::move(item));
  }
  Lane& cuts = lanes_[size_t(TimelineLane::cuts)];
  for (int i = 0; i < int(doc->cuts.size()); ++i) {
    Item item = laneItem(doc->cuts[size_t(i)], i, pps, doc->duration);
    item.label = localized(cutLabel(doc->cuts[size_t(i)].reason));
    item.help = localized(QStringLiteral(
        "This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it"));
    cuts.items.push_back(std::move(item));
  }
  Lane& captions = lanes_[size_t(TimelineLane::captions)];
  for (int i = 0; i < int(doc->captions.size()); ++i) {
    Item item = laneItem(doc->captions[size_t(i)], i, pps, doc->duration);
    item.label = doc->captions[size_t(i)].text;
    item.help = localized(
        QStringLiteral("Click to fix this caption's text. Drag to move it or drag its edges to retime it"));
    captions.items.push_back(std::move(item));
  }
  // A block being dragged keeps its gesture for as long as its id stays.
  if (press_ == Press::block && pressedHit_) {
    // Matched by id because the position can change: if an edit adds a block in front, item 2
    // becomes item 3. When the id is gone, the press is dropped.
    Lane& lane = lanes_[size_t(pressedHit_->lane)];
    const auto& old = previous[size_t(pressedHit_->lane)].items;
    const auto found = std::find_if(lane.items.begin(), lane.items.end(), [&](const Item& i) { return i.id == pressedId_; });
    if (found == lane.items.end() || pressedHit_->item >= int(old.size())) {
      press_ = Press::none;
      pressedHit_.reset();
    } else {
      // The old index is used here for the last time; the next line replaces it with the position
      // in the new list.
      found->block.adoptGesture(old[size_t(pressedHit_->item)].block);
      pressedHit_->item = int(found - lane.items.begin());
    }
  }
  // After the gesture was taken over, since its offsets change where the dragged block lies.
  for (Lane& lane : lanes_) indexLane(lane);
  refreshSelection();
  // Accessible children name blocks by index, and the indexes now belong to a new list.
  TimelineAccessible::forget(this);
}

// Orders the lane by left edge for itemsIn. Beside each left edge goes the furthest right reached
// so far, which never falls even if a long block covers shorter ones: right edges of 50, 20 and 80
// are stored as 50, 50 and 80. That makes both arrays fit for a binary search. The sort is stable,
// so blocks with the same left edge keep the document's order.
void TimelineLanes::indexLane(Lane& lane) {
  lane.order.resize(lane.items.size());
  for (size_t i = 0; i < lane.order.size(); ++i) lane.order[i] = int(i);
  std::stable_sort(lane.order.begin(), lane.order.end(), [&](int a, int b) {
    return lane.items[size_t(a)].block.left() < lane.items[size_t(b)].block.left();
  });
  lane.lefts.resize(lane.order.size());
  lane.reachRight.resize(lane.order.size());
  double reach = -INFINITY;
  for (size_t k = 0; k < lane.order.size(); ++k) {
    const TimelineBlock& b = lane.items[size_t(lane.order[k])].block;
    lane.lefts[k] = b.left();
    // The leading handle can stick out of a narrow block: one of 4 points at 100 still takes the
    // pointer up to 110.
    reach = std::max({reach, b.right(), b.left() + TimelineBlock::handleWidth});
    lane.reachRight[k] = reach;
  }
}

// Kind and id must both match.
void TimelineLanes::refreshSelection() {
  for (size_t l = 0; l < lanes_.size(); ++l)
    for (Item& item : lanes_[l].items)
      item.selected = selection_ && *selection_ == EditorSelection{selectionKind(TimelineLane(l)), item.id};
}

void TimelineLanes::refreshBars() {
  const auto& levels = model_.speech().waveform();
  const double width = contentWidth();
  // State changes are frequent, so the bars are kept while the width and the levels are the same.
  if (width == barsWidth_ && levels == barsLevels_) return;
  barsWidth_ = width;
  barsLevels_ = levels;
  bars_ = Waveform::bars(levels, duration_, width);
  ++barPasses_;
}

// ---- geometry ----------------------------------------------------------------------------

QRectF TimelineLanes::playheadLine() const { return {playhead_ * pps_ - 1, 0, 2, rowsHeight}; }

QRectF TimelineLanes::playheadHead() const { return {playhead_ * pps_ - 6, 0, 12, 12}; }

std::vector<QRectF> TimelineLanes::hatchRects() const {
  std::vector<QRectF> out;
  // One mark runs through the five lanes and the four gaps between them, leaving the ruler free.
  for (const auto& [start, end] : hatches_)
    out.emplace_back(start * pps_, rulerH + gap, (end - start) * pps_, 5 * laneH + 4 * gap);
  return out;
}

int TimelineLanes::blockCount() const {
  int n = 0;
  for (const Lane& lane : lanes_) n += int(lane.items.size());
  return n;
}

// Walks the lanes and takes off the items of those passed: with 3 scenes and 2 zooms, index 4 is
// the second zoom. An index past the end gives a null item, which blockRect turns into an empty
// rectangle.
std::pair<TimelineLane, const TimelineLanes::Item*> TimelineLanes::blockAt(int index) const {
  for (size_t l = 0; l < lanes_.size(); ++l) {
    if (index < int(lanes_[l].items.size())) return {TimelineLane(l), &lanes_[l].items[size_t(index)]};
    index -= int(lanes_[l].items.size());
  }
  return {TimelineLane::scenes, nullptr};
}

QRectF TimelineLanes::blockRect(int index) const {
  const auto [lane, item] = blockAt(index);
  if (!item) return {};
  return {item->block.left(), laneTop(lane), item->block.width(), laneH};
}

// A lane owns its top edge but not its bottom one, and the gaps and the ruler belong to no lane.
std::optional<TimelineLane> TimelineLanes::laneAt(double y) const {
  for (int l = 0; l < 5; ++l) {
    const double top = laneTop(TimelineLane(l));
    if (y >= top && y < top + laneH) return TimelineLane(l);
  }
  return std::nullopt;
}

// The first search skips the blocks before which nothing reaches fromX, the second stops after the
// last one starting by toX. What lies between can still hold a short block that ended earlier,
// hidden by a longer one's reach, hence the check in the loop. The result is in left-edge order,
// which is also the order of painting.
std::vector<int> TimelineLanes::itemsIn(const Lane& lane, double fromX, double toX) const {
  const auto k0 = size_t(std::lower_bound(lane.reachRight.begin(), lane.reachRight.end(), fromX) -
                         lane.reachRight.begin());
  const auto k1 = size_t(std::upper_bound(lane.lefts.begin(), lane.lefts.end(), toX) - lane.lefts.begin());
  std::vector<int> out;
  for (size_t k = k0; k < k1; ++k) {
    const TimelineBlock& b = lane.items[size_t(lane.order[k])].block;
    if (std::max(b.right(), b.left() + TimelineBlock::handleWidth) >= fromX) out.push_back(lane.order[k]);
  }
  return out;
}

std::optional<TimelineLanes::Hit> TimelineLanes::hitAt(QPointF at) const {
  const auto lane = laneAt(at.y());
  if (!lane || *lane == TimelineLane::voice) return std::nullopt;
  const Lane& l = lanes_[size_t(*lane)];
  // A range of one point finds the candidates; gripAt then decides which part of a block, if any,
  // lies there.
  const std::vector<int> near = itemsIn(l, at.x(), at.x());
  // The one painted last lies on top.
  for (auto it = near.rbegin(); it != near.rend(); ++it)
    if (const auto grip = l.items[size_t(*it)].block.gripAt(at.x())) return Hit{*lane, *it, *grip};
  return std::nullopt;
}

// ---- painting ------------------------------------------------------------------------------

void TimelineLanes::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Needed even without a document: the widget declares that it paints all its pixels, so Qt
  // clears nothing beforehand.
  painter.fillRect(event->rect(), Palette::sunken.resolve(*this));
  if (!model_.doc()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  // QRect's right() is the last pixel inside, so one more gives the true edge.
  const double fromX = event->rect().left(), toX = event->rect().right() + 1;
  const double width = contentWidth();
  Ruler{duration_, pps_}.paint(painter, *this, QRectF(0, 0, width, rulerH), fromX, toX);
  painter.fillRect(QRectF(fromX, rulerH - 1, toX - fromX, 1), Palette::line.resolve(*this));

  paintLane(painter, TimelineLane::scenes, fromX, toX);
  paintLane(painter, TimelineLane::zoom, fromX, toX);
  paintCutLane(painter, fromX, toX);
  const QRectF voice(0, laneTop(TimelineLane::voice), width, laneH);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Palette::surface.resolve(*this));
  painter.drawRoundedRect(voice, 6, 6);
  Waveform::paint(painter, *this, bars_, voice, fromX, toX);
  paintLane(painter, TimelineLane::captions, fromX, toX);

  // The hatching goes over the finished lanes, and the playhead over everything.
  for (const QRectF& mark : hatchRects())
    if (mark.right() >= fromX && mark.left() <= toX) Hatch::paint(painter, *this, mark, fromX, toX);
  paintPlayhead(painter);
}

void TimelineLanes::paintLane(QPainter& painter, TimelineLane lane, double fromX, double toX) const {
  const Lane& l = lanes_[size_t(lane)];
  // The dragged block is taken out of the indexed pass and drawn regardless of it, as drag() moves
  // the block without updating the lane's index.
  const int dragged = press_ == Press::block && pressedHit_ && pressedHit_->lane == lane ? pressedHit_->item : -1;
  for (int i : itemsIn(l, fromX, toX))
    if (i != dragged) paintBlock(painter, lane, l.items[size_t(i)]);
  // The block being dragged is drawn where the drag puts it, over the others.
  if (dragged >= 0) paintBlock(painter, lane, l.items[size_t(dragged)]);
}

void TimelineLanes::paintBlock(QPainter& painter, TimelineLane lane, const Item& item) const {
  const TimelineBlock& b = item.block;
  const QRectF box(b.left(), laneTop(lane), b.width(), laneH);
  QColor fill, stroke(Qt::transparent), ink;
  switch (lane) {
    case TimelineLane::scenes:
      // Alternating shades keep neighbouring scenes apart, since they have no outline of their
      // own.
      fill = (item.index % 2 == 0 ? Palette::controlStrong : Palette::control).resolve(*this);
      ink = Palette::textPrimary.resolve(*this);
      break;
    case TimelineLane::zoom:
      fill = withOpacity(Palette::accent.resolve(*this), item.selected ? 1 : 0.18);
      stroke = withOpacity(Palette::accent.resolve(*this), 0.45);
      ink = (item.selected ? Palette::onAccent : Palette::accentText).resolve(*this);
      break;
    case TimelineLane::cuts:
      fill = withOpacity(Palette::red.resolve(*this), item.selected ? 0.55 : 0.25);
      stroke = withOpacity(Palette::red.resolve(*this), 0.6);
      ink = Palette::redText.resolve(*this);
      break;
    default:
      fill = (item.selected ? Palette::controlStrong : Palette::elevated).resolve(*this);
      ink = Palette::textPrimary.resolve(*this);
      break;
  }
  // A selected block gets the same outline in any lane; otherwise a transparent stroke stands for
  // no outline.
  const QPen outline = item.selected ? QPen(Palette::textPrimary.resolve(*this), 1.5)
                                     : stroke.alpha() > 0 ? QPen(stroke, 1) : QPen(Qt::NoPen);
  if (box.width() < 12) {
    // An hour of captions at zoom 1 is a thousand slivers: their corners can't show.
    painter.fillRect(box, fill);
    if (outline.style() != Qt::NoPen) {
      const QColor edge = outline.color();
      painter.fillRect(QRectF(box.left(), box.top(), box.width(), 1), edge);
      painter.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), edge);
      // The sides leave out the rows already drawn at top and bottom, so a translucent edge isn't
      // darker in the corners.
      painter.fillRect(QRectF(box.left(), box.top() + 1, 1, box.height() - 2), edge);
      painter.fillRect(QRectF(box.right() - 1, box.top() + 1, 1, box.height() - 2), edge);
    }
  } else {
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }
  // The label is inset by 8 on both sides, so a block of 16 or less has no room for it.
  if (box.width() > 16) {
    // Built on first use and shared by all blocks, as this runs once per visible block in every
    // paint.
    static const QFont regular = ControlFont{11}.font();
    static const QFont bold = ControlFont{11, QFont::DemiBold}.font();
    painter.setFont(item.selected ? bold : regular);
    painter.setPen(ink);
    // Saved so that the clip to this label doesn't reach the grips or the next block.
    painter.save();
    const QRectF text = box.adjusted(8, 0, -8, 0);
    painter.setClipRect(text, Qt::IntersectClip);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.label);
    painter.restore();
  }
  // Grips: practically invisible unless selected, yet they still take the pointer.
  if (item.selected) {
    const QColor grip = Palette::wash(0.5).resolve(*this);
    const double h = 0.6 * laneH, y = box.top() + (laneH - h) / 2;
    // Drawn 6 wide, while the area that takes the pointer is handleWidth, 10.
    if (b.resizeLeft) painter.fillRect(QRectF(box.left(), y, 6, h), grip);
    if (b.resizeRight) painter.fillRect(QRectF(box.right() - 6, y, 6, h), grip);
  }
}

void TimelineLanes::paintCutLane(QPainter& painter, double fromX, double toX) const {
  const double top = laneTop(TimelineLane::cuts);
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(Palette::surface.resolve(*this), 0.6));
  painter.drawRoundedRect(QRectF(0, top, contentWidth(), laneH), 6, 6);
  paintLane(painter, TimelineLane::cuts, fromX, toX);
  if (newCut_) {
    const auto [a, b] = *newCut_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Palette::red.resolve(*this), 0.3));
    // The two times are in drag order, so the left edge is the smaller one and the width their
    // distance.
    painter.drawRoundedRect(QRectF(std::min(a, b) * pps_, top, std::abs(b - a) * pps_, laneH), 6, 6);
  }
}

void TimelineLanes::paintPlayhead(QPainter& painter) const {
  const QColor red = Palette::red.resolve(*this);
  painter.fillRect(playheadLine(), red);
  painter.fillPath(headShape(playheadHead()), red);
}

void TimelineLanes::updatePlayhead(double previous) {
  // The head is 12 wide around the playhead; 14 leaves a point on both sides for smoothed edges.
  // The old strip is repainted to erase, the new one to draw.
  const auto strip = [&](double t) { return QRectF(t * pps_ - 7, 0, 14, rowsHeight).toAlignedRect(); };
  update(strip(previous));
  update(strip(playhead_));
}

void TimelineLanes::updateLaneRow(TimelineLane lane) {
  // One extra point above and below takes in smoothed edges.
  update(QRectF(0, laneTop(lane) - 1, width(), laneH + 2).toAlignedRect());
}

// ---- the pointer ---------------------------------------------------------------------------

void TimelineLanes::mousePressEvent(QMouseEvent* event) {
  // Positions are divided by the scale from here on, so without a positive one the press goes to
  // the base class.
  if (event->button() != Qt::LeftButton || !model_.doc() || pps_ <= 0) return QWidget::mousePressEvent(event);
  const QPointF at = event->position();
  pressAt_ = at;
  // The first match decides what the whole press does: the ruler scrubs, a block is held, and an
  // empty spot in the cut lane may become a new cut. Elsewhere a press does nothing.
  if (at.y() < rulerH) {
    press_ = Press::scrub;
    requestSeek(at.x() / pps_);
  } else if (const auto hit = hitAt(at)) {
    press_ = Press::block;
    pressedHit_ = hit;
    Item& item = lanes_[size_t(hit->lane)].items[size_t(hit->item)];
    pressedId_ = item.id;
    item.block.press(hit->grip, at);
  } else if (laneAt(at.y()) == TimelineLane::cuts) {
    press_ = Press::newCut;
  } else {
    press_ = Press::none;
  }
  event->accept();
}

void TimelineLanes::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  switch (press_) {
    case Press::scrub: requestSeek(at.x() / pps_); break;
    case Press::block: {
      Item& item = lanes_[size_t(pressedHit_->lane)].items[size_t(pressedHit_->item)];
      // Asks for the keys held at this moment; the block looks at the answer once, when an edge
      // drag begins.
      const bool alt = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
      if (item.block.drag(at, alt)) updateLaneRow(pressedHit_->lane);
      break;
    }
    case Press::newCut:
      // Once the new cut exists the distance no longer counts, so it can be drawn back to a
      // sliver.
      if (newCut_ || std::hypot(at.x() - pressAt_.x(), at.y() - pressAt_.y()) >= newCutDistance) {
        newCut_ = newCutTimes(pressAt_.x(), at.x(), pps_, duration_);
        updateLaneRow(TimelineLane::cuts);
      }
      break;
    case Press::none: {
      const auto hit = hitAt(at);
      const bool resize = hit && hit->grip != TimelineBlock::Grip::body;
      // The cursor is touched when the answer changes, not at each move.
      if (resize != hoverResize_) {
        hoverResize_ = resize;
        if (resize)
          setCursor(Qt::SizeHorCursor);
        else
          unsetCursor();
      }
      break;
    }
  }
}

void TimelineLanes::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const Press was = press_;
  // The press and its hit are cleared before the model hears of the result: an edit rebuilds the
  // items, and rebuildItems would otherwise try to carry the finished gesture on.
  press_ = Press::none;
  if (was == Press::block && pressedHit_) {
    const Hit hit = *pressedHit_;
    pressedHit_.reset();
    const TimelineBlock::Release result = lanes_[size_t(hit.lane)].items[size_t(hit.item)].block.release();
    updateLaneRow(hit.lane);
    released(hit, result);
  } else if (was == Press::newCut && newCut_) {
    const auto [a, b] = *newCut_;
    // Cleared first, so the preview is gone by the time addCut changes the document.
    newCut_.reset();
    updateLaneRow(TimelineLane::cuts);
    model_.blocks().addCut(a, b);
  }
}

// Scenes alone have a menu; a click anywhere else is passed on to the base class.
void TimelineLanes::contextMenuEvent(QContextMenuEvent* event) {
  const auto hit = hitAt(event->pos());
  if (!hit || hit->lane != TimelineLane::scenes) return QWidget::contextMenuEvent(event);
  showSceneMenu(lanes_[size_t(hit->lane)].items[size_t(hit->item)], event->globalPos());
}

bool TimelineLanes::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  QString text;
  if (help->pos().y() < rulerH)
    text = localized(QStringLiteral("Click or drag to move the playhead"));
  else if (const auto hit = hitAt(help->pos()))
    text = lanes_[size_t(hit->lane)].items[size_t(hit->item)].help;
  else if (laneAt(help->pos().y()) == TimelineLane::cuts)
    text = localized(QStringLiteral("Drag across this lane to cut out a part of the take"));
  // With nothing to say, a tip still showing from another spot is hidden. The event counts as
  // handled either way.
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, this);
  }
  return true;
}

// ---- what the gestures do --------------------------------------------------------------------

void TimelineLanes::requestSeek(double seconds) {
  // Not awaited: the newest target wins when several are pending.
  const bool posted = pendingSeek_.has_value();
  pendingSeek_ = seconds;
  if (posted) return;
  // A timer of zero runs when control is back in the event loop, so several moves handled before
  // then end in one seek to the last position.
  QTimer::singleShot(0, this, [this] {
    const auto target = pendingSeek_;
    // Emptied before the seek, so a request made during it posts a timer of its own.
    pendingSeek_.reset();
    if (target) model_.transport().seek(*target);
  });
}

void TimelineLanes::released(const Hit& hit, const TimelineBlock::Release& release) {
  // Copied: the model's answers rebuild the items.
  const Item item = lanes_[size_t(hit.lane)].items[size_t(hit.item)];
  if (hit.lane == TimelineLane::scenes) {
    if (release.select) sceneSelected(item);
    // A scene's boundary is its start, so the new end is ignored.
    if (release.commit) sceneBoundaryMoved(item, release.commit->first);
    if (release.trim) model_.blocks().trimScene(item.index, release.trim->first, release.trim->second);
    return;
  }
  if (release.select) model_.setSelection(EditorSelection{selectionKind(hit.lane), item.id});
  // No trim is looked at for these lanes, because laneItem gives their blocks no trim limits.
  if (release.commit) laneCommitted(hit.lane, item.id, release.commit->first, release.commit->second);
}

void TimelineLanes::sceneSelected(const Item& item) {
  model_.setSelection(EditorSelection{EditorSelection::Kind::scene, item.id});
  const auto& doc = model_.doc();
  if (!doc) return;
  const auto found = std::find_if(doc->scenes.begin(), doc->scenes.end(),
                                  [&](const SceneBlock& s) { return s.id == item.id; });
  const double stored = found != doc->scenes.end() ? found->start : item.block.start;
  // Selecting never moves the playhead back: for a scene stored at 10 s, a playhead at 4 goes to
  // 10 and one at 25 stays.
  requestSeek(std::max(stored, model_.playhead()));
}

void TimelineLanes::sceneBoundaryMoved(const Item& item, double newStart) {
  // The drag moved the shown start, which may differ from the stored one, so the distance is
  // applied instead of the time: shown at 11, stored at 10 and dragged to 12.5, the scene is
  // stored at 11.5.
  const double shift = newStart - item.block.start;
  model_.edit([&](EditDocument& doc) {
    const auto found = std::find_if(doc.scenes.begin(), doc.scenes.end(),
                                    [&](const SceneBlock& s) { return s.id == item.id; });
    const auto j = size_t(found - doc.scenes.begin());
    // A missing id leaves j at the list's size, so this check must come before j is used. The
    // first scene has no boundary to move.
    if (found == doc.scenes.end() || j == 0) return;
    const double lo = doc.scenes[j - 1].start + 0.2;
    const double hi = (j + 1 < doc.scenes.size() ? doc.scenes[j + 1].start : doc.duration) - 0.2;
    // The lower bound wins when the two cross.
    found->start = std::max(lo, std::min(hi, found->start + shift));
  });
}

// The element is looked up again by id inside the edit, so a block that has gone meanwhile changes
// nothing. One generic lambda serves the three lists, whose elements are of different types.
void TimelineLanes::laneCommitted(TimelineLane lane, QUuid id, double start, double end) {
  model_.edit([&](EditDocument& doc) {
    const auto retime = [&](auto& list) {
      const auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.id == id; });
      if (found == list.end()) return;
      found->start = start;
      found->end = end;
    };
    if (lane == TimelineLane::zoom) retime(doc.zooms);
    if (lane == TimelineLane::cuts) retime(doc.cuts);
    if (lane == TimelineLane::captions) retime(doc.captions);
  });
}

void TimelineLanes::showSceneMenu(const Item& item, QPoint globalAt) {
  QMenu menu(this);
  // The id is copied into the action before exec() runs its own event loop, in which the items
  // could be rebuilt and the reference to this one lost.
  addSceneChoices(menu, this, [this, id = item.id](StageScene scene) {
    // This block, not the one under the playhead.
    model_.setSelection(EditorSelection{EditorSelection::Kind::scene, id});
    model_.blocks().setScene(scene);
  });
  menu.exec(globalAt);
}

}  // namespace qv
