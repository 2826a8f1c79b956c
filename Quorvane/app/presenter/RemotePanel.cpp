/*
 * Builds the remote's panel from the studio's state and keeps it in step. Signals from the status
 * and the document go through schedule() to update(), which shows or hides the panel; showing it
 * runs rebuild(), which throws away the panel's children and makes new ones. Clicks change the
 * document or call the actions, and the outcome comes back through the same signals instead of
 * being drawn by the click handler. The running clock takes a shortcut: its label is found by
 * object name and rewritten in place.
 */
#include "app/presenter/RemotePanel.h"

#include "app/controls/Badge.h"
#include "app/controls/ControlFont.h"
#include "app/controls/Hairline.h"
#include "app/controls/Palette.h"
#include "app/controls/StudioHints.h"
#include "app/controls/ToneLabel.h"
#include "app/presenter/FloatingPanel.h"
#include "app/presenter/PanelSurroundings.h"
#include "app/presenter/RemoteTiles.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "presenter/PanelPlaces.h"
#include "presenter/RemoteFace.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

constexpr double cardRadius = 16;
constexpr int headerHeight = 48;
constexpr int pillHeight = 52;
constexpr DynamicColor clear = Palette::dynamic(0, 0, 0, 0);

// The pill's divider.
class DividerBox : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), RemoteColours::divider.resolve(*this)); }
};

// Reads the status once, at build time. A later change of badge needs a rebuild; only the time
// label is updated in place.
QWidget* statusGroup(const StudioStatus& status, QWidget* parent) {
  auto* group = new QWidget(parent);
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  for (const RemoteFace::Badge& b : RemoteFace::badges(status.isRecording(), status.isPaused(), status.virtualCameraOn())) {
    row->addWidget(b.red ? new Badge(b.text, Palette::red, Palette::onRed, true, group)
                         : new Badge(b.text, Palette::accent, Palette::onAccent, false, group));
    if (b.red) {
      auto* time = new ToneLabel(RemoteColours::text, ControlFont{12.5, QFont::Normal, true}, group);
      // Clamped so that a negative elapsed time reads as zero; the ticking handler in the
      // controller applies the same clamp.
      time->setText(clockText(std::max(0.0, status.recordElapsed())));
      // The controller's tick handler searches for this exact name, so the two strings must change
      // together.
      time->setObjectName(QStringLiteral("elapsed"));
      time->setWordWrap(false);
      row->addWidget(time);
    }
  }
  return group;
}

RemoteButton* chevron(const char* symbol, int side, bool onCircle, const char* accessible, const char* help,
                      QWidget* parent) {
  // The last value of the look, -1, asks for a round face: at a side of 36 the radius becomes 18.
  // Off the circle the fill is fully transparent and just the symbol shows.
  auto* b = new RemoteButton({}, QString::fromLatin1(symbol),
                             {onCircle ? RemoteColours::raised : clear, 1, RemoteColours::muted, {}, 1, -1}, parent);
  b->setFixedSize(side, side);
  b->setAccessibleName(localized(QString::fromLatin1(accessible)));
  b->setToolTip(localized(QString::fromLatin1(help)));
  return b;
}

}  // namespace

// The card (rounded, its control band along the bottom) or the pill (a
// capsule). See-through around the shape where a compositor blends it; on a
// bare X server the window is shaped to it instead.
class RemoteWindow : public FloatingPanel {
 public:
  RemoteWindow() : FloatingPanel(localized(QStringLiteral("Remote"))) {}

  // Both members are set before reshape(), because the outline's radius depends on the form. The
  // size may still be the old form's here; resizeEvent() cuts the mask again once it changes.
  void setForm(bool card, QWidget* band) {
    card_ = card;
    band_ = band;
    reshape();
    update();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    FloatingPanel::resizeEvent(event);
    reshape();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source mode writes the transparent pixels instead of blending them, which would leave the
    // earlier picture in the corners.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Half a pixel inwards, so the 1-wide pen drawn along the edge stays whole: a width of 320
    // gives a path from 0.5 to 319.5.
    const QPainterPath shape = outline(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.fillPath(shape, RemoteColours::panel.resolve(*this));
    if (card_ && band_) {
      painter.save();
      // The band is a plain rectangle reaching the card's bottom corners; without the clip it
      // would paint over their rounding.
      painter.setClipPath(shape);
      painter.fillRect(band_->geometry(), RemoteColours::band.resolve(*this));
      painter.restore();
    }
    painter.setPen(QPen(RemoteColours::border.resolve(*this), 1));
    painter.drawPath(shape);
  }

 private:
  QPainterPath outline(const QRectF& box) const {
    // Half the height makes the pill's ends semicircles: 52 high is 51 after the painting inset,
    // so the radius is 25.5.
    const double radius = card_ ? cardRadius : box.height() / 2;
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
  }
  void reshape() {
    if (composited()) return;
    // A mask has no partial coverage, so the curve is turned into a polygon with whole-number
    // points and the edge is hard.
    setMask(QRegion(outline(QRectF(rect())).toFillPolygon().toPolygon()));
  }

  bool card_ = true;
  // Guarded because rebuild() deletes the band with the other children; the pointer then becomes
  // null instead of dangling.
  QPointer<QWidget> band_;
};


RemotePanelController::RemotePanelController(const StudioStatus& status, StageDocument& document,
                                             StudioActions actions)
    : status_(status), document_(document), actions_(std::move(actions)) {
  // The take's state and the virtual camera; the clock alone rebuilds nothing.
  const auto follow = [this, seen = std::make_shared<std::tuple<bool, bool, bool>>(false, false, false)] {
    // Both connections copy the lambda but share one `seen`, so whichever signal comes second in a
    // change finds nothing new.
    const auto now = std::make_tuple(status_.isRecording(), status_.isPaused(), status_.virtualCameraOn());
    if (now == *seen) return;
    *seen = now;
    schedule();
  };
  for (auto group : {&StudioStatus::recordingChanged, &StudioStatus::virtualCameraChanged})
    connect(&status_, group, this, follow);
  connect(&document_, &StageDocument::changed, this, &RemotePanelController::schedule);
  // The elapsed time ticks on its own, without rebuilding the panel under the pointer.
  connect(&status_, &StudioStatus::recordingChanged, this, [this] {
    if (!panel_) return;
    // The label exists just while a red badge is shown, so finding none is an ordinary case.
    if (auto* elapsed = panel_->findChild<QLabel*>(QStringLiteral("elapsed")))
      elapsed->setText(clockText(std::max(0.0, status_.recordElapsed())));
  });
  schedule();  // the first state, once, right after subscribing
}

// The controller owns the panel. The pointer is null if it was never shown or is already gone, and
// deleting null does nothing.
RemotePanelController::~RemotePanelController() { delete panel_.data(); }

QWidget* RemotePanelController::panel() const { return panel_; }

// Any number of calls before the event loop turns lead to one update(). The timer has this object
// as its context, so it does not fire after destruction.
void RemotePanelController::schedule() {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before update(), so a change raised while updating queues another pass instead of
    // being lost.
    pending_ = false;
    update();
  });
}

// Applies the current state in full, whatever signal asked for it, so the order of signals does
// not matter.
void RemotePanelController::update() {
  ++updates_;
  if (RemoteFace::shown(status_.isRecording(), status_.virtualCameraOn(), document_.settings().showRemoteWhenLive)) {
    show();
  } else if (panel_) {
    // Hidden but not destroyed, which is how its position lasts until the next show.
    panel_->orderOut();
  }
}

// The first call creates, fills, sizes and then places the panel, in that order, since the place
// depends on the size. Without a screen the move is skipped. Later calls refresh the contents and
// leave the position alone, so a dragged panel stays where it was put.
void RemotePanelController::show() {
  if (!panel_) {
    panel_ = new RemoteWindow;
    rebuild();
    panel_->adjustSize();
    if (const auto around = panelSurroundings())
      panel_->move(firstPanelPlace(PanelKind::remote, panel_->size(), *around));
  } else {
    rebuild();
  }
  panel_->orderFront();
}

// Before the first show this just records the choice, and show() builds that form later. It
// rebuilds a hidden panel without bringing it on screen.
void RemotePanelController::setExpanded(bool expanded) {
  expanded_ = expanded;
  if (panel_) rebuild();
}

// The card or the pill for the studio's state now.
void RemotePanelController::rebuild() {
  // A widget that still has a layout refuses another one. Deleting the layout leaves the child
  // widgets alive, so they are removed separately below.
  delete panel_->layout();
  // Collected before anything new is added; the end of the function uses this list to tell new
  // children from old.
  const QList<QWidget*> old = panel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* child : old) {
    child->hide();
    // Deferred because the collapse and expand buttons call this from their own click; deleting
    // the sender at once would destroy it while its signal is still being delivered. Hiding it
    // first takes it off the panel meanwhile.
    child->deleteLater();
  }
  const StudioSettings& s = document_.settings();
  const auto scenes = RemoteFace::scenes(s, sceneChordText(s.sceneHotkeys));
  // The button is also the connection's context, so the connection ends with it, and the id is
  // copied because the scene list is local to this call.
  const auto switching = [this](QAbstractButton* button, const QUuid& id) {
    QObject::connect(button, &QAbstractButton::clicked, button, [this, id] { document_.activateScene(id); });
  };
  if (expanded_) {
    // Lifts the pill's fixed height first; otherwise the card would stay squeezed into 52 pixels.
    // The other branch lifts the card's fixed width in the same way.
    panel_->setMinimumHeight(0);
    panel_->setMaximumHeight(QWIDGETSIZE_MAX);
    panel_->setFixedWidth(cardWidth);
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(panel_);
    header->setFixedHeight(headerHeight);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 0, 12, 0);
    headerRow->setSpacing(8);
    headerRow->addWidget(statusGroup(status_, header));
    headerRow->addStretch(1);
    auto* collapse = chevron("chevron.down", 32, false, QV_TEXT("Collapse remote"), QV_TEXT("Shrink the remote to a compact pill"), header);
    connect(collapse, &QAbstractButton::clicked, this, [this] { setExpanded(false); });
    headerRow->addWidget(collapse);
    column->addWidget(header);
    column->addWidget(new Hairline(panel_));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(8);
    for (const RemoteFace::Scene& scene : scenes) {
      auto* tile = new RemoteSceneTile(scene, panel_);
      switching(tile, scene.id);
      // Numbers count from 1 and fill two columns row by row: scene 3 gives row 2 / 2 = 1 and
      // column 0, scene 4 gives row 3 / 2 = 1 and column 1.
      grid->addWidget(tile, (scene.number - 1) / 2, (scene.number - 1) % 2);
    }
    column->addLayout(grid);
    auto* band = new QWidget(panel_);
    auto* controls = new QHBoxLayout(band);
    controls->setContentsMargins(12, 12, 12, 12);
    controls->setSpacing(8);
    for (const RemoteFace::Button& b : RemoteFace::buttons(status_.isRecording(), status_.isPaused())) {
      const bool red = b.action != RemoteFace::Action::pause;
      auto* button = new RemoteButton(b.title, {},
                                      {red ? Palette::red : RemoteColours::raised, 1,
                                       red ? Palette::onRed : RemoteColours::text},
                                      band);
      button->setToolTip(b.help);
      // The action is copied, since `b` refers to a list that is gone by the time of a click.
      connect(button, &QAbstractButton::clicked, this, [this, action = b.action] {
        if (action == RemoteFace::Action::record) actions_.startRecording();
        else if (action == RemoteFace::Action::stop) actions_.stopRecording();
        else actions_.togglePause();
      });
      controls->addWidget(button, 1);
    }
    const bool on = status_.virtualCameraOn();
    const RemoteFace::Camera camera = RemoteFace::camera(on);
    auto* cam = new RemoteButton({}, camera.symbol,
                                 on ? RemoteButton::Look{Palette::accent, 0.12, Palette::accentText, Palette::accent, 0.55}
                                    : RemoteButton::Look{RemoteColours::raised, 1, RemoteColours::muted,
                                                         RemoteColours::faintStroke},
                                 band);
    cam->setToolTip(camera.help);
    cam->setAccessibleName(camera.accessible);
    // Asks for the opposite of the state at the moment of the click, not of the `on` read when the
    // button was built.
    connect(cam, &QAbstractButton::clicked, this, [this] { actions_.setVirtualCameraOn(!status_.virtualCameraOn()); });
    controls->addWidget(cam);
    column->addWidget(band);
    // Comes after the band exists, because the window paints the band's background from its
    // geometry.
    panel_->setForm(true, band);
  } else {
    // With the width free again the pill can grow with its number of chips.
    panel_->setMinimumWidth(0);
    panel_->setMaximumWidth(QWIDGETSIZE_MAX);
    panel_->setFixedHeight(pillHeight);
    auto* row = new QHBoxLayout(panel_);
    row->setContentsMargins(14, 0, 8, 0);
    row->setSpacing(10);
    row->addWidget(statusGroup(status_, panel_));
    auto* divider = new DividerBox(panel_);
    divider->setFixedSize(1, 20);
    row->addWidget(divider);
    for (const RemoteFace::Scene& scene : scenes) {
      auto* chip = new RemoteSceneChip(scene, panel_);
      switching(chip, scene.id);
      row->addWidget(chip);
    }
    auto* expand = chevron("chevron.up", 36, true, QV_TEXT("Expand remote"), QV_TEXT("Show the full remote with scene previews"), panel_);
    connect(expand, &QAbstractButton::clicked, this, [this] { setExpanded(true); });
    row->addWidget(expand);
    panel_->setForm(false, nullptr);
  }
  // New children of a window on screen would show only on a later turn; the
  // size is taken from them now.
  for (QWidget* child : panel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!old.contains(child)) child->show();
  // Needed in both forms: the number of scenes or a switch of form changes the size the layout
  // asks for.
  panel_->adjustSize();
}

}  // namespace qv
