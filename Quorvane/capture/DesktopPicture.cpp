/*
 * Obtains a desktop picture either as the path of an existing file or as pixels read from the X
 * server and saved as PNG. find() tries the settings first and touches the display only when they
 * name no usable file. Reading from the screen prefers a desktop window and falls back to the root
 * pixmap. Failures travel as an empty optional or a null image, which is what moves the search on
 * to its next step. The settings reader is passed in, so the choice of file can be exercised
 * without running gsettings.
 */
#include "capture/DesktopPicture.h"

#include "capture/X11Connection.h"
#include "capture/X11ScreenGrabber.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <variant>

namespace qv {

namespace {

// gsettings prints a string value quoted: 'file:///home/me/hills.jpg'.
QString unquoted(QString text) {
  // The output ends in a newline, so trimming has to come first or the closing quote would not be
  // the last character. Only a matching pair is removed, and a lone quote stays.
  text = text.trimmed();
  if (text.size() >= 2 && (text.front() == QLatin1Char('\'') || text.front() == QLatin1Char('"')) &&
      text.back() == text.front())
    text = text.mid(1, text.size() - 2);
  return text;
}

std::unique_ptr<X11Connection> connect() {
  auto opened = X11Connection::open();
  if (auto* c = std::get_if<std::unique_ptr<X11Connection>>(&opened)) return std::move(*c);
  return nullptr;
}

// Ordinary 24- or 32-bit pixels, read from a drawable.
QImage readDrawable(X11Connection& x, xcb_drawable_t drawable, const QRect& area) {
  xcb_connection_t* c = x.get();
  XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(area.x()), int16_t(area.y()),
                    uint16_t(area.width()), uint16_t(area.height()), ~0u),
      nullptr));
  // The reply's length counts 4-byte units. An area of 1920 by 1080 needs 8294400 bytes, so a
  // length below 2073600 is rejected before the image below reads past the data.
  const size_t bytes = size_t(area.width()) * size_t(area.height()) * 4;
  if (!reply || reply->depth < 24 || size_t(reply->length) * 4 < bytes) return {};
  QImage image(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32);
  // The image above only wraps the reply's memory, which is freed on return, so the pixels must be
  // copied out.
  return image.copy();
}

// The desktop-type window covering `monitor`, if any.
std::optional<uint32_t> desktopWindow(X11Connection& x, const QRect& monitor) {
  xcb_connection_t* c = x.get();
  const xcb_atom_t type = x.atom("_NET_WM_WINDOW_TYPE", true);
  const xcb_atom_t desktop = x.atom("_NET_WM_WINDOW_TYPE_DESKTOP", true);
  if (type == XCB_ATOM_NONE || desktop == XCB_ATOM_NONE) return std::nullopt;
  XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, x.root()), nullptr));
  if (!tree) return std::nullopt;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    // A window may list several types in order of preference, and a desktop entry at whatever
    // position counts.
    const std::vector<uint32_t> types = x.cardinals(children[i], type, XCB_ATOM_ATOM);
    if (std::find(types.begin(), types.end(), desktop) == types.end()) continue;
    XcbReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr));
    // The windows are direct children of the root, so their positions are already desktop
    // coordinates and compare directly with the monitor's.
    if (g && DesktopPicture::coversMonitor(QRect(g->x, g->y, g->width, g->height), monitor)) return children[i];
  }
  return std::nullopt;
}

// Takes over the connection and passes it to the grabber, so the caller has none left afterwards,
// even when the grab fails.
QImage grabWindowAlone(std::unique_ptr<X11Connection> x, uint32_t window) {
  X11ScreenGrabber grabber(std::move(x), false);
  if (grabber.begin(ScreenGrabber::FollowedWindow{window})) return {};
  const PixelBuffer frame = grabber.grab();
  if (!frame) return {};
  QImage image(frame.width(), frame.height(), QImage::Format_RGB32);
  // Copied row by row because the frame and the image may pad their rows differently.
  for (int y = 0; y < frame.height(); ++y) std::memcpy(image.scanLine(y), frame.row(y), size_t(frame.width()) * 4);
  return image;
}

QImage rootPixmap(X11Connection& x, const QRect& monitor) {
  const xcb_atom_t property = x.atom("_XROOTPMAP_ID", true);
  if (property == XCB_ATOM_NONE) return {};
  const std::vector<uint32_t> pixmap = x.cardinals(x.root(), property, XCB_ATOM_PIXMAP);
  if (pixmap.empty() || pixmap.front() == XCB_NONE) return {};
  xcb_connection_t* c = x.get();
  XcbReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap.front()), nullptr));
  if (!g) return {};
  // The pixmap can be smaller than the desktop. With one of 1920 by 1080 and a monitor starting at
  // x 1920, nothing overlaps and the result is null; a partial overlap gives a smaller picture.
  const QRect area = monitor.intersected(QRect(0, 0, g->width, g->height));
  return area.isEmpty() ? QImage() : readDrawable(x, pixmap.front(), area);
}

}  // namespace

DesktopPicture::SettingsReader DesktopPicture::gsettings() {
  return [](const QStringList& arguments) -> std::optional<QString> {
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    // waitForFinished is also false when the program could not be started, so a missing gsettings
    // ends here as well as one still running after five seconds.
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
      return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
  };
}

std::optional<QString> DesktopPicture::gnomePicture(const SettingsReader& read) {
  const auto scheme = read({QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                            QStringLiteral("color-scheme")});
  // When the style can't be read, the light picture's key is used.
  const bool dark = scheme && unquoted(*scheme) == QLatin1String("prefer-dark");
  const auto uri = read({QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                         dark ? QStringLiteral("picture-uri-dark") : QStringLiteral("picture-uri")});
  if (!uri) return std::nullopt;
  const QUrl url(unquoted(*uri));
  // An empty setting or a web address stops here, since only a local file can be handed back as a
  // path.
  if (!url.isValid() || !url.isLocalFile()) return std::nullopt;
  const QFileInfo file(url.toLocalFile());
  if (!file.isFile() || !isPictureFile(file.filePath())) return std::nullopt;
  return file.absoluteFilePath();
}

bool DesktopPicture::isPictureFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const char* known : {"heic", "jpg", "jpeg", "png", "tiff"})
    if (suffix == QLatin1String(known)) return true;
  return false;
}

bool DesktopPicture::coversMonitor(const QRect& window, const QRect& monitor) {
  // On a 1920 by 1080 monitor at x 0, a window 1919 wide at x 1 passes, while one 1918 wide fails
  // because a difference of 2 is already too much.
  return std::abs(window.width() - monitor.width()) < 2 && std::abs(window.height() - monitor.height()) < 2 &&
         std::abs(window.x() - monitor.x()) < 2;
}

QString DesktopPicture::captureFileName(const QDateTime& when) {
  // Converted to UTC before formatting, whatever zone the caller's time is in. Colons become dots
  // because some file systems refuse them in names.
  const QString stamp = when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).replace(QLatin1Char(':'),
                                                                                            QLatin1Char('.'));
  return QStringLiteral("Desktop %1.png").arg(stamp);
}

QImage DesktopPicture::grabFromScreen(const QRect& monitor) {
  std::unique_ptr<X11Connection> x = connect();
  if (!x) return {};
  if (const auto window = desktopWindow(*x, monitor)) {
    QImage image = grabWindowAlone(std::move(x), *window);
    if (!image.isNull()) return image;
    // The first connection was given away to the grab, so the root pixmap needs a new one.
    x = connect();
    if (!x) return {};
  }
  return rootPixmap(*x, monitor);
}

std::optional<QString> DesktopPicture::find(const QRect& monitor, const QString& folder, const SettingsReader& read) {
  if (const auto file = gnomePicture(read)) return file;
  const QImage picture = grabFromScreen(monitor);
  if (picture.isNull()) return std::nullopt;
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(captureFileName(QDateTime::currentDateTimeUtc()));
  // The PNG goes to a temporary file that takes the final name only on commit, so a failed write
  // leaves no half-written picture under that path. A folder that could not be created shows up
  // here as a failed open.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) return std::nullopt;
  return path;
}

}  // namespace qv
