// Links of the scheme "quorvane": each verb calls one engine operation.

#include "engine/LinkCommand.h"
#include "engine/StudioEngine.h"
#include "platform/UserDefaults.h"

#include <QScopedValueRollback>

namespace qv {

void StudioEngine::setSignInCallbackHandler(std::function<void(const QUrl&)> handler) {
  signInCallback_ = std::move(handler);
}

void StudioEngine::setLinkApprovalHandler(std::function<LinkApproval(LinkVerb)> handler) {
  linkApproval_ = std::move(handler);
}

void StudioEngine::handleURL(const QString& url) {
  if (isSignInCallback(url)) {
    // Never read as a command, even when its path looks like one.
    onMain([this, link = QUrl(url)] {
      if (signInCallback_) signInCallback_(link);
    });
    return;
  }
  const std::optional<LinkCommand> command = linkCommand(url);
  if (!command) return;
  if (linkNeedsApproval(command->verb) && !linkApproved(command->verb)) return;
  perform(*command);
}

bool StudioEngine::linkApproved(LinkVerb verb) {
  UserDefaults& defaults = UserDefaults::standard();
  if (defaults.boolValue(linkControlKey).value_or(false)) return true;
  // One question at a time: links that arrive while it is open (the dialog
  // runs its own event loop) are dropped, so a page can't stack dialogs.
  if (!linkApproval_ || askingLinkApproval_) return false;
  LinkApproval answer = LinkApproval::dontAllow;
  {
    const QScopedValueRollback asking(askingLinkApproval_, true);
    answer = linkApproval_(verb);
  }
  if (answer == LinkApproval::alwaysAllow) defaults.setBool(linkControlKey, true);
  return answer != LinkApproval::dontAllow;
}

void StudioEngine::perform(const LinkCommand& command) {
  switch (command.verb) {
    case LinkVerb::scene: document_.activateScene(command.sceneNumber); return;
    case LinkVerb::layout: document_.applyLayout(command.layout); return;
    case LinkVerb::record: toggleRecordingFromHotkey(); return;
    case LinkVerb::pause: togglePause(); return;
    case LinkVerb::camera: toggleVirtualCameraFromHotkey(); return;
    case LinkVerb::stream: liveStream_->toggle(); return;
    case LinkVerb::prompter: return;  // no teleprompter yet
    case LinkVerb::draw: toggleDrawing(); return;
    case LinkVerb::laser: toggleLaser(); return;
    case LinkVerb::spotlight: toggleSpotlight(); return;
    case LinkVerb::timer: toggleTimer(); return;
    case LinkVerb::zoom: toggleZoomLock(); return;
  }
}

}  // namespace qv
