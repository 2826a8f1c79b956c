/*
 * Builds a window-modal question and returns at once, so the answer arrives later through the
 * button handler. The detail text gets one line per busy output, and is empty when none is busy.
 */
#include "app/shell/QuitQuestion.h"

#include "app/shell/CloseThroughAlerts.h"
#include "platform/Localization.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <utility>

namespace qv {

QString quitQuestionTitle() { return localized(QStringLiteral("Quit Quorvane?")); }

QString quitQuestionDetail(const BusyOutputs& busy) {
  QStringList lines;
  if (busy.recording) lines << localized(QStringLiteral("The take being recorded is stopped and saved first."));
  if (busy.streaming) lines << localized(QStringLiteral("The stream ends."));
  if (busy.virtualCamera) lines << localized(QStringLiteral("The virtual camera turns off."));
  return lines.join(QLatin1Char('\n'));
}

QMessageBox* askToQuit(QWidget* parent, const BusyOutputs& busy, std::function<void()> quit) {
  auto* box = new QMessageBox(QMessageBox::Question, quitQuestionTitle(), quitQuestionTitle(), QMessageBox::NoButton,
                              parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  // Marks the box for CloseThroughAlerts through a dynamic property; the property's name is shared
  // with that class.
  box->setProperty(CloseThroughAlerts::keepOpenProperty, true);
  box->setInformativeText(quitQuestionDetail(busy));
  QPushButton* quitButton = box->addButton(localized(QStringLiteral("Quit")), QMessageBox::AcceptRole);
  box->addButton(localized(QStringLiteral("Cancel")), QMessageBox::RejectRole);
  box->setDefaultButton(quitButton);
  // The callback moves into the connection and lives as long as the box. Cancel skips it; both
  // answers then reach close(), which deletes the box.
  QObject::connect(box, &QMessageBox::buttonClicked, box, [box, quitButton, quit = std::move(quit)](QAbstractButton* b) {
    if (b == quitButton) quit();
    box->close();
  });
  box->open();
  return box;
}

}  // namespace qv
