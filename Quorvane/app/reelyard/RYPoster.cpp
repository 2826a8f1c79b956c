#include "app/reelyard/RYPoster.h"

#include "app/controls/ControlFont.h"
#include "app/controls/SymbolIcon.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYSkeletonBlock.h"
#include "media/PosterFrames.h"
#include "platform/HttpClient.h"
#include "platform/Localization.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// 20 × 1,048,576 = 20,971,520 bytes; the cast comes before the shift so the arithmetic is done in
// 64 bits.
constexpr int64_t pictureLimit = int64_t(20) << 20;
constexpr int largestPictureSide = 8192;

http::HttpClient& pictureClient() {
  static auto* client = new http::HttpClient;  // main thread; lives as long as the process
  return *client;
}

// The picture in `bytes`, or null when it isn't one or is unreasonably large.
QImage decodePicture(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  // The size comes from the picture's header, so an oversized one is turned away before its pixels
  // are decoded. A format that can't tell its size gives -1 × -1, which passes the check and
  // leaves the verdict to read().
  const QSize size = reader.size();
  if (size.width() > largestPictureSide || size.height() > largestPictureSide) return {};
  return reader.read();  // refused beyond QImageReader::allocationLimit()
}

QRectF placed(const QSizeF& image, const QRectF& box, bool fit) {
  if (image.isEmpty()) return box;
  // The smaller ratio shows the whole image, the larger one fills the box and lets the excess
  // overhang. A 400 × 200 image in a 160 × 90 box has the ratios 0.4 and 0.45: fitting gives 160 ×
  // 80, filling gives 180 × 90 with 10 cut off at either side by the painter's clip.
  const double scale = fit ? std::min(box.width() / image.width(), box.height() / image.height())
                           : std::max(box.width() / image.width(), box.height() / image.height());
  const QSizeF size = image * scale;
  return {box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height()};
}

}  // namespace

RYPoster::RYPoster(DynamicColor background, QString placeholder, bool fit, QWidget* parent)
    : QWidget(parent),
      background_(background),
      placeholder_(std::move(placeholder)),
      fit_(fit),
      skeleton_(new RYSkeletonBlock(0, this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  follow();
}

RYPoster::~RYPoster() { *alive_ = false; }

// Both comparisons come before the moves, which overwrite the old values. start_ is stored before
// loadFrame() reads it. Before the first showing the video is only remembered, and showEvent asks
// for its frame.
void RYPoster::setSource(std::optional<QUrl> image, std::optional<QString> video, double start) {
  const bool newVideo = video != video_;
  const bool newImage = image != image_;
  video_ = std::move(video);
  image_ = std::move(image);
  start_ = start;
  if (newImage) loadPicture();
  if (newVideo && appeared_) loadFrame();
  follow();
}

// The picture outranks the frame: while it loads the skeleton stays, even if a frame is already
// there. A failed or absent picture falls through to the frame, then to the skeleton as long as
// the video hasn't failed, which includes the time before the first showing.
RYPoster::Shows RYPoster::shows() const {
  if (picture_ == Picture::loaded) return Shows::picture;
  if (picture_ == Picture::loading) return Shows::skeleton;
  if (!frame_.isNull()) return Shows::frame;
  if (video_ && !failed_) return Shows::skeleton;
  return Shows::placeholder;
}

QImage RYPoster::shownImage() const {
  switch (shows()) {
    case Shows::picture: return pictureImage_;
    case Shows::frame: return frame_;
    default: return {};
  }
}

void RYPoster::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Hiding and showing again keeps the frame that was loaded, or its failure.
  if (appeared_) return;
  appeared_ = true;
  loadFrame();
  follow();
}

void RYPoster::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  skeleton_->setGeometry(rect());
}

void RYPoster::loadPicture() {
  pictureImage_ = QImage();
  picture_ = image_ ? Picture::loading : Picture::none;
  if (!image_) return;
  http::Request request;
  request.url = *image_;
  request.maxBytes = pictureLimit;
  request.totalTimeout = std::chrono::seconds(60);
  // Kept for comparison in the callback, so that a late answer for a replaced address can't
  // overwrite the newer picture.
  const QUrl asked = *image_;
  std::weak_ptr<bool> alive = alive_;
  pictureClient().send(std::move(request), [this, alive, asked](http::Reply reply) {
    if (alive.expired() || image_ != asked) return;
    // A failure, a status outside 200–299 and undecodable bytes all end as a null image, hence
    // Picture::failed, and the frame gets its turn.
    const QImage picture =
        !reply.failure && reply.status >= 200 && reply.status < 300 ? decodePicture(reply.body) : QImage();
    pictureImage_ = picture;
    picture_ = picture.isNull() ? Picture::failed : Picture::loaded;
    follow();
  });
}

void RYPoster::loadFrame() {
  // The previous task is let go and its result cleared first, so shows() no longer reports the old
  // video's frame or failure while the new one is on its way.
  frameTask_.reset();
  frame_ = QImage();
  failed_ = false;
  if (!video_) return;
  const QString video = *video_;
  std::weak_ptr<bool> alive = alive_;
  frameTask_ = PosterFrames::shared().request(video, start_ + posterFrameLead, [this, alive, video](const QImage& f) {
    if (alive.expired() || video_ != video) return;
    frame_ = f;
    // A null image is how a frame that couldn't be made is recognised; without the flag the
    // skeleton would stay for good.
    failed_ = f.isNull();
    follow();
  });
}

void RYPoster::follow() {
  const bool skeleton = shows() == Shows::skeleton;
  skeleton_->setGeometry(rect());
  skeleton_->setVisible(skeleton);
  setAccessibleName(shows() == Shows::placeholder ? localized(placeholder_) : QString());
  update();
}

void RYPoster::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRect(rect());
  painter.fillRect(rect(), background_.resolve(*this));
  const QImage image = shownImage();
  if (!image.isNull()) {
    painter.drawImage(placed(image.size(), QRectF(rect()), fit_), image);
    return;
  }
  if (shows() != Shows::placeholder) return;
  // The stand-in's ink is the one for a ground as dark or light as this one (the
  // hero's is black in either appearance).
  const QColor ground = background_.resolve(*this);
  const QColor ink = RYPalette::faintText.resolve(ground.lightness() < 128 ? Appearance::dark : Appearance::light);
  const QRectF inner = QRectF(rect()).adjusted(8, 8, -8, -8);
  const ControlFont textFont{11};
  painter.setFont(textFont.font());
  const QString text = localized(placeholder_);
  const QRectF textBox = painter.boundingRect(inner, Qt::AlignHCenter | Qt::TextWordWrap, text);
  const int side = 18;
  // Symbol, a gap of 5 and text are centred as one block. With text 14 high the block is 18 + 5 +
  // 14 = 37, so it starts 18.5 above the centre.
  const double top = inner.center().y() - (side + 5 + textBox.height()) / 2;
  painter.drawPixmap(QPointF(inner.center().x() - side / 2.0, top),
                     symbolPixmap(QStringLiteral("film"), side, ink, devicePixelRatioF()));
  painter.setPen(ink);
  painter.drawText(QRectF(inner.left(), top + side + 5, inner.width(), textBox.height()),
                   Qt::AlignHCenter | Qt::TextWordWrap, text);
}

}  // namespace qv
