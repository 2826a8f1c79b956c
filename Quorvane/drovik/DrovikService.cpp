/*
 * Keeps the stored key, the workspace choice and the lists shown to views in step with the
 * keyring, the defaults and the service's replies. Refreshing, connecting and choosing a workspace
 * all lead to load, which may fetch the workspaces first and then goes on to loadAccounts. Replies
 * can come late, so refreshGeneration_ tells which load may publish accounts and errors, and
 * keyGeneration_ tells whether a connect may still decide about its key. The choice in the
 * defaults is what requests are built from, so it must be written before a load starts.
 */
#include "drovik/DrovikService.h"

#include "platform/Keychain.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QTimer>

namespace qv {

namespace {

QString keyAccount() { return QString::fromLatin1(DrovikClient::keyAccount); }
QString workspaceKey() { return QString::fromLatin1(DrovikClient::workspaceKey); }
std::optional<QString> storedChoice() { return UserDefaults::standard().string(workspaceKey()); }

}  // namespace

DrovikService& DrovikService::shared() {
  // Kept for the whole run: every page and sheet holds on to it.
  static DrovikService* const service = new DrovikService();
  return *service;
}

DrovikService::DrovikService(QObject* parent) : QObject(parent) {
  workspaceID_ = storedChoice();
  hasKey_ = !Keychain::read(keyAccount()).isEmpty();
}

void DrovikService::refresh(bool includingWorkspaces, std::function<void()> finished) {
  // The load's own failure is not passed on; it reaches views through error_, and only while this
  // load is still the latest.
  load(includingWorkspaces, [this, finished = std::move(finished)](std::optional<QString>) {
    if (finished) finished();
  });
}

void DrovikService::load(bool includingWorkspaces, std::function<void(std::optional<QString>)> loaded) {
  if (!hasKey_) {
    // Without a key the callback still comes, on a later turn of the event loop and with no
    // failure, so a caller is not called back before its own call has returned.
    QTimer::singleShot(0, this, [loaded = std::move(loaded)] { loaded(std::nullopt); });
    return;
  }
  isLoading_ = true;
  // A second load started while the first waits makes this 2; the first one's reply, carrying 1,
  // then leaves accounts_, error_ and isLoading_ alone.
  const uint64_t generation = ++refreshGeneration_;
  emit changed();
  if (!includingWorkspaces) return loadAccounts(generation, std::move(loaded));
  client_.workspaces([this, generation, loaded = std::move(loaded)](ServiceOutcome<std::vector<DrovikWorkspace>> list) {
    // Applied whatever the generation; a failed list is dropped silently.
    if (const auto* w = std::get_if<std::vector<DrovikWorkspace>>(&list)) applyWorkspaces(*w);
    // Accounts come after the workspaces because loadAccounts reads the stored choice, which
    // applyWorkspaces may just have changed.
    loadAccounts(generation, loaded);
  });
}

void DrovikService::applyWorkspaces(const std::vector<DrovikWorkspace>& list) {
  workspaces_ = list;
  const std::optional<QString> stored = storedChoice();
  const Resolved resolved = resolveWorkspace(stored, list);
  // Compared with both copies: the defaults may hold an id that memory does not, and either
  // difference must end with the two equal.
  if (resolved.id != workspaceID_ || resolved.id != stored) {
    storeWorkspaceID(resolved.id);
    workspaceID_ = resolved.id;
  }
  if (resolved.vanished)
    workspaceNotice_ = localized(QStringLiteral("The Drovik workspace you chose is no longer available. Using Drovik's default."));
  else
    workspaceNotice_.reset();
  emit changed();
}

void DrovikService::loadAccounts(uint64_t generation, std::function<void(std::optional<QString>)> loaded) {
  const QString pinned = storedChoice().value_or(QString());
  auto* client = new DrovikClient(DrovikClient::Pin(pinned), this);
  client->accounts([this, client, generation, pinned, loaded = std::move(loaded)](
                       ServiceOutcome<std::vector<DrovikAccount>> outcome) {
    // Each load makes its own client, so each reply must free it; the deletion is deferred because
    // the client may still be in the middle of this callback.
    client->deleteLater();
    const bool current = generation == refreshGeneration_;
    std::optional<QString> failure;
    if (const auto* e = std::get_if<ServiceError>(&outcome)) {
      // Handed to this load's own caller even when a newer load has taken over, since connectKey
      // judges the key by it.
      failure = e->message;
      if (current) error_ = e->message;
    } else if (current && storedChoice().value_or(QString()) == pinned) {
      // A list for a workspace that is no longer chosen is dropped.
      accounts_ = std::get<std::vector<DrovikAccount>>(std::move(outcome));
      error_.reset();
    }
    // An outdated reply must not clear the flag, because the newer load is still running.
    if (current) isLoading_ = false;
    emit changed();
    loaded(failure);
  });
}

// A stored choice is kept if the list has it; otherwise a lone workspace is taken, and with
// several or none there is no choice. With "b" stored, the list {a} gives a and vanished, {a, c}
// gives no id and vanished; with nothing stored, {a} gives a and not vanished.
DrovikService::Resolved DrovikService::resolveWorkspace(const std::optional<QString>& stored,
                                                        const std::vector<DrovikWorkspace>& list) {
  const bool chosen = stored && !stored->isEmpty();
  if (chosen)
    for (const DrovikWorkspace& w : list)
      if (w.id == *stored) return {stored, false};
  return {list.size() == 1 ? std::optional<QString>(list.front().id) : std::nullopt, chosen};
}

void DrovikService::storeWorkspaceID(const std::optional<QString>& id) {
  if (id && !id->isEmpty())
    UserDefaults::standard().setString(workspaceKey(), *id);
  else
    UserDefaults::standard().remove(workspaceKey());
}

void DrovikService::connectKey(const QString& typed, std::function<void()> finished) {
  const uint64_t attempt = ++keyGeneration_;
  const auto later = [this](std::function<void()> f) {
    if (f) QTimer::singleShot(0, this, std::move(f));
  };
  // The old choice belonged to the previous key, so it goes before the new key's first load can
  // read it.
  UserDefaults::standard().remove(workspaceKey());
  workspaceID_.reset();
  workspaces_.clear();
  workspaceNotice_.reset();
  if (!Keychain::save(typed.trimmed(), keyAccount())) {
    hasKey_ = false;
    error_ = QStringLiteral("Couldn't keep the Drovik API key in your keyring.");
    emit changed();
    return later(std::move(finished));
  }
  // Read back instead of assumed, so hasKey_ tells what the keyring really returns.
  hasKey_ = !Keychain::read(keyAccount()).isEmpty();
  emit changed();
  if (!hasKey_) return later(std::move(finished));
  // Judged by this connect's own load: a newer refresh (the workspace chooser
  // starts one as soon as a key shows) must not decide whether the key is kept,
  // and a connect or disconnect since then already decided it.
  load(true, [this, attempt, finished = std::move(finished)](std::optional<QString> failure) {
    if (failure && attempt == keyGeneration_) {
      Keychain::save(QString(), keyAccount());
      hasKey_ = false;
      // A refresh started since then used the same refused key; outdating it keeps its reply from
      // replacing the error set below.
      forgetLoadsUnderWay();
      error_ = failure;
      emit changed();
    }
    if (finished) finished();
  });
}

void DrovikService::disconnectKey() {
  // Counted before the keyring is asked, so a connect still waiting for its load no longer decides
  // about the key, even if the removal fails.
  ++keyGeneration_;
  if (!Keychain::save(QString(), keyAccount())) {
    error_ = QStringLiteral("Couldn't remove the Drovik API key from your keyring.");
    emit changed();
    return;
  }
  UserDefaults::standard().remove(workspaceKey());
  hasKey_ = false;
  forgetLoadsUnderWay();
  accounts_.clear();
  workspaces_.clear();
  workspaceID_.reset();
  workspaceNotice_.reset();
  error_.reset();
  emit changed();
}

void DrovikService::forgetLoadsUnderWay() {
  ++refreshGeneration_;
  // Cleared here because the loads just outdated fail the generation test in loadAccounts and
  // would leave it set.
  isLoading_ = false;
}

void DrovikService::selectWorkspace(const std::optional<QString>& id) {
  if (id == workspaceID_) return;
  // Stored before the refresh below, which takes the workspace from the defaults and not from
  // workspaceID_.
  storeWorkspaceID(id);
  workspaceID_ = id;
  workspaceNotice_.reset();
  // Emptied at once so the previous workspace's accounts are not shown under the new choice while
  // the load runs.
  accounts_.clear();
  emit changed();
  refresh(false);
}

}  // namespace qv
