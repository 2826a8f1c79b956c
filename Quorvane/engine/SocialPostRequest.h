#pragma once
// A video the publishing sheet is asked to post. Each request has its own id,
// so asking twice for the same file opens the sheet afresh. Plain value; any thread.

#include <QString>
#include <QUuid>

namespace qv {

struct SocialPostRequest {
  QUuid id;
  QString file;  // absolute path of the video
  QString title;

  friend bool operator==(const SocialPostRequest&, const SocialPostRequest&) = default;
};

}  // namespace qv
