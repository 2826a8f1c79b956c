#pragma once
// The application's one connection to Pelmora: whether a token is stored, the
// signed-in account's e-mail, the model lists fetched so far, the browser
// sign-in waiting for its callback, the check of a pasted token and the last
// failure sentence. Views observe `changed` and call the operations.
//
// The token lives in the keyring under "pelmora-api-token", always trimmed; the
// e-mail under the user-defaults key "pelmora.accountEmail". A save the keyring
// refuses is reported, never shown as connected.
//
// Results are applied only to the connection they were asked for: anything that
// replaces or forgets the token starts a new one, and a model list or check
// answer from before is dropped.
//
// Thread: main only. `changed` and every `finished` callback come on the main
// thread, on a later turn of the event loop than the call that started them.

#include "pelmora/PelmoraClient.h"
#include "pelmora/PelmoraRecords.h"
#include "platform/HttpClient.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace qv {

class PelmoraService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* emailKey = "pelmora.accountEmail";

  // What the service asks of the desktop; each runs on the main thread.
  struct Desktop {
    // Hands the address to the default browser (xdg-open by default);
    // `notOpened` runs, on the main thread, when no browser took it (the
    // opener is missing or says it failed).
    std::function<void(const QUrl&, std::function<void()> notOpened)> openBrowser;
    // Asks for the application's window to come to the front after a sign-in
    // (an X11 window manager may refuse). Nothing by default.
    std::function<void()> bringToFront;
    // The computer's name the user sees, for the service's list of devices.
    std::function<std::optional<QString>()> deviceName;
  };
  using ModelLists = std::map<PelmoraModality, std::vector<PelmoraModel>>;

  // The one instance of the run, made on first use with the default desktop.
  static PelmoraService& shared();

  // Reads the keyring and the defaults; sends nothing.
  explicit PelmoraService(Desktop desktop = {}, QObject* parent = nullptr);
  void setBringToFront(std::function<void()> bringToFront) { desktop_.bringToFront = std::move(bringToFront); }

  bool hasToken() const { return hasToken_; }
  bool isChecking() const { return isChecking_; }
  const std::optional<QString>& error() const { return error_; }
  // One entry per modality whose list arrived (even an empty one).
  const ModelLists& models() const { return models_; }
  bool isSigningIn() const { return isSigningIn_; }
  // While signing in: the sign-in page's address when no browser opened it,
  // for the user to copy into one; nothing otherwise.
  std::optional<QUrl> unopenedSignInPage() const { return isSigningIn_ ? unopenedSignInPage_ : std::nullopt; }
  const std::optional<QString>& accountEmail() const { return accountEmail_; }
  PelmoraClient& client() { return client_; }

  // Hands a page of the service's site to the default browser.
  void openInBrowser(const QUrl& url) { desktop_.openBrowser(url, {}); }

  // Opens the sign-in page in the browser and waits for its callback; a sign-in
  // already waiting is replaced and its callback will be ignored.
  void signIn();
  // A "quorvane://pelmora/callback" address from the link handler. One that isn't
  // for the waiting sign-in changes nothing. `finished` runs once it is handled.
  void handleCallback(const QUrl& callback, std::function<void()> finished = {});
  // Stops waiting for the browser; a later callback of that sign-in is ignored.
  void cancelSignIn();
  // Checks a pasted token (trimmed) and keeps it when the service accepts it;
  // blank text changes nothing. `finished` runs once the check is over.
  void connectToken(const QString& text, std::function<void()> finished = {});
  // Forgets the token and the e-mail on this computer.
  void disconnectAccount();
  // Fetches one modality's list unless it is already here (or `force`).
  void loadModels(PelmoraModality modality, bool force, std::function<void()> finished = {});

 signals:
  // After any published field changed.
  void changed();

 private:
  void finishSignIn(const PelmoraTokenResponse& answer, std::function<void()> finished);
  // Saves the token; false (with `error` set) when the keyring refused.
  bool keepToken(const QString& token);
  void setEmail(const std::optional<QString>& email);
  void fail(const QString& message);

  Desktop desktop_;
  PelmoraClient client_;
  http::HttpClient http_;
  bool hasToken_ = false;
  bool isChecking_ = false;
  std::optional<QString> error_;
  ModelLists models_;
  bool isSigningIn_ = false;
  std::optional<QUrl> unopenedSignInPage_;
  std::optional<QString> accountEmail_;
  struct Pending {
    QString state, verifier;
  };
  std::optional<Pending> pending_;
  // Moves whenever the stored token is replaced or forgotten.
  uint64_t connection_ = 0;
  // Moves with every sign-in started or cancelled, and every check started.
  uint64_t signInRound_ = 0;
  uint64_t checkRound_ = 0;
};

}  // namespace qv
