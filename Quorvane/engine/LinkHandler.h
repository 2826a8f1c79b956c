#pragma once
// Links of the scheme "quorvane" as the studio acts on them: owns the sign-in
// handler, the approval handler and the one-question-at-a-time guard; each verb
// calls one of the actions the engine hands over.
//
// Threads: every call runs on the main thread, and so does every action.

#include "engine/LinkCommand.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace qv {

class LinkHandler {
 public:
  // The user-defaults key that lets links record, go live and turn on the
  // camera without asking; off unless the user chose "Always Allow".
  static inline const QString controlKey = QStringLiteral("allowLinkControl");

  // What each verb does.
  struct Actions {
    std::function<void(int number)> scene;  // the 1-based scene position
    std::function<void(StageScene)> layout;
    std::function<void()> record, pause, camera, stream, prompter, draw, laser, spotlight, timer, zoom;
  };

  // `onMain` runs work on the main thread on a later turn of the event loop.
  LinkHandler(Actions actions, std::function<void(std::function<void()>)> onMain);

  // A link as the desktop handed it over (its text: the verbs are compared in
  // their letter case). A sign-in callback goes to the sign-in handler; scene,
  // layout and presenter verbs act at once; recording, streaming and the
  // camera act only while links are allowed or the approval handler allows
  // this one. Nothing is reported.
  void handle(const QString& url);
  // Receives the AI service's sign-in callbacks on a later turn of the event
  // loop. Set before links arrive.
  void setSignInCallbackHandler(std::function<void(const QUrl&)> handler);
  // Asks the user whether a link may do `verb`; runs within `handle`. None
  // set: such links do nothing.
  void setApprovalHandler(std::function<LinkApproval(LinkVerb)> handler);

 private:
  bool approved(LinkVerb verb);
  void perform(const LinkCommand& command);

  Actions actions_;
  std::function<void(std::function<void()>)> onMain_;
  std::function<void(const QUrl&)> signInCallback_;
  std::function<LinkApproval(LinkVerb)> approval_;
  bool askingApproval_ = false;
};

}  // namespace qv
