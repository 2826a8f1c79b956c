#pragma once
// Reading links of the application's own scheme "quorvane": the verb and its
// number, or the AI service's sign-in callback. Pure functions of the link's
// text; the engine acts on what they return.
//
// The text is read as given, not through QUrl: QUrl lower-cases the scheme
// and the host, and both are compared case-sensitively here.

#include "model/StageLayout.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qv {

enum class LinkVerb { scene, layout, record, pause, camera, stream, prompter, draw, laser, spotlight, timer, zoom };

// What a link asks of the studio. "custom N" reads as scene N + 5.
struct LinkCommand {
  LinkVerb verb = LinkVerb::scene;
  int sceneNumber = 0;                               // scene: 1-based position in the scene list
  StageScene layout = StageScene::screenAndCamera;  // layout
  friend bool operator==(const LinkCommand&, const LinkCommand&) = default;
};

// The user's answer when a link wants to record, go live or turn on the camera.
enum class LinkApproval { allowOnce, alwaysAllow, dontAllow };

// The command of a "quorvane" link; nothing for another scheme, a sign-in
// callback, an unknown verb, a missing or unreadable number, a layout outside
// 1 to 5 and a scene number below 1 or beyond what a scene list can hold.
std::optional<LinkCommand> linkCommand(const QString& url);

// True for scheme "quorvane", host "pelmora" and path "/callback", each exact.
bool isSignInCallback(const QString& url);

// A decimal integer: an optional sign and one or more ASCII digits, within the
// signed 64-bit range; nothing otherwise.
std::optional<int64_t> linkNumber(const QString& word);

// Recording, going live and the camera reach beyond the screen; a link may
// start them only with the user's consent.
bool linkNeedsApproval(LinkVerb verb);

}  // namespace qv
