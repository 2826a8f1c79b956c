#pragma once
// The rules of the post-to-social sheet that need no window: where a posting
// stands, how typed hashtags become tags, when the form may be sent, and the
// texts of the confirmation alert, the progress line and the outcome.
//
// Only accounts that are still listed and active count as chosen: a tick kept
// from an account that left the list (another workspace) or needs
// reconnecting is never sent, so what the alert names is what gets posted.
//
// Pure values and functions; any thread (the texts translate, so views ask on
// the main thread).

#include "drovik/DrovikRecords.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace qv {

struct SocialPostPhase {
  enum class Kind { editing, uploading, posting, done, failed };
  Kind kind = Kind::editing;
  double fraction = 0;  // uploading: the share sent, 0 to 1
  QString message;      // done, failed: what happened

  static SocialPostPhase uploading(double f) { return {Kind::uploading, f, {}}; }
  static SocialPostPhase posting() { return {Kind::posting, 0, {}}; }
  static SocialPostPhase done(QString m) { return {Kind::done, 0, std::move(m)}; }
  static SocialPostPhase failed(QString m) { return {Kind::failed, 0, std::move(m)}; }

  bool isBusy() const { return kind == Kind::uploading || kind == Kind::posting; }
  // The form can't be changed: busy, or finished for good.
  bool isLocked() const { return isBusy() || kind == Kind::done; }
  friend bool operator==(const SocialPostPhase&, const SocialPostPhase&) = default;
};

// Tags from typed text: split at ",", " " and line feeds only; "#" and spaces
// trimmed from both ends; empty pieces dropped; order and repeats kept.
QStringList socialHashtags(const QString& typed);

// An account is usable unless Drovik gave it a status other than exactly "active".
bool isActiveAccount(const DrovikAccount& account);

// The ticked accounts that are listed and active, in the list's order.
std::vector<DrovikAccount> chosenAccounts(const std::vector<DrovikAccount>& listed, const QSet<QString>& selected);

// Not busy, a caption with more than white space, and a draft or a chosen account.
bool canSubmitPost(bool busy, const QString& caption, DrovikWhen when, size_t chosen);

// The caption as sent: white space and line breaks trimmed from both ends.
QString sentCaption(const QString& caption);

// The confirmation alert's title, as composed (not translated): "Post to 2
// accounts now?", "Schedule for <date>?", "Schedule in each account's next free slot?".
QString confirmTitle(DrovikWhen when, size_t count, const QDateTime& date, const QString& locale = {});
// "To: " + "title (platform)" labels joined by ", " + two line breaks + the
// caption's first 200 characters as typed.
QString confirmMessage(const std::vector<DrovikAccount>& chosen, const QString& caption);
inline constexpr int confirmCaptionLength = 200;

// The outcome shown when the post went through.
QString postResultText(DrovikWhen when, const QDateTime& date, size_t count, const QString& locale = {});

// "Uploading 42%": the share × 100, truncated.
QString uploadingText(double fraction);

// The mode control's texts and the primary button's.
QString whenLabel(DrovikWhen when);
QString whenHelp(DrovikWhen when);
QString submitLabel(DrovikWhen when);
QString submitHelp(DrovikWhen when);

}  // namespace qv
