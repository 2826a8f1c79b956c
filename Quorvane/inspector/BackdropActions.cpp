/*
 * Reads and edits the backdrop fields of a settings value. Which backdrop is in effect isn't
 * stored; it follows from which of the optional image, colour and gradient are set, the image
 * ranking first, so the functions that read and those that select must agree on that order.
 * Selecting clears only what would cover the new choice. The rest builds editor drafts, labels and
 * the wallpaper list.
 */
#include "inspector/BackdropActions.h"

#include "model/GradientStyle.h"
#include "platform/Enum.h"
#include "platform/Localization.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace qv {

bool builtInBackdropActive(const StudioSettings& s) {
  return !s.backdropImagePath && !s.backdropColorHex && !s.backdropGradient;
}

std::optional<QUuid> selectedCustomGradientID(const StudioSettings& s) {
  if (s.backdropImagePath || s.backdropColorHex || !s.backdropGradient) return std::nullopt;
  return s.backdropGradient->id;
}

std::optional<uint32_t> plainColorInEffect(const StudioSettings& s) {
  if (s.backdropImagePath) return std::nullopt;
  return s.backdropColorHex;
}

void selectBuiltIn(StudioSettings& s, Backdrop backdrop) {
  s.backdrop = backdrop;
  s.backdropImagePath.reset();
  s.backdropColorHex.reset();
  s.backdropGradient.reset();
}

// Drops the high byte, so 0xFFE5484D is stored as 0xE5484D. The image must go because it would
// cover the colour; a gradient stays set beneath it.
void selectPlainColor(StudioSettings& s, uint32_t hex) {
  s.backdropColorHex = hex & 0xFFFFFF;
  s.backdropImagePath.reset();
}

void useImage(StudioSettings& s, const QString& path, const QStringList& notRecent) {
  s.backdropImagePath = path;
  for (const QString& folder : notRecent) {
    // The closing slash makes the match stop at a folder boundary: /a/wall covers /a/wall/x.jpg
    // but not /a/wallpapers/x.jpg.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (path.startsWith(prefix)) return;
  }
  // Removing the path first keeps a reused picture from appearing twice; it moves to the front,
  // and a ninth entry falls off the end.
  std::erase(s.recentBackdropImages, path);
  s.recentBackdropImages.insert(s.recentBackdropImages.begin(), path);
  if (s.recentBackdropImages.size() > recentImagesKept) s.recentBackdropImages.resize(recentImagesKept);
}

void duplicateGradient(StudioSettings& s, const CustomGradient& gradient) {
  CustomGradient copy = gradient;
  copy.id = QUuid::createUuid();
  copy.name += QStringLiteral(" copy");
  s.customGradients.push_back(copy);
}

CustomGradient newGradient(const StudioSettings& s) {
  CustomGradient start = s.backdropGradient.value_or(CustomGradient());
  if (builtInBackdropActive(s)) {
    const GradientStyle builtIn = style(s.backdrop);
    // With two stops and three glows the draft gets both stops and the first two glows, since it
    // takes at most four colours; the third glow is dropped. Having a glow at all makes the kind
    // mesh.
    start.colors.assign(builtIn.stops.begin(), builtIn.stops.begin() + std::min<std::size_t>(4, builtIn.stops.size()));
    if (start.colors.size() < 2) start.colors.push_back(0x000000);
    start.kind = builtIn.glows.empty() ? CustomGradient::Kind::linear : CustomGradient::Kind::mesh;
    for (const GradientStyle::Glow& glow : builtIn.glows)
      if (start.colors.size() < 4) start.colors.push_back(glow.hex);
    start.angle = 45;
  }
  start.id = QUuid::createUuid();
  start.name = localizedFormat(QStringLiteral("Gradient %1$@"), {QString::number(s.customGradients.size() + 1)});
  return start;
}

QString blurValueText(double blur) {
  // Negated so that NaN also reads as Off. From 0.01 up the value is rounded: 0.126 gives 13%.
  if (!(blur >= 0.01)) return localized(QStringLiteral("Off"));
  return QString::number(static_cast<long long>(std::round(blur * 100))) + QLatin1Char('%');
}

QString plainColorHelp(uint32_t hex) {
  QString help = localized(QStringLiteral("Plain #%06X"));
  help.replace(QStringLiteral("%06X"), QStringLiteral("%1").arg(hex & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper());
  return localized(help);
}

QString backdropName(Backdrop backdrop) {
  const std::string_view raw = rawValue(backdrop);
  QString name = QString::fromLatin1(raw.data(), qsizetype(raw.size()));
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

const std::vector<uint32_t>& plainColorPresets() {
  static const std::vector<uint32_t> presets{0x0B0D10, 0xFFFFFF, 0xE5484D, 0xF76B15, 0xF5B83D, 0x30A46C,
                                             0x0090FF, 0x8E4EC6, 0x2B2F36, 0xE6E8EB, 0xF4A9A8, 0xFFC182,
                                             0xFDE2A3, 0xA3E3C2, 0x9CD2FF, 0xD7B9F5};
  return presets;
}

std::vector<WallpaperItem> wallpaperItems(const std::vector<QString>& recent, const std::vector<WallpaperItem>& system,
                                          const std::function<bool(const QString&)>& exists) {
  std::vector<WallpaperItem> items;
  for (const QString& path : recent)
    if (exists(path)) items.push_back({path, QFileInfo(path).completeBaseName()});
  items.insert(items.end(), system.begin(), system.end());
  return items;
}

// Seven items show in full, while eight collapse to seven with the button offered.
int shownWallpaperCount(int count, bool showAll) {
  return showAll || !offersMoreWallpapers(count) ? count : collapsedWallpaperCount;
}

bool offersMoreWallpapers(int count) { return count >= showMoreWallpapersFrom; }

}  // namespace qv
