#pragma once
// What the backdrop picker shows and writes, without widgets. The settings hold
// the choice: a picture wins over a plain colour, which wins over a gradient of the
// user's, which wins over the built-in gradient; choosing one keeps the others below
// it (hidden, not erased), and only a built-in gradient clears all three.
// Pure functions, any thread.

#include "model/StudioSettings.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qv {

inline constexpr int collapsedBuiltInCount = 10;
inline constexpr int collapsedWallpaperCount = 7;
inline constexpr int showMoreWallpapersFrom = 8;
inline constexpr std::size_t recentImagesKept = 8;
inline constexpr uint32_t customColorShownWhileUnset = 0x22344A;

bool builtInBackdropActive(const StudioSettings& settings);
std::optional<QUuid> selectedCustomGradientID(const StudioSettings& settings);
// The plain colour in effect, if one is.
std::optional<uint32_t> plainColorInEffect(const StudioSettings& settings);

void selectBuiltIn(StudioSettings& settings, Backdrop backdrop);
void selectPlainColor(StudioSettings& settings, uint32_t hex);
// Uses the picture and puts it first among the recent ones, unless its path lies
// under one of `notRecent` (the system's own wallpaper folders).
void useImage(StudioSettings& settings, const QString& path, const QStringList& notRecent);
void duplicateGradient(StudioSettings& settings, const CustomGradient& gradient);
// The gradient the new-gradient tile opens the editor on; the settings stay as they are.
CustomGradient newGradient(const StudioSettings& settings);

// "Off" below 0.01, else a whole percent.
QString blurValueText(double blur);
// "Plain #E5484D".
QString plainColorHelp(uint32_t hex);
// "Blossom" for blossom.
QString backdropName(Backdrop backdrop);

// The preset colour dots, two rows of eight.
const std::vector<uint32_t>& plainColorPresets();

struct WallpaperItem {
  QString path;
  QString name;  // the file name without its extension
  friend bool operator==(const WallpaperItem&, const WallpaperItem&) = default;
};
// The recent pictures whose files exist now, then the system's wallpapers.
std::vector<WallpaperItem> wallpaperItems(const std::vector<QString>& recent, const std::vector<WallpaperItem>& system,
                                          const std::function<bool(const QString&)>& exists);
// How many of `count` items the collapsed or expanded grid shows, and whether the
// header offers its button.
int shownWallpaperCount(int count, bool showAll);
bool offersMoreWallpapers(int count);

}  // namespace qv
