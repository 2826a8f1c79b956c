/*
 * Obtains a Pelmora token in one of two ways, stores it in the keyring and fetches model lists
 * with it. The browser way runs from signIn through handleCallback and the token exchange to
 * finishSignIn; the pasted way, connectToken, first tries the token on a model list and stores it
 * only if that works. Answers arrive later, so a request captures a counter (`connection_`,
 * `signInRound_` or `checkRound_`) and its answer is dropped if the counter has moved. State is
 * changed first and `changed` emitted afterwards, so views don't see it half updated.
 */
#include "pelmora/PelmoraService.h"

#include "pelmora/PelmoraAuth.h"
#include "platform/DeviceName.h"
#include "platform/Keychain.h"
#include "platform/Pkce.h"
#include "platform/UserDefaults.h"

#include <QProcess>
#include <QTimer>

namespace qv {

namespace {

QString tokenAccount() { return QString::fromLatin1(PelmoraClient::tokenAccount); }
QString emailDefaultsKey() { return QString::fromLatin1(PelmoraService::emailKey); }

// xdg-open hands the page on and ends; it fails with a code when no browser
// could be started (a browser it waits for counts as opened).
void openWithXdgOpen(const QUrl& url, std::function<void()> notOpened) {
  // Has no parent: the process object deletes itself in whichever handler below ends its run.
  auto* opener = new QProcess;
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(opener, &QProcess::finished, opener, [opener, notOpened](int code, QProcess::ExitStatus status) {
    if ((status != QProcess::NormalExit || code != 0) && notOpened) notOpened();
    opener->deleteLater();
  });
  QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, notOpened](QProcess::ProcessError error) {
    // Other errors, such as a crash, are followed by `finished`, which reports them; a failed
    // start isn't. This keeps `notOpened` from running twice.
    if (error != QProcess::FailedToStart) return;
    if (notOpened) notOpened();
    opener->deleteLater();
  });
  opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

// Fills in only what the caller left empty. A computer name of nothing but spaces trims to empty
// and counts as no name.
PelmoraService::Desktop withDefaults(PelmoraService::Desktop d) {
  if (!d.openBrowser) d.openBrowser = openWithXdgOpen;
  if (!d.bringToFront) d.bringToFront = [] {};
  if (!d.deviceName) d.deviceName = []() -> std::optional<QString> {
      const QString name = deviceName().trimmed();
      return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    };
  return d;
}

// Runs `finished`, when there is one, on a later turn of the loop.
void later(QObject* context, std::function<void()> finished) {
  if (finished) QTimer::singleShot(0, context, std::move(finished));
}

}  // namespace

PelmoraService& PelmoraService::shared() {
  // Kept for the whole run: views and the link handler hold on to it.
  static PelmoraService* const service = new PelmoraService();
  return *service;
}

PelmoraService::PelmoraService(Desktop desktop, QObject* parent)
    : QObject(parent), desktop_(withDefaults(std::move(desktop))) {
  // The client's own limits: 60 s of silence for a call, 600 s for a download,
  // 900 s in all.
  hasToken_ = !Keychain::read(tokenAccount()).isEmpty();
  accountEmail_ = UserDefaults::standard().string(emailDefaultsKey());
}

void PelmoraService::signIn() {
  const QString verifier = pkce::randomBase64Url(32);
  const QString state = pkce::randomBase64Url(24);
  pending_ = Pending{state, verifier};
  // Moves before the browser is asked, so that a token exchange or a `notOpened` of an earlier
  // sign-in no longer matches. If round 1 is replaced by round 2, a late report from 1 is ignored.
  ++signInRound_;
  isSigningIn_ = true;
  unopenedSignInPage_.reset();
  error_.reset();
  emit changed();
  const QUrl page = PelmoraAuth::authorizeURL(pkce::codeChallenge(verifier), state, desktop_.deviceName());
  const uint64_t round = signInRound_;
  desktop_.openBrowser(page, [this, round, page] {
    // Only the sign-in still waiting shows its address.
    if (round != signInRound_ || !isSigningIn_) return;
    unopenedSignInPage_ = page;
    emit changed();
  });
}

void PelmoraService::handleCallback(const QUrl& callback, std::function<void()> finished) {
  const auto outcome =
      PelmoraAuth::parseCallback(callback, pending_ ? std::optional<QString>(pending_->state) : std::nullopt);
  if (!outcome) return later(this, std::move(finished));
  // Relies on parseCallback giving no outcome when no state was waiting; otherwise `pending_`
  // would be empty here.
  const QString verifier = pending_->verifier;
  // Cleared before the exchange starts, so a second delivery of the same callback finds no sign-in
  // waiting. `isSigningIn_` stays true until the exchange is over.
  pending_.reset();
  using Kind = PelmoraAuth::CallbackOutcome::Kind;
  if (outcome->kind != Kind::code) {
    isSigningIn_ = false;
    fail(outcome->kind == Kind::cancelled
             ? QStringLiteral("Sign-in was cancelled in Pelmora.")
             : QStringLiteral("Pelmora couldn't start the sign-in (%1).").arg(outcome->value));
    return later(this, std::move(finished));
  }
  const uint64_t round = signInRound_;
  PelmoraAuth::exchange(http_, outcome->value, verifier,
                        [this, round, finished = std::move(finished)](ServiceOutcome<PelmoraTokenResponse> answer) {
                          // Cancelled or replaced by a newer sign-in meanwhile.
                          if (round != signInRound_) return later(this, finished);
                          if (const auto* e = std::get_if<ServiceError>(&answer)) {
                            isSigningIn_ = false;
                            fail(e->message);
                            return later(this, finished);
                          }
                          finishSignIn(std::get<PelmoraTokenResponse>(answer), finished);
                        });
}

void PelmoraService::finishSignIn(const PelmoraTokenResponse& answer, std::function<void()> finished) {
  // The token comes first: if the keyring refuses it, the e-mail and lists of the earlier
  // connection stay. keepToken sets `error_` but doesn't emit, so the branch below does.
  if (!keepToken(answer.accessToken.trimmed())) {
    isSigningIn_ = false;
    emit changed();
    return later(this, std::move(finished));
  }
  error_.reset();
  setEmail(answer.user ? answer.user->email : std::nullopt);
  // The lists belong to the previous token. Left in place, an old image list would make the
  // unforced loadModels below return without asking.
  models_.clear();
  emit changed();
  const uint64_t round = signInRound_;
  loadModels(PelmoraModality::image, false, [this, round, finished = std::move(finished)] {
    // The browser had the focus; the user comes back to the application.
    desktop_.bringToFront();
    // The sign-in ends when the image list is answered, even with an error. If a newer one has
    // begun by then, the flag is its own and must stay set.
    if (round == signInRound_) {
      isSigningIn_ = false;
      emit changed();
    }
    // Called directly, since loadModels already runs this callback on a later turn.
    if (finished) finished();
  });
}

void PelmoraService::cancelSignIn() {
  pending_.reset();
  // Makes a running exchange drop its answer before the token is stored. Once finishSignIn has
  // stored it, cancelling only ends the waiting.
  ++signInRound_;
  isSigningIn_ = false;
  unopenedSignInPage_.reset();
  emit changed();
}

void PelmoraService::connectToken(const QString& text, std::function<void()> finished) {
  const QString token = text.trimmed();
  if (token.isEmpty()) return later(this, std::move(finished));
  isChecking_ = true;
  emit changed();
  // Both values are taken before the request goes out. With two quick pastes, the answer to check
  // 1 is dropped and leaves `isChecking_` set for check 2.
  const uint64_t round = ++checkRound_, connection = connection_;
  client_.listModels(PelmoraModality::image, token,
                     [this, token, round, connection, finished = std::move(finished)](
                         ServiceOutcome<std::vector<PelmoraModel>> outcome) {
                       // A newer check decides; a token stored or forgotten meanwhile wins.
                       if (round != checkRound_) return later(this, finished);
                       isChecking_ = false;
                       // The stored token changed during the check, so the pasted one isn't kept
                       // and only the end of the check is published.
                       if (connection != connection_) {
                         emit changed();
                       } else if (const auto* e = std::get_if<ServiceError>(&outcome)) {
                         fail(e->message);
                       } else if (keepToken(token)) {
                         error_.reset();
                         // Replaces the whole map, so lists fetched with the former token go and
                         // are fetched again when asked for.
                         models_ = {{PelmoraModality::image, std::get<std::vector<PelmoraModel>>(std::move(outcome))}};
                         emit changed();
                       } else {
                         emit changed();
                       }
                       later(this, finished);
                     });
}

void PelmoraService::disconnectAccount() {
  // Nothing else changes until the keyring agrees; after a refusal the account still shows as
  // connected.
  if (!Keychain::save(QString(), tokenAccount())) {
    fail(QStringLiteral("Couldn't remove the Pelmora token from your keyring."));
    return;
  }
  ++connection_;
  hasToken_ = false;
  setEmail(std::nullopt);
  models_.clear();
  error_.reset();
  emit changed();
}

void PelmoraService::loadModels(PelmoraModality modality, bool force, std::function<void()> finished) {
  // An empty list that arrived counts as present and isn't fetched again without `force`.
  // `finished` runs even when no request is sent.
  if (!hasToken_ || (!force && models_.count(modality))) return later(this, std::move(finished));
  const uint64_t connection = connection_;
  client_.listModels(modality, Keychain::read(tokenAccount()),
                     [this, modality, connection, finished = std::move(finished)](
                         ServiceOutcome<std::vector<PelmoraModel>> outcome) {
                       // Asked with a token that has since been replaced or forgotten.
                       if (connection != connection_) return later(this, finished);
                       if (const auto* e = std::get_if<ServiceError>(&outcome)) {
                         // A list fetched earlier for this modality stays when a forced reload
                         // fails.
                         fail(e->message);
                       } else {
                         models_[modality] = std::get<std::vector<PelmoraModel>>(std::move(outcome));
                         error_.reset();
                         emit changed();
                       }
                       later(this, finished);
                     });
}

bool PelmoraService::keepToken(const QString& token) {
  if (!Keychain::save(token, tokenAccount())) {
    error_ = QStringLiteral("Couldn't keep the Pelmora token in your keyring.");
    return false;
  }
  // Moves only after a successful save, so a refused token doesn't invalidate requests made with
  // the old one.
  ++connection_;
  hasToken_ = true;
  return true;
}

// Leaves emitting to the caller. Without an e-mail the stored key is removed too, or the
// constructor would bring the old address back at the next start.
void PelmoraService::setEmail(const std::optional<QString>& email) {
  accountEmail_ = email;
  if (email)
    UserDefaults::standard().setString(emailDefaultsKey(), *email);
  else
    UserDefaults::standard().remove(emailDefaultsKey());
}

// Emits at once, so callers clear `isSigningIn_` or `isChecking_` before calling it.
void PelmoraService::fail(const QString& message) {
  error_ = message;
  emit changed();
}

}  // namespace qv
