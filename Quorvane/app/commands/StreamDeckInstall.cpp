/*
 * Finds the plug-in folder that ships with the program and copies it into the Stream Deck
 * program's own plug-in folder, replacing an earlier copy. The two folder lookups supply the
 * arguments of the install function, which checks both, then creates, clears and copies, stopping
 * at the first error it is told of. The outcome it returns turns itself into the text for the
 * user.
 */
#include "app/commands/StreamDeckInstall.h"

#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace qv {
namespace fs = std::filesystem;

namespace {

const QString resourceName = QStringLiteral("digital.orvel.quorvane.sdPlugin");

fs::path pathOf(const QString& path) { return fs::path(path.toStdString()); }

QString describe(const std::error_code& error) { return QString::fromStdString(error.message()); }

// Removes what is at `path` without following a link there into another folder.
void removeEntry(const fs::path& path) {
  std::error_code ignored;
  // A status that can't be read counts as neither a link nor an existing entry, so nothing is
  // removed then.
  const fs::file_status status = fs::symlink_status(path, ignored);
  if (fs::is_symlink(status)) {
    fs::remove(path, ignored);
  } else if (fs::exists(status)) {
    // remove_all never follows the links it meets inside either.
    fs::remove_all(path, ignored);
  }
}

}  // namespace

QString noStreamDeckPluginReason() {
  return localized(
      QStringLiteral("This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install."));
}

std::optional<StreamDeckInstall::Alert> StreamDeckInstall::alert() const {
  switch (outcome) {
    case Outcome::noResource: return std::nullopt;
    case Outcome::notInstalled:
      return Alert{localized(QStringLiteral("Stream Deck isn't installed")),
                   localized(QStringLiteral("Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, "
                                            "then try again."))};
    case Outcome::installed:
      return Alert{localized(QStringLiteral("Stream Deck plugin installed")),
                   localized(QStringLiteral(
                       "Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list."))};
    case Outcome::failed: return Alert{localized(QStringLiteral("Couldn't install the plugin")), error};
  }
  return std::nullopt;
}

QString streamDeckPluginResource() {
  const QString resource = programDataPath(resourceName);
  return QFileInfo(resource).isDir() ? QDir::cleanPath(resource) : QString();
}

QString streamDeckSupportFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("opendeck"));
}

StreamDeckInstall installStreamDeckPlugin(const QString& resource, const QString& supportFolder) {
  using Outcome = StreamDeckInstall::Outcome;
  // The plug-in is checked first: when both folders are absent, the outcome is noResource.
  if (resource.isEmpty() || !QFileInfo(resource).isDir()) return {Outcome::noResource, {}};
  if (!QFileInfo(supportFolder).isDir()) return {Outcome::notInstalled, {}};

  const fs::path plugins = pathOf(supportFolder) / "plugins";
  std::error_code error;
  fs::create_directories(plugins, error);
  if (error) return {Outcome::failed, describe(error)};

  // Cleaned because a trailing slash would leave filename() empty: with "/a/x.sdPlugin/" the
  // destination would be the plugins folder itself, and the next step would remove every plug-in
  // in it.
  const fs::path source = pathOf(QDir::cleanPath(resource));
  const fs::path destination = plugins / source.filename();
  removeEntry(destination);
  // No overwrite option is given, so a file that removeEntry couldn't clear makes the copy fail.
  // Links inside the plug-in are copied as links.
  fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  if (error) return {Outcome::failed, describe(error)};
  return {Outcome::installed, {}};
}

}  // namespace qv
