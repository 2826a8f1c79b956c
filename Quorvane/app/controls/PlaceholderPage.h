#pragma once
// A page that says, in secondary text centred on it, what will be shown there:
// the tabs whose views come later show one.
//
// Thread: main.

#include <QWidget>

namespace qv {

class PlaceholderPage : public QWidget {
 public:
  PlaceholderPage(const QString& titleKey, const QString& messageKey, QWidget* parent = nullptr);
  QString message() const { return message_; }

 private:
  QString message_;
};

}  // namespace qv
