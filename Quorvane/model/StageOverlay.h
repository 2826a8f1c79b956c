#pragma once
// One item laid over the program picture: a text box, a shape, a still or
// animated image, or a video. Geometry is stored as shares of the output frame
// (x, width of W; y, height of H, y measured down from the top; letter size and
// outline width of min(W, H)) so an overlay keeps its place at any resolution.
// A plain value, copied between the main thread and the render queue.

#include "platform/Enum.h"
#include "platform/Geometry.h"
#include "platform/Json.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <cstdint>
#include <optional>

namespace qv {

enum class OverlayKind { text, shape, image, video };
enum class OverlayShape { rectangle, rounded, ellipse };
enum class OverlayFont { standard, rounded, serif, mono };

template <> struct EnumTraits<OverlayKind> {
  static constexpr std::array cases{
      EnumCase<OverlayKind>{OverlayKind::text, "text"},
      EnumCase<OverlayKind>{OverlayKind::shape, "shape"},
      EnumCase<OverlayKind>{OverlayKind::image, "image"},
      EnumCase<OverlayKind>{OverlayKind::video, "video"},
  };
};

template <> struct EnumTraits<OverlayShape> {
  static constexpr std::array cases{
      EnumCase<OverlayShape>{OverlayShape::rectangle, "rectangle"},
      EnumCase<OverlayShape>{OverlayShape::rounded, "rounded"},
      EnumCase<OverlayShape>{OverlayShape::ellipse, "ellipse"},
  };
};

template <> struct EnumTraits<OverlayFont> {
  static constexpr std::array cases{
      EnumCase<OverlayFont>{OverlayFont::standard, "standard"},
      EnumCase<OverlayFont>{OverlayFont::rounded, "rounded"},
      EnumCase<OverlayFont>{OverlayFont::serif, "serif"},
      EnumCase<OverlayFont>{OverlayFont::mono, "mono"},
  };
};

// The families an OverlayFont design is drawn with. A rounded face is used when
// one is installed; otherwise the rounded design falls back to sans-serif. The
// mono design takes a face that declares itself fixed-pitch when one is
// installed (the desktop's "monospace" first).
QString overlayFontFamily(OverlayFont design);

struct StageOverlay {
  // An overlay's words ready to measure or draw: one centred paragraph.
  struct AttributedText {
    QString text;
    QFont font;
    QColor color;
    Qt::Alignment alignment = Qt::AlignHCenter;
  };

  QUuid id = QUuid::createUuid();
  QString name = QStringLiteral("Overlay");
  OverlayKind kind = OverlayKind::text;
  bool visible = true;
  double x = 0.1;
  double y = 0.1;
  double width = 0.25;
  double height = 0.15;
  double opacity = 1.0;
  double rotation = 0;  // degrees, clockwise on screen
  QString text = QStringLiteral("Your text");
  double fontSize = 0.06;
  OverlayFont font = OverlayFont::standard;
  bool bold = true;
  uint32_t textHex = 0xFFFFFF;
  bool textBackground = false;
  OverlayShape shape = OverlayShape::rounded;
  uint32_t fillHex = 0x6BB3FF;
  double fillOpacity = 1.0;
  uint32_t strokeHex = 0xFFFFFF;
  double strokeWidth = 0;
  double cornerRadius = 0.2;
  std::optional<QString> path;   // a file-system path, not a URL
  std::optional<double> aspect;  // media width / height; fixes the height when set
  bool loop = true;
  bool muted = false;
  double volume = 1.0;

  // The decoder's fallback: "Overlay", a text overlay, a fresh id.
  StageOverlay() = default;
  StageOverlay(QString name, OverlayKind kind);

  // Every member is read on its own; a missing or unreadable one keeps its
  // default (a fresh id for "id"). Empty only when `j` is not an object.
  static std::optional<StageOverlay> fromJson(const Json& j);
  Json toJson() const;

  // The letter font for a frame of `frame` pixels or points: size fontSize of the
  // shorter side, never under 4 points. (Named fontFor because the field `font`
  // holds the design.)
  QFont fontFor(Size frame) const;
  AttributedText attributedText(Size frame) const;

  // Rescales for a new width share: a text overlay by its letter size (kept
  // within 0.01...0.4, box unchanged), any other by its box (each side within
  // 0.01...3). The factor is at least 0.05; a share or stored width that gives
  // no finite factor leaves the overlay as it was.
  void resize(double toWidth);

  // MIME types offered by the media pickers.
  static const QStringList& imageTypes();
  static const QStringList& videoTypes();

  friend bool operator==(const StageOverlay&, const StageOverlay&) = default;
};

}  // namespace qv
