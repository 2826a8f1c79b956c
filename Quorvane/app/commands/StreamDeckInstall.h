#pragma once
// Copies the application's control-surface plug-in into the plug-in folder of
// the desktop's Stream Deck program (OpenDeck, which loads Stream Deck
// plug-ins on Linux). Runs synchronously on the calling thread (the main
// thread: the copy is small and the alert waits for it anyway).

#include <QString>

#include <optional>

namespace qv {

struct StreamDeckInstall {
  enum class Outcome {
    noResource,    // the program ships no plug-in: beep, nothing written
    notInstalled,  // the Stream Deck program's folder is absent: nothing written
    installed,
    failed,
  };
  Outcome outcome = Outcome::noResource;
  QString error;  // failed: the reason, for the user

  // The alert the outcome shows; none for noResource (that one beeps).
  struct Alert {
    QString message;
    QString informativeText;
  };
  std::optional<Alert> alert() const;
};

// Why the installers are off when the program ships no plug-in; translated.
QString noStreamDeckPluginReason();

// The plug-in folder "digital.orvel.quorvane.sdPlugin" shipped beside the
// program or in its share folder; "" when there is none.
QString streamDeckPluginResource();
// The Stream Deck program's own folder: the user's configuration folder +
// "opendeck". Its plug-ins live in "plugins" inside it.
QString streamDeckSupportFolder();

// Replaces the plug-in's copy in `supportFolder`/plugins with `resource` (a
// folder). Whatever stands at the destination is removed first; a symbolic
// link there is removed itself, never followed.
StreamDeckInstall installStreamDeckPlugin(const QString& resource, const QString& supportFolder);

}  // namespace qv
