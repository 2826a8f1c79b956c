/*
 * Turns an incoming link into a call of one action. handle takes out sign-in callbacks first, has
 * linkCommand parse the rest, passes verbs that need consent through approved and ends in perform.
 * A link that can't be read or isn't allowed ends quietly.
 */
#include "engine/LinkHandler.h"

#include "platform/UserDefaults.h"

#include <QScopedValueRollback>

namespace qv {

LinkHandler::LinkHandler(Actions actions, std::function<void(std::function<void()>)> onMain)
    : actions_(std::move(actions)), onMain_(std::move(onMain)) {}

void LinkHandler::setSignInCallbackHandler(std::function<void(const QUrl&)> handler) {
  signInCallback_ = std::move(handler);
}

void LinkHandler::setApprovalHandler(std::function<LinkApproval(LinkVerb)> handler) {
  approval_ = std::move(handler);
}

void LinkHandler::handle(const QString& url) {
  if (isSignInCallback(url)) {
    // Never read as a command, even when its path looks like one.
    onMain_([this, link = QUrl(url)] {
      // Tested when the queued work runs, so a handler replaced in the meantime is the one called.
      if (signInCallback_) signInCallback_(link);
    });
    return;
  }
  const std::optional<LinkCommand> command = linkCommand(url);
  if (!command) return;
  if (linkNeedsApproval(command->verb) && !approved(command->verb)) return;
  perform(*command);
}

bool LinkHandler::approved(LinkVerb verb) {
  UserDefaults& defaults = UserDefaults::standard();
  // The stored permission covers all the verbs that need consent, not just the one it was given
  // for.
  if (defaults.boolValue(controlKey).value_or(false)) return true;
  // One question at a time: links that arrive while it is open (the dialog
  // runs its own event loop) are dropped, so a page can't stack dialogs.
  if (!approval_ || askingApproval_) return false;
  LinkApproval answer = LinkApproval::dontAllow;
  {
    // The rollback clears the guard even if the handler throws; left set, it would refuse each
    // later question.
    const QScopedValueRollback asking(askingApproval_, true);
    answer = approval_(verb);
  }
  // allowOnce stores nothing, so the next such link asks again.
  if (answer == LinkApproval::alwaysAllow) defaults.setBool(controlKey, true);
  return answer != LinkApproval::dontAllow;
}

// The actions are called without a test, and an empty std::function throws, so the engine has to
// fill in every one.
void LinkHandler::perform(const LinkCommand& command) {
  const Actions& a = actions_;
  switch (command.verb) {
    case LinkVerb::scene: a.scene(command.sceneNumber); return;
    case LinkVerb::layout: a.layout(command.layout); return;
    case LinkVerb::record: a.record(); return;
    case LinkVerb::pause: a.pause(); return;
    case LinkVerb::camera: a.camera(); return;
    case LinkVerb::stream: a.stream(); return;
    case LinkVerb::prompter: a.prompter(); return;
    case LinkVerb::draw: a.draw(); return;
    case LinkVerb::laser: a.laser(); return;
    case LinkVerb::spotlight: a.spotlight(); return;
    case LinkVerb::timer: a.timer(); return;
    case LinkVerb::zoom: a.zoom(); return;
  }
}

}  // namespace qv
