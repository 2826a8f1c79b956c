#pragma once
// Settings → Transcription: the vocabulary the speech recogniser should expect
// and the replacements of what it hears, edited in place. The page reads the
// stored dictionary once, when it is made, and stores the whole record again
// after every change, each keystroke in a row included; typing in the add field
// stores nothing until the term is added.
//
// Thread: main.

#include "editor/TranscriptionDictionary.h"

#include <QUuid>
#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace qv {

class TranscriptionSettings : public QWidget {
 public:
  // One vocabulary row: its identity stays while its text is edited.
  struct TermItem {
    QUuid id;
    QString text;
  };

  explicit TranscriptionSettings(QWidget* parent = nullptr);

  const TranscriptionDictionary& dictionary() const { return dictionary_; }
  const std::vector<TermItem>& items() const { return items_; }
  QLineEdit* newTermField() const { return newTerm_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* addReplacementButton() const { return addReplacement_; }
  // The fields of each row, in order.
  QLineEdit* termField(int row) const;
  QLineEdit* heardField(int row) const;
  QLineEdit* correctField(int row) const;
  QPushButton* removeTermButton(int row) const;
  QPushButton* removeReplacementButton(int row) const;

  // What Return in the add field and "Add" do.
  void addTerm();

 protected:
  // The add field takes the keyboard, so a term can be typed at once.
  void showEvent(QShowEvent* event) override;

 private:
  void rebuildTerms();
  void rebuildReplacements();
  // `dictionary_.terms` from the rows, then the store when anything differs.
  void termsEdited();
  void store(const TranscriptionDictionary& before);

  TranscriptionDictionary dictionary_;
  std::vector<TermItem> items_;
  QWidget* termRows_;
  QVBoxLayout* termColumn_;
  QWidget* replacementRows_;
  QVBoxLayout* replacementColumn_;
  QLineEdit* newTerm_;
  QPushButton* add_;
  QPushButton* addReplacement_;
};

}  // namespace qv
