/*
 * Shows a capsule with a glyph, a sentence and a Stop button while the playback reports a file.
 * The status object's change signal drives refresh(), which reads the current file from the
 * playback and sets both the text and the visibility. Stop goes to the playback alone, and the
 * banner disappears through the same signal. The playback is held by reference, so it has to
 * outlive the banner.
 */
#include "app/stage/CallPlaybackBanner.h"

#include "app/controls/Palette.h"
#include "app/stage/SmallButton.h"
#include "app/stage/StageLabel.h"
#include "engine/CallPlayback.h"
#include "engine/StudioStatus.h"
#include "platform/Localization.h"
#include "takes/TakeFolders.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace qv {

namespace {

const ControlFont titleFont{12.5, QFont::DemiBold};
constexpr int paddingX = 12;
constexpr int spacing = 10;
constexpr double fillOpacity = 0.92;

// A filled rectangle with a play triangle cut out of it, in the accent colour.
class PlayGlyph : public QWidget {
 public:
  explicit PlayGlyph(QWidget* parent) : QWidget(parent) { setFixedSize(18, 14); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath glyph;
    glyph.addRoundedRect(QRectF(rect()), 3, 3);
    const double cx = width() / 2.0, cy = height() / 2.0;
    QPainterPath triangle;
    triangle.moveTo(cx - 3, cy - 4);
    triangle.lineTo(cx + 4, cy);
    triangle.lineTo(cx - 3, cy + 4);
    triangle.closeSubpath();
    // Subtracting the path leaves a real hole, so the banner's own fill shows through the
    // triangle. In the 18 by 14 widget its corners are (6, 3), (13, 7) and (6, 11).
    painter.fillPath(glyph.subtracted(triangle), Palette::accent.resolve(*this));
  }
};

// The stop symbol: a small filled square.
QIcon stopIcon(const QColor& ink) {
  QPixmap square(10, 10);
  // A new pixmap's contents are undefined, so it is cleared before the square is drawn.
  square.fill(Qt::transparent);
  QPainter painter(&square);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(QRectF(1, 1, 8, 8), 1.5, 1.5);
  painter.fillPath(path, ink);
  return QIcon(square);
}

}  // namespace

CallPlaybackBanner::CallPlaybackBanner(CallPlayback& playback, const StudioStatus& status, QWidget* parent)
    : QWidget(parent),
      playback_(playback),
      title_(new StageLabel(titleFont, std::nullopt, this)),
      stop_(makeSmallButton(QStringLiteral(QV_TEXT("Stop")), QStringLiteral(QV_TEXT("Stop the take and return to the live stage")), this,
                            stopIcon(palette().color(QPalette::ButtonText)))) {
  setFixedHeight(bannerHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(paddingX, 0, paddingX, 0);
  row->setSpacing(spacing);
  row->addWidget(new PlayGlyph(this), 0, Qt::AlignVCenter);
  // The title alone has a stretch factor, so it takes the spare width and pushes Stop to the right
  // edge.
  row->addWidget(title_, 1, Qt::AlignVCenter);
  row->addWidget(stop_, 0, Qt::AlignVCenter);
  connect(stop_, &QPushButton::clicked, this, [this] { playback_.stop(); });
  connect(&status, &StudioStatus::callPlaybackChanged, this, &CallPlaybackBanner::refresh);
  // The signal reports changes only; this call picks up a file that is already playing.
  refresh();
}

QString CallPlaybackBanner::titleFor(const QString& file) {
  // For "/takes/A/cam.mp4" the folder is "/takes/A": its stored title is used if there is one,
  // otherwise "A".
  const QString folder = QFileInfo(file).absolutePath();
  return takeTitle(folder).value_or(QFileInfo(folder).fileName());
}

QString CallPlaybackBanner::sentenceFor(const QString& file) {
  return localizedFormat(QStringLiteral("Playing %1$@ into the call"), {titleFor(file)});
}

void CallPlaybackBanner::refresh() {
  const std::optional<QString>& playing = playback_.playing();
  // The title is read from disk only when another file starts playing.
  if (playing && *playing != shownFile_) {
    shownFile_ = *playing;
    title_->setText(sentenceFor(*playing));
  }
  // Forgetting the file makes a later playback of the same one read its title again, in case it
  // was renamed meanwhile.
  if (!playing) shownFile_.clear();
  setVisible(playing.has_value());
}

void CallPlaybackBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the one-pixel outline inside the widget, on whole pixels. Half the
  // remaining height as radius makes the ends round: 33 / 2 = 16.5.
  const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
  QColor fill = Palette::sunken.resolve(*this);
  // Scales the palette colour's own alpha instead of replacing it, so a translucent colour stays
  // translucent.
  fill.setAlphaF(fill.alphaF() * float(fillOpacity));
  painter.fillPath(path, fill);
  painter.setPen(QPen(Palette::wash(0.12).resolve(*this), 1));
  painter.drawPath(path);
}

}  // namespace qv
