#include "SlatePicture.h"

#include "CameraIdentity.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cstring>

namespace qv::camera {
namespace {

// The desktop's interface font, or Helvetica (through fontconfig) when the
// desktop names none.
QFont interfaceFont(int pixelSize, bool emphasized) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  if (font.family().isEmpty()) font = QFont(QStringLiteral("Helvetica"));
  font.setPixelSize(pixelSize);  // a point is a pixel in the bitmap
  if (emphasized) font.setWeight(QFont::Bold);
  return font;
}

// Draws `text` horizontally centred with its baseline `baselineFromBottom`
// pixels above the bottom edge.
void drawCentredLine(QPainter& painter, const QString& text, const QFont& font, const QColor& colour,
                     int baselineFromBottom) {
  const QImage* image = static_cast<QImage*>(painter.device());
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QPointF((image->width() - width) / 2.0, image->height() - baselineFromBottom), text);
}

}  // namespace

std::vector<uint8_t> drawSlatePicture(int width, int height) {
  // ARGB32 premultiplied lies in memory as blue, green, red, alpha.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor::fromRgbF(0.063f, 0.071f, 0.086f));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawCentredLine(painter, QString::fromUtf8(deviceName), interfaceFont(64, true), QColor::fromRgbF(0.93f, 0.93f, 0.93f),
                    height / 2 + 20);
    drawCentredLine(painter, QStringLiteral("Open Quorvane to go on air."), interfaceFont(32, false),
                    QColor::fromRgbF(0.66f, 0.66f, 0.66f), height / 2 - 50);
  }
  std::vector<uint8_t> bytes(size_t(width) * height * 4);
  for (int row = 0; row < height; ++row) std::memcpy(bytes.data() + size_t(row) * width * 4, image.constScanLine(row), size_t(width) * 4);
  return bytes;
}

}  // namespace qv::camera
