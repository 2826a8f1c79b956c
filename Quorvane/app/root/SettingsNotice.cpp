/*
 * Shows an amber bar with one sentence about settings that could not be opened, and a button that
 * hides the bar. The constructor has sentenceFor() turn the problem into its sentence once, and
 * nothing here changes it afterwards.
 */
#include "app/root/SettingsNotice.h"

#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace qv {

namespace {

// Dark ink reads on the amber of either appearance.
constexpr DynamicColor ink = Palette::dynamic(0x1A1205, 1, 0x1A1205, 1);
const ControlFont textFont{12.5, QFont::Normal};
constexpr int paddingX = 14;
constexpr int paddingY = 8;

}  // namespace

SettingsNotice::SettingsNotice(const UserDefaults::OpenProblem& problem, QWidget* parent)
    : QWidget(parent), text_(new ToneLabel(ink, textFont, this)), close_(new QPushButton(localized(QStringLiteral("OK")), this)) {
  setObjectName(QStringLiteral("settingsNotice"));
  text_->setText(sentenceFor(problem));
  // The path can be copied from the bar; a long one must not widen the window.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setMinimumWidth(1);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(paddingX, paddingY, paddingX, paddingY);
  row->addWidget(text_, 1, Qt::AlignVCenter);
  row->addWidget(close_, 0, Qt::AlignVCenter);
  // The bar is hidden and not deleted, so pointers to it stay valid and text() can still be read.
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
}

// The order of the tests matters. A path that is not a file is answered first, whatever keptAside
// holds. Otherwise a non-empty keptAside tells where the old settings went, and an empty one leads
// to the last sentence, which names the original path and warns that changes won't be kept. Each
// sentence has a single %@, filled by a single path.
QString SettingsNotice::sentenceFor(const UserDefaults::OpenProblem& problem) {
  if (problem.kind == UserDefaults::OpenProblem::Kind::notAFile)
    return localizedFormat(QStringLiteral("Quorvane started with its default settings: %@ is not a settings file. "
                                          "It was left as it is, and changes made now won't be kept."),
                           {problem.path});
  if (!problem.keptAside.isEmpty())
    return localizedFormat(QStringLiteral("Your settings couldn't be read, so Quorvane started with its default "
                                          "settings. The old settings file is kept at %@."),
                           {problem.keptAside});
  return localizedFormat(QStringLiteral("Your settings couldn't be read, so Quorvane started with its default "
                                        "settings. %@ was left as it is, and changes made now won't be kept."),
                         {problem.path});
}

QString SettingsNotice::text() const { return text_->text(); }

void SettingsNotice::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Covers the whole bar; the label and the button are child widgets and are drawn on top of it.
  painter.fillRect(rect(), Palette::amber.resolve(*this));
}

}  // namespace qv
