#pragma once
// A collapsible section of an inspector form: a 36-point header (chevron, title,
// optional trailing view) over the content, with a rule along its bottom. Whether it
// is open lives in the user defaults under the untranslated title, so every section
// with that title (in any panel or window) shows the same state once one was
// toggled, and each falls back to its own `startsOpen` until then.
//
// Thread: main; follows writes of its key from anywhere in the program.

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace qv {

class SectionHeaderButton : public QAbstractButton {
 public:
  explicit SectionHeaderButton(QWidget* parent = nullptr) : QAbstractButton(parent) {}
  // The title's key: drawn translated, and the button's text as it stands.
  void setTitleKey(const QString& key) {
    key_ = key;
    setText(key);
  }
  void setOpen(bool open);
  bool isOpen() const { return open_; }
  // The title as drawn: the translation of the key, unless the section gives its own.
  QString shownTitle() const;
  void setShownTitle(std::function<QString()> shown);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool open_ = false;
  QString key_;
  std::function<QString()> shown_;
};

class InspectorSection : public QWidget {
 public:
  static constexpr int sideInset = 14;
  static constexpr int headerHeight = 36;

  InspectorSection(QString title, bool startsOpen, QWidget* content, QWidget* trailing = nullptr,
                   QWidget* parent = nullptr);

  const QString& title() const { return title_; }
  bool isOpen() const;
  SectionHeaderButton* header() const { return header_; }
  // A title drawn differently from its key (a filled-in format); the stored open
  // state stays under the key. Asked again on every paint, so a change of
  // language shows at once.
  void setShownTitle(std::function<QString()> shown) { header_->setShownTitle(std::move(shown)); }
  QWidget* content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void showState();

  QString title_;
  bool startsOpen_;
  SectionHeaderButton* header_;
  QWidget* body_;
  QWidget* content_;
};

}  // namespace qv
