#pragma once
// The client of the publishing service's video projects: the project list, one
// project's detail, and the changes (start or resume, footage for a scene, a
// new project source). Every change names the revision it was made against
// and carries a new idempotency key per attempt; after a revision conflict it
// reads the current revision and sends the change once more. Service error
// codes become sentences.
//
// Each client is pinned to the workspace it was made for, so a request keeps
// acting there even when the user chooses another workspace meanwhile. Ids go
// into paths as single escaped segments; an id that can't be one is refused.
//
// Thread: main (its publishing client is a Qt Network object); every `done`
// runs on the main thread on a later turn of the event loop. Destroying the
// client drops the callbacks of requests still running.

#include "drovik/DrovikClient.h"
#include "reelyard/RYProjectDetail.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

class DrovikFactoryClient : public QObject {
 public:
  // One request: method, path under the API, optional JSON body; `done` gets
  // the body of a successful answer or the (untranslated) failure.
  using Transport = std::function<void(const QByteArray& method, const QString& path, const std::optional<Json>& body,
                                       Completion<QByteArray> done)>;

  // A new publishing client pinned to `workspaceID` (none: no workspace header
  // and the stored choice is never read).
  explicit DrovikFactoryClient(const std::optional<QString>& workspaceID, QObject* parent = nullptr);
  // Pinned to the choice stored under "drovik.workspace.id" now.
  static std::unique_ptr<DrovikFactoryClient> forChosenWorkspace(QObject* parent = nullptr);

  DrovikClient& base() { return *base_; }

  // What the current revision read gives: the revision, and the project's
  // sources as received (none when the answer doesn't say them readably).
  struct Revision {
    int64_t revision = 0;
    std::optional<std::vector<Json>> sources;
  };

  // One request through the transport; its failure translated.
  void send(const QByteArray& method, const QString& path, const std::optional<Json>& body,
            Completion<QByteArray> done);
  void list(Completion<std::vector<RYProject>> done);
  void project(const QString& id, Completion<RYProjectDetail> done);
  void updateScene(const RYProject& project, const QString& sceneID, const QString& url,
                   std::optional<double> durationSeconds, Completion<Done> done);
  // Sends the sources read afresh plus the new one; an answer whose sources
  // can't be read sends nothing (sending only the new one would drop the rest).
  // A length not known is left out of the body (the service then knows it is unknown).
  void addSource(const RYProject& project, const QString& url, const QString& name,
                 std::optional<double> durationSeconds, Completion<Done> done);
  // "resume" for "awaiting_input" and "paused", else "start".
  void start(const RYProject& project, Completion<Done> done);
  void currentRevision(const QString& id, int64_t fallback, Completion<Revision> done);

  // The list answer: a bare array, or an object with "projects", "data" or
  // "items"; unreadable projects dropped.
  static ServiceOutcome<std::vector<RYProject>> projects(const QByteArray& body);
  // A revision read's answer as `currentRevision` gives it.
  static Revision revisionFrom(const QByteArray& body, int64_t fallback);
  // "/reelyard/projects/<id>" (then "/<action>" when given); none for an id
  // that can't be one path segment.
  static std::optional<QString> projectPath(const QString& id, const QString& action = QString());
  static ServiceError translated(ServiceError error);
  static bool isConflict(const ServiceError& error);
  static bool isUnauthorized(const ServiceError& error);
  // The sentences this client makes itself.
  static QString unreadableProject();
  static QString unexpectedList();
  static QString unusableID();

 private:
  // The change body for one attempt at `revision` (with the sources read, for
  // a source change); none when it can't be built.
  using BodyFor = std::function<std::optional<Json>(const Revision& revision)>;
  // First attempt with `first`; after a conflict one more with the revision read.
  void change(const QByteArray& method, const QString& projectID, const QString& path, const Revision& first,
              BodyFor body, Completion<Done> done);

  std::unique_ptr<DrovikClient> base_;
  Transport transport_;
};

}  // namespace qv
