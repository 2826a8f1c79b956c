/*
 * Loads a named cursor picture by trying a list of themes in order and copying the first match
 * into a QImage. cursorThemes() supplies the usual list, and loadThemeCursor() takes any list, so
 * a caller can choose its own.
 */
#include "platform/CursorTheme.h"

#include <X11/Xcursor/Xcursor.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qv {

namespace {

struct ImageRelease {
  void operator()(XcursorImage* image) const { XcursorImageDestroy(image); }
};

std::optional<ThemeCursor> fromTheme(const char* name, const char* theme, int size) {
  std::unique_ptr<XcursorImage, ImageRelease> image(XcursorLibraryLoadImage(name, theme, size));
  if (!image || image->width == 0 || image->height == 0 || image->size == 0) return std::nullopt;
  // The picture has its own pixels, filled row by row, because the Xcursor image is freed when
  // this function returns.
  QImage picture(int(image->width), int(image->height), QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return std::nullopt;
  // Xcursor pixels are premultiplied 0xAARRGGBB words, as the QImage format's are.
  for (int y = 0; y < picture.height(); ++y)
    std::memcpy(picture.scanLine(y), image->pixels + std::size_t(y) * image->width, std::size_t(image->width) * 4);
  return ThemeCursor{picture, QPoint(int(image->xhot), int(image->yhot)), int(image->size)};
}

}  // namespace

std::vector<std::string> cursorThemes() {
  std::vector<std::string> themes;
  // A variable that is set but empty counts as unset, so no empty theme name enters the list.
  if (const char* user = std::getenv("XCURSOR_THEME"); user && *user) themes.emplace_back(user);
  themes.emplace_back("default");
  themes.emplace_back("Adwaita");
  return themes;
}

std::optional<ThemeCursor> loadThemeCursor(const char* name, const std::vector<std::string>& themes, int size) {
  // The order of the list decides: a later theme is not tried even if its size would fit better.
  for (const std::string& theme : themes)
    if (auto cursor = fromTheme(name, theme.c_str(), size)) return cursor;
  return std::nullopt;
}

}  // namespace qv
