#pragma once
// The application's one live view of the Drovik connection: whether an API key
// is stored, the workspaces the key can act for and the chosen one, the social
// accounts of that workspace, whether a load runs and the last account-load
// failure. Views observe `changed` and call the operations.
//
// The key is kept trimmed in the keyring ("drovikAPIKey"); the choice under
// "drovik.workspace.id". A key the keyring refused, or one the service turned
// away on connecting, is never kept or shown as connected.
//
// Thread: main only; `changed` and every `finished` come on the main thread.

#include "drovik/DrovikClient.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qv {

class DrovikService : public QObject {
  Q_OBJECT
 public:
  // The one instance of the run, made on first use.
  static DrovikService& shared();
  // Reads the keyring and the defaults; sends nothing.
  explicit DrovikService(QObject* parent = nullptr);

  const std::vector<DrovikAccount>& accounts() const { return accounts_; }
  bool isLoading() const { return isLoading_; }
  const std::optional<QString>& error() const { return error_; }
  const std::vector<DrovikWorkspace>& workspaces() const { return workspaces_; }
  const std::optional<QString>& workspaceID() const { return workspaceID_; }
  const std::optional<QString>& workspaceNotice() const { return workspaceNotice_; }
  bool hasKey() const { return hasKey_; }
  // Counts connects and disconnects: a change means the key may be another account's.
  uint64_t keyGeneration() const { return keyGeneration_; }
  DrovikClient& client() { return client_; }

  // Reloads the accounts (and first the workspaces when asked); only the latest
  // refresh publishes. Nothing happens without a key.
  void refresh(bool includingWorkspaces, std::function<void()> finished = {});
  // Keeps the key (trimmed) when its own first load succeeds; else forgets it.
  void connectKey(const QString& typed, std::function<void()> finished = {});
  // Forgets the key and the workspace choice; the discovered address stays.
  void disconnectKey();
  // Chooses a workspace (none: the service's default) and reloads its accounts.
  void selectWorkspace(const std::optional<QString>& id);

  // The choice for the fresh list, and whether the stored one vanished.
  struct Resolved {
    std::optional<QString> id;
    bool vanished = false;
  };
  static Resolved resolveWorkspace(const std::optional<QString>& stored, const std::vector<DrovikWorkspace>& list);

 signals:
  void changed();

 private:
  // The refresh itself; `loaded` gets its own account load's failure (none: it succeeded).
  void load(bool includingWorkspaces, std::function<void(std::optional<QString> failure)> loaded);
  void applyWorkspaces(const std::vector<DrovikWorkspace>& list);
  void loadAccounts(uint64_t generation, std::function<void(std::optional<QString>)> loaded);
  void storeWorkspaceID(const std::optional<QString>& id);
  // Once the key is gone, a load sent with it publishes nothing (no late error
  // under the key row, no accounts of a key no longer kept).
  void forgetLoadsUnderWay();

  DrovikClient client_;
  std::vector<DrovikAccount> accounts_;
  bool isLoading_ = false;
  std::optional<QString> error_;
  std::vector<DrovikWorkspace> workspaces_;
  std::optional<QString> workspaceID_;
  std::optional<QString> workspaceNotice_;
  bool hasKey_ = false;
  uint64_t refreshGeneration_ = 0;
  uint64_t keyGeneration_ = 0;  // counts connects and disconnects
};

}  // namespace qv
