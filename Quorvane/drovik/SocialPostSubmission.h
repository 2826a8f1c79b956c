#pragma once
// One movie's way onto the social accounts: upload the file, create the post
// (always a draft on Drovik), then schedule it unless it stays a draft, with
// where it stands published as a SocialPostPhase.
//
// What already went through is kept: after a failure, sending again reuses the
// uploaded file's address, and the created post too while its text, title and
// tags are unchanged, so a failed schedule is retried alone instead of
// uploading the movie again and leaving a second post behind.
//
// A submission runs to its end even when its sheet closes: release() hands it
// over, it then deletes itself when done, and a failure goes to the callback
// given there, since no sheet is left to show it.
//
// Thread: main only; `phaseChanged` comes on the main thread. Progress reports
// of the upload reach the main thread each as its own queued call and are
// applied only while the upload they belong to is still running.

#include "drovik/DrovikClient.h"
#include "drovik/SocialPostForm.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace qv {

// What the post says.
struct SocialPostContent {
  QString caption;  // as sent: trimmed
  QString title;
  QStringList tags;
  friend bool operator==(const SocialPostContent&, const SocialPostContent&) = default;
};

// Everything one press of the primary button sends, taken as it was then.
struct SocialPostOrder {
  SocialPostContent content;
  QStringList accountIDs;
  DrovikWhen when = DrovikWhen::draft;
  QDateTime date;
};

class SocialPostSubmission : public QObject {
  Q_OBJECT
 public:
  SocialPostSubmission(DrovikClient& client, QString file);

  const SocialPostPhase& phase() const { return phase_; }
  // The uploaded file's public address and the created post, once each is made.
  const std::optional<QString>& mediaURL() const { return mediaURL_; }
  const std::optional<QString>& postID() const { return postID_; }

  // Starts sending unless a send is under way or the post is done.
  void submit(SocialPostOrder order);
  // The sheet is going: the submission deletes itself (at once when idle, else
  // when it ends) and hands a failure that comes later to `failedAlone`.
  void release(std::function<void(const QString&)> failedAlone);

 signals:
  void phaseChanged();

 private:
  void setPhase(SocialPostPhase phase);
  void upload();
  void createPost();
  void schedule();
  void fail(const ServiceError& error);
  void finish(SocialPostPhase phase);

  DrovikClient& client_;
  QString file_;
  SocialPostPhase phase_;
  SocialPostOrder order_;
  std::optional<QString> mediaURL_;
  std::optional<QString> postID_;
  SocialPostContent postedContent_;
  uint64_t run_ = 0;
  bool released_ = false;
  std::function<void(const QString&)> failedAlone_;
};

}  // namespace qv
