#pragma once
// A push button of the small control size: translated title and hover help, in a
// smaller font than the window's. The stage's status views use it for their actions.
//
// Thread: main.

#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

namespace qv {

QPushButton* makeSmallButton(const QString& title, const QString& help, QWidget* parent, const QIcon& icon = {});

}  // namespace qv
