/*
 * Carries one video through upload, post creation and scheduling, each step started from the reply
 * to the one before. The results of finished steps stay in mediaURL_ and postID_, and a new submit
 * skips what they already cover. Every send gets a number in run_, and replies with another number
 * are ignored. Success and failure both end in finish, which also deletes a released object.
 */
#include "drovik/SocialPostSubmission.h"

#include <QPointer>

#include <utility>

namespace qv {

SocialPostSubmission::SocialPostSubmission(DrovikClient& client, QString file)
    : client_(client), file_(std::move(file)) {}

void SocialPostSubmission::setPhase(SocialPostPhase phase) {
  // Repeated progress with the same value sends no signal.
  if (phase == phase_) return;
  phase_ = std::move(phase);
  emit phaseChanged();
}

void SocialPostSubmission::submit(SocialPostOrder order) {
  if (phase_.isLocked()) return;
  order_ = std::move(order);
  ++run_;
  // Locks the form before any request goes out, so a second submit returns early; with a file
  // already uploaded, createPost moves on to posting right away.
  setPhase(SocialPostPhase::uploading(0));
  if (mediaURL_)
    createPost();
  else
    upload();
}

void SocialPostSubmission::upload() {
  // The client may call back after this object is gone; the pointer is null by then, where `this`
  // would dangle.
  QPointer<SocialPostSubmission> self(this);
  const uint64_t run = run_;
  client_.uploadMedia(
      file_,
      [self, run](double fraction) {
        // Its own turn of the main thread; dropped once this upload has ended.
        QMetaObject::invokeMethod(self.data(), [self, run, fraction] {
          if (self && self->run_ == run && self->phase_.kind == SocialPostPhase::Kind::uploading)
            self->setPhase(SocialPostPhase::uploading(fraction));
        }, Qt::QueuedConnection);
      },
      [self, run](ServiceOutcome<QString> outcome) {
        if (!self || self->run_ != run) return;
        if (auto* e = std::get_if<ServiceError>(&outcome)) return self->fail(*e);
        // Kept before the next step, so a failure there does not cost a second upload.
        self->mediaURL_ = std::get<QString>(outcome);
        self->createPost();
      });
}

void SocialPostSubmission::createPost() {
  setPhase(SocialPostPhase::posting());
  // The post already made says the same: only its scheduling is left to do.
  if (postID_ && postedContent_ == order_.content) return schedule();
  QPointer<SocialPostSubmission> self(this);
  const uint64_t run = run_;
  // Copied so that postedContent_ records exactly what this request carried; changing only
  // accounts or date later still matches it and reuses the post.
  const SocialPostContent content = order_.content;
  client_.createPost(content.caption, content.title, content.tags, mediaURL_, QStringLiteral("video"),
                     [self, run, content](ServiceOutcome<QString> outcome) {
                       if (!self || self->run_ != run) return;
                       if (auto* e = std::get_if<ServiceError>(&outcome)) return self->fail(*e);
                       self->postID_ = std::get<QString>(outcome);
                       self->postedContent_ = content;
                       self->schedule();
                     });
}

void SocialPostSubmission::schedule() {
  const size_t count = size_t(order_.accountIDs.size());
  const SocialPostPhase done =
      SocialPostPhase::done(postResultText(order_.when, order_.date, count));
  // The post is created as a draft, so this mode ends without another request.
  if (order_.when == DrovikWhen::draft) return finish(done);
  QPointer<SocialPostSubmission> self(this);
  const uint64_t run = run_;
  client_.schedule(*postID_, order_.when, order_.accountIDs, order_.date,
                   [self, run, done](ServiceOutcome<Done> outcome) {
                     if (!self || self->run_ != run) return;
                     if (auto* e = std::get_if<ServiceError>(&outcome)) return self->fail(*e);
                     self->finish(done);
                   });
}

void SocialPostSubmission::fail(const ServiceError& error) {
  // Before release the failed phase alone tells of the error; afterwards the callback is told as
  // well.
  if (released_ && failedAlone_) failedAlone_(error.message);
  finish(SocialPostPhase::failed(error.message));
}

void SocialPostSubmission::finish(SocialPostPhase phase) {
  setPhase(std::move(phase));
  // Deferred because finish can run inside a client callback, with this object's methods still on
  // the stack.
  if (released_) deleteLater();
}

void SocialPostSubmission::release(std::function<void(const QString&)> failedAlone) {
  released_ = true;
  failedAlone_ = std::move(failedAlone);
  // A busy submission is left for finish to delete; an idle, done or failed one has no reply to
  // wait for.
  if (!phase_.isBusy()) deleteLater();
}

}  // namespace qv
