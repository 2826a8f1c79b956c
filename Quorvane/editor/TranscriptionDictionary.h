#pragma once
// The user's own vocabulary for speech recognition: terms the recogniser should
// expect and replacements that rewrite what it heard. Stored as compact JSON in
// the user defaults under "transcription.dictionary".
//
// Plain value; any thread. load/save go through UserDefaults, which locks.

#include "editor/CaptionBuilder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace qv {

class UserDefaults;

struct TranscriptionDictionary {
  static constexpr const char* defaultsKey = "transcription.dictionary";
  static constexpr int maxHints = 100;

  struct Replacement {
    QUuid id;
    QString heard;    // one or more words as the recogniser writes them
    QString correct;  // what goes in their place
    friend bool operator==(const Replacement&, const Replacement&) = default;
  };

  QStringList terms;
  std::vector<Replacement> replacements;
  friend bool operator==(const TranscriptionDictionary&, const TranscriptionDictionary&) = default;

  // Strict: both keys present with their types, every replacement whole with a
  // valid id; anything else is unreadable.
  static std::optional<TranscriptionDictionary> decode(const QByteArray& json);
  QByteArray encode() const;

  // The stored dictionary; the empty one when none is stored or it can't be read.
  static TranscriptionDictionary load(UserDefaults& defaults);
  // Stores it. A stored value that can't be read is first kept under
  // "transcription.dictionary.unreadable-<UTC time>" (and the defaults told so),
  // so a save never silently replaces entries the user can't see.
  void save(UserDefaults& defaults) const;

  // `hints` then the terms: trimmed, blanks dropped, case-insensitive
  // duplicates dropped (the first wins), at most 100.
  QStringList contextualStrings(const QStringList& hints) const;
  // The replacements applied to recognised words (longest rule first; see .cpp).
  std::vector<CaptionWord> apply(const std::vector<CaptionWord>& words) const;
};

// Splits a text into its leading and trailing Unicode punctuation and symbols
// and the core between them.
struct WordEdges {
  QString prefix, core, suffix;
};
WordEdges splitWordEdges(const QString& text);
// A core compared regardless of case and diacritics, without a locale.
QString foldWordCore(const QString& core);

}  // namespace qv
