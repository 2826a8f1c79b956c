#include "app/drovik/PostToSocialView.h"

#include "platform/Localization.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace qv {

PostToSocialView::PostToSocialView(SocialPostRequest request, QWidget* parent)
    : QDialog(parent), request_(std::move(request)) {
  setObjectName(QStringLiteral("postToSocial"));
  setWindowTitle(localized(QStringLiteral("Post")));
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel(request_.title, this);
  title->setTextFormat(Qt::PlainText);
  auto* file = new QLabel(QFileInfo(request_.file).fileName(), this);
  file->setTextFormat(Qt::PlainText);
  column->addWidget(title);
  column->addWidget(file);
  column->addWidget(new QLabel(localized(QStringLiteral("Posting to social accounts isn't available yet.")), this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

}  // namespace qv
