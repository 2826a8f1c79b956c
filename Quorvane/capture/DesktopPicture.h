#pragma once
// The user's current desktop picture for the monitor under the pointer, by the
// first road that gives one: GNOME's background setting when it names a picture
// file that is there (that file itself is the answer, nothing is written);
// else the desktop's own window (a desktop-type window covering the monitor,
// within 2 pixels), grabbed alone; else the root window's background pixmap
// (_XROOTPMAP_ID), as desktops that paint the root leave it. A grabbed picture
// is written as "Desktop <UTC date>T<hh.mm.ss>.png" into the backdrops folder.
// Other desktops' settings, and Wayland without GNOME, give nothing.
//
// Thread: any; each call opens its own X connection and runs gsettings itself.

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qv {

struct DesktopPicture {
  // Runs `gsettings` with these arguments; its output, or nothing when it failed.
  using SettingsReader = std::function<std::optional<QString>(const QStringList& arguments)>;

  // The real gsettings, found on the PATH.
  static SettingsReader gsettings();
  // GNOME's picture (the dark one when the dark style is preferred), when the
  // key is a file URI of a regular picture file.
  static std::optional<QString> gnomePicture(const SettingsReader& read);
  // heic, jpg, jpeg, png, tiff; any case.
  static bool isPictureFile(const QString& path);
  // A desktop window matches a monitor when width, height and left edge each
  // differ by less than 2 pixels.
  static bool coversMonitor(const QRect& window, const QRect& monitor);
  // "Desktop 2025-03-14T09.26.53.png" for 09:26:53 UTC on that day.
  static QString captureFileName(const QDateTime& when);

  // The picture on screen of `monitor` (desktop pixels) by the desktop window,
  // else the root pixmap; null when neither is there.
  static QImage grabFromScreen(const QRect& monitor);
  // The whole road for `monitor`: a picture file's path, or a grab written into
  // `folder`; nothing when every road failed.
  static std::optional<QString> find(const QRect& monitor, const QString& folder, const SettingsReader& read);
};

}  // namespace qv
