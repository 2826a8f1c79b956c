/*
 * Turns what the user typed and ticked in the posting form into tags, accounts and a yes or no on
 * sending, and words each stage for display. The functions keep no state, so the same input can be
 * judged again at each edit. The filter for chosen accounts supplies the list that the
 * confirmation names, and its size feeds both the submit test and the counted texts. The wording
 * functions each switch on the mode, so a new mode needs a case in all of them.
 */
#include "drovik/SocialPostForm.h"

#include "platform/DateText.h"
#include "platform/Localization.h"

#include <QTextBoundaryFinder>

namespace qv {

namespace {

bool isTagEdge(QChar c) { return c == u'#' || c == u' '; }

// The first `count` characters as a reader counts them (an emoji or an accented
// letter is one), so a cut never splits one in two.
QString firstCharacters(const QString& text, int count) {
  // The finder's position counts UTF-16 units while the loop counts graphemes, so an emoji stored
  // as two units uses up one of `count` and is kept whole. Text shorter than `count` runs out of
  // boundaries and comes back unchanged.
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (int i = 0; i < count; ++i)
    if (graphemes.toNextBoundary() < 0) return text;
  return text.left(graphemes.position());
}

}  // namespace

QStringList socialHashtags(const QString& typed) {
  QStringList tags;
  QString piece;
  // Closes the piece gathered so far. "#dog##" becomes "dog", while "##" shrinks to nothing and
  // adds no tag; a "#" inside, as in "a#b", stays.
  const auto finish = [&] {
    qsizetype from = 0, to = piece.size();
    while (from < to && isTagEdge(piece[from])) ++from;
    while (to > from && isTagEdge(piece[to - 1])) --to;
    if (to > from) tags << piece.mid(from, to - from);
    piece.clear();
  };
  for (const QChar c : typed) {
    if (c == u',' || c == u' ' || c == u'\n')
      finish();
    else
      piece += c;
  }
  // The last piece has no separator after it, so it is closed here.
  finish();
  return tags;
}

bool isActiveAccount(const DrovikAccount& account) {
  // A missing status counts as active; the comparison is case-sensitive, so "Active" does not.
  return !account.status || *account.status == QLatin1String("active");
}

// Walks the listed accounts and not the ticked ids, which gives the list's order and drops ids
// that are no longer listed.
std::vector<DrovikAccount> chosenAccounts(const std::vector<DrovikAccount>& listed, const QSet<QString>& selected) {
  std::vector<DrovikAccount> chosen;
  for (const DrovikAccount& account : listed)
    if (selected.contains(account.id) && isActiveAccount(account)) chosen.push_back(account);
  return chosen;
}

QString sentCaption(const QString& caption) { return caption.trimmed(); }

// Tests the trimmed caption, so one made only of spaces is refused just as if it were empty. A
// draft passes with 0 accounts; the other modes need at least 1.
bool canSubmitPost(bool busy, const QString& caption, DrovikWhen when, size_t chosen) {
  return !busy && !sentCaption(caption).isEmpty() && (when == DrovikWhen::draft || chosen > 0);
}

// The count matters only for posting now and the date only for a set time. A draft has no question
// to confirm and gets an empty title.
QString confirmTitle(DrovikWhen when, size_t count, const QDateTime& date, const QString& locale) {
  switch (when) {
    case DrovikWhen::now:
      return localizedCount(QStringLiteral("Post to %lld accounts now?"), qsizetype(count),
                            QStringLiteral("Post to %lld account now?"));
    case DrovikWhen::at: return localizedFormat(QStringLiteral("Schedule for %1$@?"), {abbreviatedDateTimeText(date, locale)});
    case DrovikWhen::nextSlot: return localized(QStringLiteral("Schedule in each account's next free slot?"));
    case DrovikWhen::draft: break;
  }
  return QString();
}

QString confirmMessage(const std::vector<DrovikAccount>& chosen, const QString& caption) {
  QStringList labels;
  for (const DrovikAccount& account : chosen)
    labels << localizedFormat(QStringLiteral("%1$@ (%2$@)"), {account.title(), account.platformName()});
  // Only this preview is shortened; the caption itself is not changed.
  return localized(QStringLiteral("To: ")) + labels.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
         firstCharacters(caption, confirmCaptionLength);
}

// Worded for success, so it is to be shown only after the last step has gone through.
QString postResultText(DrovikWhen when, const QDateTime& date, size_t count, const QString& locale) {
  switch (when) {
    case DrovikWhen::draft: return localized(QStringLiteral("Saved as a draft in Drovik."));
    case DrovikWhen::now:
      return localizedCount(QStringLiteral("Sent to %lld accounts."), qsizetype(count), QStringLiteral("Sent to %lld account."));
    case DrovikWhen::nextSlot: return localized(QStringLiteral("Scheduled in the next free slot."));
    case DrovikWhen::at:
      return localizedFormat(QStringLiteral("Scheduled for %1$@."), {abbreviatedDateTimeText(date, locale)});
  }
  return QString();
}

QString uploadingText(double fraction) {
  // Truncated, never rounded up: 0.999 is not yet 100.
  const int whole = fraction > 0 ? int(fraction * 100) : 0;
  return localizedFormat(QStringLiteral("Uploading %1$@%%"), {QString::number(whole)});
}

// This text and the ones below are returned in English without a call to localized, unlike the
// texts above.
QString whenLabel(DrovikWhen when) {
  switch (when) {
    case DrovikWhen::draft: return QStringLiteral("Save as draft");
    case DrovikWhen::now: return QStringLiteral("Post now");
    case DrovikWhen::nextSlot: return QStringLiteral("Next free slot");
    case DrovikWhen::at: return QStringLiteral("At a time");
  }
  return QString();
}

QString whenHelp(DrovikWhen when) {
  switch (when) {
    case DrovikWhen::draft: return QStringLiteral("Upload and keep it as a draft in Drovik to review later");
    case DrovikWhen::now: return QStringLiteral("Publish right away on the chosen accounts");
    case DrovikWhen::nextSlot: return QStringLiteral("Put it in each account's next free posting slot set up in Drovik");
    case DrovikWhen::at: return QStringLiteral("Publish at a date and time you pick");
  }
  return QString();
}

// The ellipsis marks the modes for which confirmTitle has a question; saving a draft has none. It
// lies outside ASCII, hence the decoding from UTF-8.
QString submitLabel(DrovikWhen when) {
  switch (when) {
    case DrovikWhen::draft: return QStringLiteral("Save draft");
    case DrovikWhen::now: return QString::fromUtf8("Post now…");
    case DrovikWhen::nextSlot:
    case DrovikWhen::at: return QString::fromUtf8("Schedule…");
  }
  return QString();
}

// Groups the two scheduling modes as submitLabel does, so the button and its help stay in
// agreement.
QString submitHelp(DrovikWhen when) {
  switch (when) {
    case DrovikWhen::draft: return QStringLiteral("Upload the video and save the post as a draft in Drovik");
    case DrovikWhen::now: return QStringLiteral("Upload the video and post it now on the chosen accounts");
    case DrovikWhen::nextSlot:
    case DrovikWhen::at: return QStringLiteral("Upload the video and schedule it on the chosen accounts");
  }
  return QString();
}

}  // namespace qv
