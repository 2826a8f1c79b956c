/*
 * Edits the vocabulary and the replacements of the transcription dictionary and saves to the user
 * defaults as soon as an edit changes something. Terms are edited in items_, where each has an id,
 * and termsEdited() copies them into dictionary_; replacements carry their own ids and are edited
 * in dictionary_ directly. Each edit copies the dictionary beforehand, and store() compares the
 * two. Rows are rebuilt only when one is added or removed: typing changes just the data, so the
 * field keeps its focus and cursor.
 */
#include "app/settings/TranscriptionSettings.h"

#include "app/controls/LiteralText.h"
#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/settings/SettingsGroup.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// Moves both ends inwards past spaces and tabs: a tab, a space, "Ada" and a space give start 2 and
// end 5, so "Ada" remains. Text of blanks alone comes out empty. Blanks between words and other
// kinds of white space stay.
QString trimmedBlanks(const QString& text) {
  qsizetype start = 0, end = text.size();
  const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  while (start < end && blank(text[start])) ++start;
  while (end > start && blank(text[end - 1])) --end;
  return text.mid(start, end - start);
}

// The button has an icon and no text, so the help also serves as the name that screen readers
// announce.
QPushButton* removeButton(const QString& help, QWidget* parent) {
  auto* button = new QPushButton(parent);
  keepSymbolIcon(*button, QStringLiteral("minus.circle"), Palette::textSecondary);
  button->setFlat(true);
  button->setToolTip(localized(help));
  button->setAccessibleName(localized(help));
  return button;
}

QLineEdit* field(const QString& text, const QString& placeholder, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setPlaceholderText(localized(placeholder));
  return edit;
}

// Finds the index-th child of type T in a row, counted in the order the children were created. In
// a replacement row the heard field is 0 and the correct field 1, so creating them in another
// order would swap the accessors at the end. A row outside the column gives null, as does an index
// past the last match.
template <typename T>
T* rowPart(QVBoxLayout* column, int row, int index) {
  if (row < 0 || row >= column->count()) return nullptr;
  QLayoutItem* item = column->itemAt(row);
  QWidget* line = item ? item->widget() : nullptr;
  if (!line) return nullptr;
  const QList<T*> found = line->findChildren<T*>(Qt::FindDirectChildrenOnly);
  return index < found.size() ? found[index] : nullptr;
}

}  // namespace

TranscriptionSettings::TranscriptionSettings(QWidget* parent)
    : QWidget(parent), dictionary_(TranscriptionDictionary::load(UserDefaults::standard())) {
  // The ids are made anew for each page and only the texts go back into the dictionary. They tell
  // rows apart even when two terms read the same.
  for (const QString& term : dictionary_.terms) items_.push_back({QUuid::createUuid(), term});
  QVBoxLayout* page = makePageColumn(this);

  auto* vocabulary = new SettingsGroup(
      QStringLiteral(QV_TEXT("Vocabulary")),
      QStringLiteral(QV_TEXT("Names and terms the recognizer should expect, like brands or people. Applies to new "
                     "transcriptions: generate captions again to update existing ones.")),
      this);
  termRows_ = new QWidget(vocabulary);
  termColumn_ = new QVBoxLayout(termRows_);
  termColumn_->setContentsMargins(0, 0, 0, 0);
  vocabulary->addRow(termRows_);
  auto* addRow = new QWidget(vocabulary);
  auto* addLine = new QHBoxLayout(addRow);
  addLine->setContentsMargins(0, 0, 0, 0);
  newTerm_ = field({}, QStringLiteral(QV_TEXT("Add a term, e.g. Orbisk")), addRow);
  add_ = new QPushButton(literalText(localized(QStringLiteral("Add"))), addRow);
  addLine->addWidget(newTerm_, 1);
  addLine->addWidget(add_);
  vocabulary->addRow(addRow);
  connect(newTerm_, &QLineEdit::returnPressed, this, &TranscriptionSettings::addTerm);
  connect(newTerm_, &QLineEdit::textChanged, this,
          [this](const QString& text) { add_->setEnabled(!trimmedBlanks(text).isEmpty()); });
  connect(add_, &QPushButton::clicked, this, &TranscriptionSettings::addTerm);
  // The empty field has sent no textChanged yet, so the starting state is set by hand.
  add_->setEnabled(false);
  page->addWidget(vocabulary);

  auto* replacements = new SettingsGroup(
      QStringLiteral(QV_TEXT("Replacements")),
      QStringLiteral(QV_TEXT("Whenever the recognizer hears the first text, captions use the second instead. Whole words "
                     "only, ignoring capitals; several words are allowed. Applies to new transcriptions.")),
      this);
  replacementRows_ = new QWidget(replacements);
  replacementColumn_ = new QVBoxLayout(replacementRows_);
  replacementColumn_->setContentsMargins(0, 0, 0, 0);
  replacements->addRow(replacementRows_);
  addReplacement_ = new QPushButton(literalText(localized(QStringLiteral("Add replacement"))), replacements);
  connect(addReplacement_, &QPushButton::clicked, this, [this] {
    // Adds a pair with both texts empty, which appears as a blank row to fill in.
    const TranscriptionDictionary before = dictionary_;
    dictionary_.replacements.push_back({QUuid::createUuid(), {}, {}});
    rebuildReplacements();
    store(before);
  });
  replacements->addRow(addReplacement_);
  page->addWidget(replacements);
  page->addStretch(1);
  rebuildTerms();
  rebuildReplacements();
}

void TranscriptionSettings::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  newTerm_->setFocus();
}

// Return in the field arrives here whether or not Add is enabled, hence the check for blank text.
// A term already in the list is added again.
void TranscriptionSettings::addTerm() {
  const QString term = trimmedBlanks(newTerm_->text());
  if (term.isEmpty()) return;
  items_.push_back({QUuid::createUuid(), term});
  newTerm_->clear();
  // Rebuilding at once is fine here, unlike on removal: the field and the button that lead here
  // are outside termRows_ and are not deleted.
  rebuildTerms();
  termsEdited();
}

void TranscriptionSettings::rebuildTerms() {
  // takeAt() hands over the layout item and leaves its widget alone, so both have to be deleted.
  // It returns null once the column is empty, which ends the loop.
  while (QLayoutItem* item = termColumn_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const TermItem& item : items_) {
    auto* line = new QWidget(termRows_);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    QLineEdit* text = field(item.text, QStringLiteral(QV_TEXT("Term")), line);
    QPushButton* remove = removeButton(QStringLiteral(QV_TEXT("Remove this term")), line);
    row->addWidget(text, 1);
    row->addWidget(remove);
    // The handlers hold the id by value. A reference into items_ would dangle once the vector
    // grows or loses an entry, and a row number would be wrong after a removal above it.
    const QUuid id = item.id;
    connect(text, &QLineEdit::textEdited, this, [this, id](const QString& typed) {
      for (TermItem& i : items_)
        if (i.id == id) i.text = typed;
      termsEdited();
    });
    connect(remove, &QPushButton::clicked, this, [this, id] {
      std::erase_if(items_, [&](const TermItem& i) { return i.id == id; });
      // Later: the button that was clicked is among the rows rebuilt.
      QMetaObject::invokeMethod(this, [this] { rebuildTerms(); }, Qt::QueuedConnection);
      // Doesn't wait for the rebuild: the entry has already left items_, so the save is right
      // while the old row is still on screen.
      termsEdited();
    });
    termColumn_->addWidget(line);
  }
  // With no terms the container is hidden, so that it takes no space above the field for a new
  // one.
  termRows_->setVisible(!items_.empty());
}

// Works like rebuildTerms(), but reads dictionary_ itself, since the replacements have no second
// list beside it.
void TranscriptionSettings::rebuildReplacements() {
  while (QLayoutItem* item = replacementColumn_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const TranscriptionDictionary::Replacement& r : dictionary_.replacements) {
    auto* line = new QWidget(replacementRows_);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    QLineEdit* heard = field(r.heard, QStringLiteral(QV_TEXT("Heard")), line);
    auto* arrow = new QLabel(line);
    arrow->setPixmap(symbolPixmap(QStringLiteral("arrow.right"), 12, Palette::textTertiary.resolve(*this),
                                  devicePixelRatioF()));
    QLineEdit* correct = field(r.correct, QStringLiteral(QV_TEXT("Correct")), line);
    QPushButton* remove = removeButton(QStringLiteral(QV_TEXT("Remove this replacement")), line);
    row->addWidget(heard, 1);
    row->addWidget(arrow);
    row->addWidget(correct, 1);
    row->addWidget(remove);
    const QUuid id = r.id;
    // Makes the handler for either field; the pointer to member says which text it writes. Typing
    // in the second field runs entry.*part = typed with part pointing to correct, and heard is
    // left alone.
    const auto edit = [this, id](QString TranscriptionDictionary::Replacement::* part) {
      return [this, id, part](const QString& typed) {
        const TranscriptionDictionary before = dictionary_;
        for (auto& entry : dictionary_.replacements)
          if (entry.id == id) entry.*part = typed;
        store(before);
      };
    };
    connect(heard, &QLineEdit::textEdited, this, edit(&TranscriptionDictionary::Replacement::heard));
    connect(correct, &QLineEdit::textEdited, this, edit(&TranscriptionDictionary::Replacement::correct));
    connect(remove, &QPushButton::clicked, this, [this, id] {
      const TranscriptionDictionary before = dictionary_;
      std::erase_if(dictionary_.replacements, [&](const auto& entry) { return entry.id == id; });
      // Queued for the same reason as with the terms: the clicked button must outlive its own
      // signal.
      QMetaObject::invokeMethod(this, [this] { rebuildReplacements(); }, Qt::QueuedConnection);
      store(before);
    });
    replacementColumn_->addWidget(line);
  }
  replacementRows_->setVisible(!dictionary_.replacements.empty());
}

// Rebuilds the whole list from items_, keeping the order on screen. Texts are taken as typed, so a
// row that has been emptied remains as an empty term until it is removed.
void TranscriptionSettings::termsEdited() {
  const TranscriptionDictionary before = dictionary_;
  dictionary_.terms.clear();
  for (const TermItem& item : items_) dictionary_.terms << item.text;
  store(before);
}

// The copy must be taken before the edit, or the two would be equal and nothing would be saved. An
// edit that ends in the same dictionary causes no write.
void TranscriptionSettings::store(const TranscriptionDictionary& before) {
  if (dictionary_ != before) dictionary_.save(UserDefaults::standard());
}

// Rows count from 0 in these accessors, and the pointers hold only until the next rebuild. After a
// removal the old rows remain until the event loop has run the queued rebuild.
QLineEdit* TranscriptionSettings::termField(int row) const { return rowPart<QLineEdit>(termColumn_, row, 0); }
QPushButton* TranscriptionSettings::removeTermButton(int row) const { return rowPart<QPushButton>(termColumn_, row, 0); }
QLineEdit* TranscriptionSettings::heardField(int row) const { return rowPart<QLineEdit>(replacementColumn_, row, 0); }
QLineEdit* TranscriptionSettings::correctField(int row) const { return rowPart<QLineEdit>(replacementColumn_, row, 1); }
QPushButton* TranscriptionSettings::removeReplacementButton(int row) const {
  return rowPart<QPushButton>(replacementColumn_, row, 0);
}

}  // namespace qv
