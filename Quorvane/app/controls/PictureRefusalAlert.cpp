/*
 * Turns the reason a picture can't be shown into one translated sentence and puts it in front of
 * the user. refuseUnshowablePicture runs the check first, and only a refusal leads on to building
 * the text, writing it to stderr and opening a warning box with it. The text function opens no
 * window, so it can be used alone.
 */
#include "app/controls/PictureRefusalAlert.h"

#include "app/controls/WindowAlert.h"
#include "media/AnimatedImageFile.h"
#include "platform/Localization.h"

#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace qv {

QString pictureRefusalText(const QString& path, const PictureRefusal& refusal) {
  const QString name = QFileInfo(path).fileName();
  switch (refusal.fault) {
    case PictureFault::unreadable:
      return localizedFormat(QStringLiteral("“%@” can't be used: the file can't be read. Check that it is still there "
                                            "and that you may open it."),
                             {name});
    case PictureFault::fileTooLarge:
      return localizedFormat(QStringLiteral("“%1$@” can't be used: the file is larger than %2$@ MB."),
                             {name, QString::number(AnimatedImageFile::maximumFileBytes / (1024 * 1024))});
    case PictureFault::notAPicture:
      return localizedFormat(
          QStringLiteral("“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged."), {name});
    // The only case that reads refusal.size; the limit comes from largestPicture(), so the
    // sentence follows it if it changes.
    case PictureFault::tooLarge: {
      const QSize largest = largestPicture();
      return localizedFormat(QStringLiteral("“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a "
                                            "picture of at most %4$@ × %5$@ pixels."),
                             {name, QString::number(refusal.size.width()), QString::number(refusal.size.height()),
                              QString::number(largest.width()), QString::number(largest.height())});
    }
  }
  // Reached only for a value outside the four cases; the caller then gets an empty string.
  return {};
}

bool refuseUnshowablePicture(const QString& path, QWidget* anchor) {
  const std::optional<PictureRefusal> refusal = pictureRefusal(path);
  if (!refusal) return false;
  const QString text = pictureRefusalText(path, *refusal);
  std::fprintf(stderr, "quorvane: %s\n", qPrintable(text));
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvane"), text, QMessageBox::NoButton, anchor);
  box->setObjectName(QStringLiteral("pictureRefused"));
  box->addButton(localized(QStringLiteral("OK")), QMessageBox::AcceptRole);
  // The box is on the heap and deletes itself once closed, so nothing here may keep the pointer.
  box->setAttribute(Qt::WA_DeleteOnClose);
  openWindowAlert(*box, anchor);
  return true;
}

}  // namespace qv
