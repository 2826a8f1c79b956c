#pragma once
// The one way user-visible text is looked up. Keys are the English texts; a key
// without a translation is shown as written.

#include <QString>
#include <QStringList>

// Marks a text that reaches localized() from somewhere else (a table, a member, a
// parameter): it expands to the literal unchanged, and scripts/translations.py
// collects it as a key. QV_COUNTED marks one meant for localizedCount().
#define QV_TEXT(text) text
#define QV_COUNTED(text) text
// A text whose English is used in more than one sense ("Recording": the settings
// page, or a take in progress): its key carries the sense before a "\x04", and the
// catalogues hold one entry per sense (Qt's disambiguating comment). The lookups
// below take such keys and show the English after the "\x04" when untranslated.
#define QV_TEXT_AS(sense, text) sense "\x04" text

namespace qv {

// The translation of `key` in the loaded tables, or its English text (`key`
// itself, without a QV_TEXT_AS sense); "" stays "".
// A translation whose placeholders differ from the key's is not used.
QString localized(const QString& key);

// A stored name as shown: a built-in one is stored as its English text (marked
// QV_TEXT where it is made) and shown translated; a name the user or the system
// gave is shown as it stands unless it happens to be such a text.
QString localizedName(const QString& name);

// localized(key) with its placeholders filled: "%1$@", "%2$@", … by position and
// each plain "%@" by the next argument. Never printf: an argument that itself
// holds "%@" or "%1$@" is inserted as it stands.
QString localizedFormat(const QString& key, const QStringList& args);

// The translation of `key` (the English text for many) for `count` things, in the
// plural form the language uses for that number; "%lld" (and Qt's "%n") in it
// become the number. Untranslated, `englishOne` (when given) is shown for one.
QString localizedCount(const QString& key, long long count, const QString& englishOne = {});

// Fills the placeholders of an already-localised format (see localizedFormat).
QString fillFormat(const QString& format, const QStringList& args);

// The placeholders of a text, sorted: "%1$@", "%@", "%lld", Qt's "%1" and "%n",
// printf's "%d", "%02d", and "%%". A translation must have exactly the English
// text's; one that doesn't is not shown (scripts/translations.py holds the same rule).
QStringList placeholders(const QString& text);
bool samePlaceholders(const QString& english, const QString& translation);
// The text without its count ("%lld", "%n"): a plural form may leave the number
// out, as Arabic's "one" and "two" forms do.
QString withoutCount(QString text);

}  // namespace qv
