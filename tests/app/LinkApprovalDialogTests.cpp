// The question a link asks before it records, goes live or turns on the
// camera: each button gives its answer, and dismissing it refuses.

#include "app/LinkApprovalDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Answers a LinkApprovalDialog by button, key and closing and checks the answer it keeps, then
// does the same through askLinkApproval, which returns only once the dialog is done. One table of
// button texts and answers drives both ways, and the helpers find a button by its text and the
// visible dialog among the top-level windows.
QAbstractButton* buttonNamed(const QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons())
    if (button->text() == text) return button;
  return nullptr;
}

// The dialog on screen, once askLinkApproval shows it.
LinkApprovalDialog* shownDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<LinkApprovalDialog*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

const struct {
  const char* button;
  LinkApproval answer;
} buttons[] = {
    {"Allow Once", LinkApproval::allowOnce},
    {"Always Allow", LinkApproval::alwaysAllow},
    {"Don't Allow", LinkApproval::dontAllow},
};

TEST(LinkApprovalDialog, AsksInItsOwnWordsAndEachButtonGivesItsAnswer) {
  for (const auto& row : buttons) {
    LinkApprovalDialog dialog;
    EXPECT_EQ(dialog.text(), QStringLiteral("Allow links to start recording, go live or turn on the camera?"));
    EXPECT_EQ(dialog.buttons().size(), 3);
    dialog.show();
    QAbstractButton* button = buttonNamed(dialog, QString::fromUtf8(row.button));
    ASSERT_TRUE(button) << row.button;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible()) << row.button;
    EXPECT_EQ(dialog.answer(), row.answer) << row.button;
  }
}

TEST(LinkApprovalDialog, ReturnEscapeAndClosingRefuse) {
  // Return refuses as well, so a key pressed by accident cannot grant anything.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    LinkApprovalDialog dialog;
    dialog.show();
    QTest::keyClick(&dialog, key);
    EXPECT_FALSE(dialog.isVisible()) << key;
    EXPECT_EQ(dialog.answer(), LinkApproval::dontAllow) << key;
  }
  LinkApprovalDialog closed;
  closed.show();
  closed.close();
  EXPECT_EQ(closed.answer(), LinkApproval::dontAllow);
}

TEST(LinkApprovalDialog, AskingWaitsForTheUsersClick) {
  for (const auto& row : buttons) {
    // Dismissing the dialog also gives dontAllow, so the answer alone would not prove that the
    // third button was clicked.
    bool clicked = false;
    // Queued before the blocking call, the timer fires inside the dialog's own event loop, when
    // the dialog is already visible. Clicking any earlier would find no dialog.
    QTimer::singleShot(0, [&] {
      LinkApprovalDialog* dialog = shownDialog();
      ASSERT_TRUE(dialog);
      QAbstractButton* button = buttonNamed(*dialog, QString::fromUtf8(row.button));
      if (!button) return dialog->done(0);  // fails below, without hanging
      clicked = true;
      button->click();
    });
    const LinkApproval answer = askLinkApproval(nullptr);
    EXPECT_TRUE(clicked) << row.button;
    EXPECT_EQ(answer, row.answer) << row.button;
  }
}

}  // namespace
}  // namespace qv
