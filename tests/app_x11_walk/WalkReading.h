#pragma once
// What the walk does in one window: reads every text a person meets there (what
// each widget paints, its hover help, its accessible name, a menu's entries), and
// tries every enabled control once the way a user does (a click, each entry of a
// combo box picked from its open list, a toggle and back, a slider step and back,
// Return in a field), putting each back as it was. Windows a control opens are
// closed again as a user dismisses them. Qt's warnings are collected meanwhile.
// Main thread only.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QRegularExpression>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QMenu;

namespace qv::walk {

struct ShownText {
  QString where;  // the widget's path in its window
  QString kind;   // "text", "tooltip", "accessible", "entry", "title"
  QString text;
};

// Every text of `root` and its visible descendants (windows of their own excluded).
std::vector<ShownText> readTexts(QWidget& root);
// The items of a menu (its submenus' too), with their hover help.
std::vector<ShownText> readMenu(QMenu& menu, const QString& where);

// Qt's warnings and criticals while it lives, passed on to the handler before it.
class WarningLog {
 public:
  WarningLog();
  ~WarningLog();
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;
  // The warnings since the last call that the allow-list does not excuse.
  QStringList take();
};

// One control tried: its path, what was done, and what went wrong (empty when nothing did).
struct Tried {
  QString where;
  QString what;
  QStringList warnings;
};

// The controls under `root` a user can reach now, tried one after another.
// `settle` runs after each, to bring the window back when a control took it away
// (a tab switched, a sheet closed); it returns the window's root again, or null
// when the window is gone. Controls in `done` are not tried again and are added to it.
// `skip` names the controls not to press (they start what a walk must not: a take,
// a stream), each with its reason.
struct ControlWalk {
  std::set<const QObject*>* done = nullptr;
  std::function<QWidget*()> settle;
  std::function<QString(QWidget&)> skip;  // the reason, or empty to try it
  WarningLog* log = nullptr;               // its warnings told with the control that raised them
  // The window makes its controls anew on a change: once through, it is looked
  // over again, and a control in a place not yet tried (its path and its rank
  // among those of that path) is tried too.
  bool again = false;
};
std::vector<Tried> tryControls(QWidget& root, const ControlWalk& walk);

// Runs `action` while every window it opens (and did not exist before) is closed
// again as soon as it shows, as a user dismisses it; `keep` are never closed.
void dismissingNewWindows(const std::function<void()>& action, const std::vector<QWidget*>& keep = {});

// Lets queued work and deferred deletions happen, as the event loop does.
void settleEvents(int milliseconds = 30);

// True when `text` has no word of its own to translate: no letter, or only
// product and platform names, units and numbers.
bool needsNoTranslation(const QString& text);

// The .ts catalogue of one language: finished translations by key (a key in one of
// its senses as "sense\x04English"), and every key it holds.
struct Catalogue {
  std::map<QString, QString> translated;
  std::set<QString> keys;
  // Patterns of the keys with placeholders ("%lld scenes" matches "3 scenes").
  std::vector<std::pair<QRegularExpression, QString>> patterns;
  static Catalogue read(const QString& path);
  // The key a shown English text comes from, when any key makes it.
  std::optional<QString> keyOf(const QString& shown) const;
  // The text is the translation of its key on purpose (the language writes it the same).
  bool keptOnPurpose(const QString& shown) const;
  std::set<QString> upperKept;  // such keys in capitals
  std::set<QString> shownTranslations;              // every form the catalogue writes
  std::vector<QRegularExpression> translationPatterns;  // those with placeholders
};

}  // namespace qv::walk
