#pragma once
// The posting sheet in its least form: it names the video and its title and says
// that posting to social accounts is not available yet; Close dismisses it.
//
// Thread: main.

#include "engine/SocialPostRequest.h"

#include <QDialog>

namespace qv {

class PostToSocialView : public QDialog {
 public:
  explicit PostToSocialView(SocialPostRequest request, QWidget* parent = nullptr);
  const SocialPostRequest& request() const { return request_; }

 private:
  SocialPostRequest request_;
};

}  // namespace qv
