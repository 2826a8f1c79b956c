#pragma once
// A still picture for a project or scene: the remote picture when there is one
// and it loads, else a frame of the video 0.3 s after where the entry starts,
// else "No preview yet". While either is on its way a skeleton stands in.
//
// Pictures are fetched without credentials, at most 20 MiB, and decoded under
// Qt's allocation limit. The frame comes from PosterFrames (off the main
// thread, shared by every poster); its task starts when the poster first
// appears and again for a new video (not for a new start alone), and is
// cancelled with the poster.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QImage>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

namespace qv {

class RYSkeletonBlock;

class RYPoster : public QWidget {
 public:
  enum class Shows { picture, frame, skeleton, placeholder };

  RYPoster(DynamicColor background, QString placeholder, bool fit, QWidget* parent = nullptr);
  ~RYPoster() override;

  void setSource(std::optional<QUrl> image, std::optional<QString> video, double start);
  Shows shows() const;
  // The picture or frame drawn now (null otherwise).
  QImage shownImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Picture { none, loading, loaded, failed };
  void loadPicture();
  void loadFrame();
  void follow();

  DynamicColor background_;
  QString placeholder_;
  bool fit_;
  std::optional<QUrl> image_;
  std::optional<QString> video_;
  double start_ = 0;
  Picture picture_ = Picture::none;
  QImage pictureImage_;
  QImage frame_;
  bool failed_ = false;
  bool appeared_ = false;
  std::shared_ptr<void> frameTask_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  RYSkeletonBlock* skeleton_;
};

}  // namespace qv
