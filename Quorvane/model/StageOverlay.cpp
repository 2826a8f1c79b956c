/*
 * Stores overlays as JSON, picks the fonts their text is drawn with and rescales them. For text,
 * the design selects a family and a style hint, the frame size sets the letter size, and the
 * resulting font is bundled with colour and alignment for measuring or drawing. The rounded and
 * mono families are searched for once and kept for the life of the process, so a face installed
 * later is not noticed until a restart. These searches use Qt's font database, which needs a
 * QGuiApplication to exist first.
 */
#include "model/StageOverlay.h"

#include "platform/Color.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qv {

namespace {

// Rounded faces worth using when installed, best first.
constexpr std::array roundedFamilies{"Nunito", "Varela Round", "M PLUS Rounded 1c", "Comfortaa", "Quicksand"};

// The order of `roundedFamilies` decides, not that of the installed list: with Comfortaa and
// Nunito both present, Nunito wins.
QString installedRoundedFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : roundedFamilies)
    if (installed.contains(QLatin1String(family), Qt::CaseInsensitive)) return QLatin1String(family);
  return QStringLiteral("sans-serif");
}

// The desktop's "monospace" when it declares itself fixed-pitch; otherwise an
// installed face that does. Some faces chosen as "monospace" (Noto Sans Mono)
// give every glyph one advance but don't say so, and then text layout and the
// font matcher treat them as proportional; one that says so is preferred.
QString installedMonospacedFamily() {
  // "monospace" is an alias, so QFontInfo is asked about the face it really resolves to; the QFont
  // itself only holds the request.
  QFont desktops(QStringLiteral("monospace"));
  desktops.setStyleHint(QFont::Monospace);
  if (QFontInfo(desktops).fixedPitch()) return QStringLiteral("monospace");
  // QFontInfo turns the system's fixed font into a concrete family name, which is what the
  // database lookup on the next line needs.
  const QString system = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
  if (QFontDatabase::isFixedPitch(system)) return system;
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isFixedPitch(family)) return family;
  // No family declares itself fixed-pitch, so the alias is still the closest request.
  return QStringLiteral("monospace");
}

// The hint guides Qt's font matching when the requested family is not available. Rounded shares
// the sans-serif hint, in line with its fallback family.
QFont::StyleHint styleHint(OverlayFont design) {
  switch (design) {
    case OverlayFont::serif: return QFont::Serif;
    case OverlayFont::mono: return QFont::Monospace;
    case OverlayFont::standard:
    case OverlayFont::rounded: break;
  }
  return QFont::SansSerif;
}

}  // namespace

QString overlayFontFamily(OverlayFont design) {
  switch (design) {
    case OverlayFont::standard: return QStringLiteral("sans-serif");
    case OverlayFont::rounded: {
      // Initialised on the first call only, since listing the installed families for each font
      // would be wasteful; C++ makes this initialisation thread-safe.
      static const QString rounded = installedRoundedFamily();
      return rounded;
    }
    case OverlayFont::serif: return QStringLiteral("serif");
    case OverlayFont::mono: {
      static const QString mono = installedMonospacedFamily();
      return mono;
    }
  }
  return QStringLiteral("sans-serif");
}

// The other members take their in-class defaults, including a newly created id.
StageOverlay::StageOverlay(QString name, OverlayKind kind) : name(std::move(name)), kind(kind) {}

std::optional<StageOverlay> StageOverlay::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  // Already carries a fresh id, so decoding a document without a readable "id" twice gives two
  // overlays that compare unequal.
  StageOverlay o;
  json::read(j, "id", o.id);
  json::read(j, "name", o.name);
  json::read(j, "kind", o.kind);
  json::read(j, "visible", o.visible);
  json::read(j, "x", o.x);
  json::read(j, "y", o.y);
  json::read(j, "width", o.width);
  json::read(j, "height", o.height);
  json::read(j, "opacity", o.opacity);
  json::read(j, "rotation", o.rotation);
  json::read(j, "text", o.text);
  json::read(j, "fontSize", o.fontSize);
  json::read(j, "font", o.font);
  json::read(j, "bold", o.bold);
  json::read(j, "textHex", o.textHex);
  json::read(j, "textBackground", o.textBackground);
  json::read(j, "shape", o.shape);
  json::read(j, "fillHex", o.fillHex);
  json::read(j, "fillOpacity", o.fillOpacity);
  json::read(j, "strokeHex", o.strokeHex);
  json::read(j, "strokeWidth", o.strokeWidth);
  json::read(j, "cornerRadius", o.cornerRadius);
  json::read(j, "path", o.path);
  json::read(j, "aspect", o.aspect);
  json::read(j, "loop", o.loop);
  json::read(j, "muted", o.muted);
  json::read(j, "volume", o.volume);
  return o;
}

Json StageOverlay::toJson() const {
  // Static, so a UUID is not generated for each save; the id it holds is never written.
  static const StageOverlay d;  // field defaults stand in for non-finite numbers
  Json j = Json::object();
  json::write(j, "id", id);
  json::write(j, "name", name);
  json::write(j, "kind", kind);
  json::write(j, "visible", visible);
  json::writeNumber(j, "x", x, d.x);
  json::writeNumber(j, "y", y, d.y);
  json::writeNumber(j, "width", width, d.width);
  json::writeNumber(j, "height", height, d.height);
  json::writeNumber(j, "opacity", opacity, d.opacity);
  json::writeNumber(j, "rotation", rotation, d.rotation);
  json::write(j, "text", text);
  json::writeNumber(j, "fontSize", fontSize, d.fontSize);
  json::write(j, "font", font);
  json::write(j, "bold", bold);
  json::write(j, "textHex", textHex);
  json::write(j, "textBackground", textBackground);
  json::write(j, "shape", shape);
  json::write(j, "fillHex", fillHex);
  json::writeNumber(j, "fillOpacity", fillOpacity, d.fillOpacity);
  json::write(j, "strokeHex", strokeHex);
  json::writeNumber(j, "strokeWidth", strokeWidth, d.strokeWidth);
  json::writeNumber(j, "cornerRadius", cornerRadius, d.cornerRadius);
  json::write(j, "path", path);
  // A non-finite aspect means nothing usable; leaving it out sizes the box by width and height.
  json::writeOptionalNumber(j, "aspect", aspect);
  json::write(j, "loop", loop);
  json::write(j, "muted", muted);
  json::writeNumber(j, "volume", volume, d.volume);
  return j;
}

// Using the shorter side gives the same letters in landscape and portrait: 0.06 of a 1920 by 1080
// or 1080 by 1920 frame is 64.8 points. A shorter side of 50 would give 3 and is raised to 4.
QFont StageOverlay::fontFor(Size frame) const {
  const double shorter = std::min(frame.width, frame.height);
  double points = shorter * fontSize;
  if (!(points >= 4)) points = 4;  // also catches NaN from a damaged size
  QFont f(overlayFontFamily(font));
  f.setStyleHint(styleHint(font));
  f.setWeight(bold ? QFont::Bold : QFont::Normal);
  f.setPointSizeF(points);
  return f;
}

StageOverlay::AttributedText StageOverlay::attributedText(Size frame) const {
  AttributedText out;
  // A single space keeps the paragraph from being empty, so it can still be measured as a line of
  // text.
  out.text = text.isEmpty() ? QStringLiteral(" ") : text;
  out.font = fontFor(frame);
  // The overlay's own `opacity` is not included in this colour; whoever draws the text has to
  // apply it.
  out.color = colorFromHex(textHex, 1.0);
  out.alignment = Qt::AlignHCenter;
  return out;
}

const QStringList& StageOverlay::imageTypes() {
  // Built once and handed out by reference, which stays valid for the rest of the program.
  static const QStringList types{
      QStringLiteral("image/png"),  QStringLiteral("image/jpeg"), QStringLiteral("image/gif"),
      QStringLiteral("image/svg+xml"), QStringLiteral("image/heic"), QStringLiteral("image/tiff"),
      QStringLiteral("image/webp"), QStringLiteral("image/bmp"),  QStringLiteral("image/*"),
  };
  return types;
}

// Matroska stands for the generic movie container; "video/*" is any video.
const QStringList& StageOverlay::videoTypes() {
  static const QStringList types{
      QStringLiteral("video/x-matroska"),
      QStringLiteral("video/mp4"),
      QStringLiteral("video/quicktime"),
      QStringLiteral("video/*"),
  };
  return types;
}

// Going from width 0.25 to 0.5 gives factor 2: letters of 0.06 become 0.12, or a 0.25 by 0.15 box
// becomes 0.5 by 0.3. A text overlay keeps its `width`, so repeating the call with the same share
// scales the letters again.
void StageOverlay::resize(double toWidth) {
  // The inner limit avoids dividing by a zero or negative width. An infinite width would still
  // give the finite factor 0.05, which is why the width is tested separately below.
  const double factor = std::max(toWidth / std::max(width, 0.001), 0.05);
  // NaN passes std::max and std::clamp untouched; it must not reach the stored overlay.
  if (!std::isfinite(factor) || !std::isfinite(width)) return;
  if (kind == OverlayKind::text) {
    fontSize = std::clamp(fontSize * factor, 0.01, 0.4);
  } else {
    // Each side is limited on its own, so proportions can change at the limits: 2 by 0.5 doubled
    // becomes 3 by 1, not 4 by 1.
    width = std::clamp(width * factor, 0.01, 3.0);
    height = std::clamp(height * factor, 0.01, 3.0);
  }
}

}  // namespace qv
