#include "WalkReading.h"

#include "app_windows/WindowAudit.h"
#include "model/AppLanguage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace qv::walk {
namespace {

QString plainHelp(const QString& text) {
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString withoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text.section(QLatin1Char('\t'), 0, 0).trimmed();
}

bool shownIn(const QWidget& w, const QWidget& root) {
  return &w == &root ? w.isVisible() : !w.isWindow() && w.isVisible() && w.isVisibleTo(&root);
}

// Warnings that say nothing is wrong with the program, each with its reason.
struct Excused {
  const char* pattern;
  const char* why;
};
constexpr Excused excusedWarnings[] = {
    // The test desktop has one font (DejaVu Sans); a language's own name in a script it
    // lacks is drawn with a fallback font, and HarfBuzz notes the missing tables.
    {"OpenType support missing for", "the test desktop's single font lacks a script's tables; a fallback draws it"},
};

QtMessageHandler previousHandler = nullptr;
QStringList* collected = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (collected && (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)) {
    const bool excused = std::any_of(std::begin(excusedWarnings), std::end(excusedWarnings),
                                     [&](const Excused& e) { return message.contains(QLatin1String(e.pattern)); });
    if (!excused) collected->push_back(message);
  }
  if (previousHandler) previousHandler(type, context, message);
}

void closeNew(const std::vector<QWidget*>& before, const std::vector<QWidget*>& keep) {
  const QList<QWidget*> tops = QApplication::topLevelWidgets();
  for (QWidget* w : tops) {
    if (!w->isVisible() || w->windowType() == Qt::ToolTip) continue;
    if (std::find(before.begin(), before.end(), w) != before.end()) continue;
    if (std::find(keep.begin(), keep.end(), w) != keep.end()) continue;
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    else w->close();
  }
}

std::vector<QWidget*> visibleTops() {
  std::vector<QWidget*> tops;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) tops.push_back(w);
  return tops;
}

// The checkable buttons beside `button` that are checked now.
std::vector<QPointer<QAbstractButton>> checkedSiblings(QAbstractButton& button) {
  std::vector<QPointer<QAbstractButton>> checked;
  QObject* parent = button.parent();
  if (!parent) return checked;
  for (QAbstractButton* b : parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (b != &button && b->isCheckable() && b->isChecked()) checked.emplace_back(b);
  return checked;
}

bool usable(const QPointer<QWidget>& w) { return w && w->isVisible() && w->isEnabled(); }

void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center()); }

QString tryButton(QAbstractButton& button) {
  QPointer<QAbstractButton> b(&button);
  if (!button.isCheckable()) {
    click(button);
    return QStringLiteral("click");
  }
  const bool was = button.isChecked();
  const auto before = checkedSiblings(button);
  click(button);
  settleEvents();
  if (!b || b->isChecked() == was) return QStringLiteral("toggle");
  // One of a set (a segment): the one chosen before is chosen again; else toggled back.
  for (const auto& other : before) {
    if (usable(QPointer<QWidget>(other.data())) && !other->isChecked()) {
      click(*other);
      return QStringLiteral("choose and back");
    }
  }
  if (usable(QPointer<QWidget>(b.data()))) click(*b);
  return QStringLiteral("toggle and back");
}

// Opens the box's list and clicks entry `row`, as the pointer does.
void pick(QComboBox& box, int row) {
  QPointer<QComboBox> guard(&box);
  box.showPopup();
  settleEvents(10);
  if (!guard) return;
  QAbstractItemView* list = box.view();
  const QModelIndex index = list->model()->index(row, box.modelColumn(), box.rootModelIndex());
  list->scrollTo(index);
  const QRect r = list->visualRect(index);
  if (list->isVisible() && r.isValid()) {
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  settleEvents();
  if (guard && guard->view()->isVisible()) guard->hidePopup();
}

QString tryCombo(QComboBox& box) {
  QPointer<QComboBox> b(&box);
  constexpr int most = 24;  // long lists (fonts, languages) are tried at their head
  const int original = box.currentIndex();
  int picked = 0;
  for (int row = 0; b && row < std::min(b->count(), most); ++row) {
    if (row == original) continue;
    const Qt::ItemFlags flags = b->model()->flags(b->model()->index(row, b->modelColumn(), b->rootModelIndex()));
    if (!(flags & Qt::ItemIsEnabled) || !(flags & Qt::ItemIsSelectable)) continue;
    const std::vector<QWidget*> keep{b->view()->window()};
    dismissingNewWindows([&] { pick(*b, row); }, keep);
    ++picked;
    // A list made again from its own choice is a new box: the walk goes on with the window.
    if (!usable(QPointer<QWidget>(b.data()))) break;
  }
  if (usable(QPointer<QWidget>(b.data())) && original >= 0 && b->currentIndex() != original)
    dismissingNewWindows([&] { pick(*b, original); }, {b->view()->window()});
  return QStringLiteral("%1 entries picked").arg(picked);
}

// One step up and back down (or down and back up at the top), by the keys a user presses.
QString tryStep(QWidget& w, const std::function<QString()>& now) {
  QPointer<QWidget> g(&w);
  const QString value = now();
  QTest::keyClick(&w, Qt::Key_Up);
  settleEvents();
  if (!g) return QStringLiteral("step");
  const bool moved = now() != value;
  QTest::keyClick(&w, Qt::Key_Down);
  settleEvents();
  if (g && !moved && now() != value) QTest::keyClick(&w, Qt::Key_Up);
  return QStringLiteral("step and back");
}

QString tryControl(QWidget& w) {
  if (auto* button = qobject_cast<QAbstractButton*>(&w)) return tryButton(*button);
  if (auto* box = qobject_cast<QComboBox*>(&w)) return tryCombo(*box);
  if (auto* slider = qobject_cast<QAbstractSlider*>(&w)) {
    w.setFocus();
    return tryStep(w, [slider] { return QString::number(slider->value()); });
  }
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(&w)) {
    w.setFocus();
    return tryStep(w, [spin] { return spin->text(); });
  }
  if (auto* field = qobject_cast<QLineEdit*>(&w)) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    return QStringLiteral("Return");
  }
  // A control of our own that a user clicks (a dock card, a tile).
  click(w);
  return QStringLiteral("click");
}

bool isControl(QWidget& w) {
  if (qobject_cast<QScrollBar*>(&w)) return false;
  if (auto* field = qobject_cast<QLineEdit*>(&w)) {
    // A spin box's or combo box's own field is tried through its owner.
    QWidget* owner = field->parentWidget();
    return !field->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(owner) && !qobject_cast<QComboBox*>(owner);
  }
  if (qobject_cast<QAbstractButton*>(&w) || qobject_cast<QComboBox*>(&w) || qobject_cast<QAbstractSlider*>(&w) ||
      qobject_cast<QAbstractSpinBox*>(&w))
    return true;
  // Ours that say they are buttons to assistive technology.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&w);
  if (!a) return false;
  const QAccessible::Role role = a->role();
  return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
         role == QAccessible::PageTab;
}

}  // namespace

void settleEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (clock.elapsed() < milliseconds) QThread::msleep(2);
  } while (clock.elapsed() < milliseconds);
}

std::vector<ShownText> readTexts(QWidget& root) {
  std::vector<ShownText> out;
  QList<QWidget*> all = root.findChildren<QWidget*>();
  all.prepend(&root);
  for (QWidget* w : all) {
    if (!shownIn(*w, root)) continue;
    const QString where = test::widgetPath(*w);
    auto add = [&](const char* kind, const QString& text) {
      // Each line on its own (a version line and its build stamp), without the
      // direction marks that only order the text around them.
      for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
        line = line.trimmed();
        if (!line.isEmpty()) out.push_back({where, QString::fromLatin1(kind), line});
      }
    };
    for (const QString& painted : test::paintedTexts(*w)) add("text", painted);
    add("tooltip", plainHelp(w->toolTip()));
    add("accessible", w->accessibleName());
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) add("entry", box->itemText(i));
    if (w == &root && w->isWindow()) add("title", QString(w->windowTitle()).remove(QStringLiteral("[*]")));
  }
  return out;
}

std::vector<ShownText> readMenu(QMenu& menu, const QString& where) {
  std::vector<ShownText> out;
  emit menu.aboutToShow();
  const QList<QAction*> actions = menu.actions();
  for (QAction* a : actions) {
    if (a->isSeparator() || !a->isVisible()) continue;
    const QString title = withoutMnemonic(a->text());
    if (!title.isEmpty()) out.push_back({where, QStringLiteral("entry"), title});
    const QString help = withoutMnemonic(a->toolTip());
    if (!help.isEmpty() && help != title) out.push_back({where + QLatin1Char('/') + title, QStringLiteral("tooltip"), help});
    if (QMenu* sub = a->menu()) {
      const auto more = readMenu(*sub, where + QLatin1Char('/') + title);
      out.insert(out.end(), more.begin(), more.end());
    }
  }
  return out;
}

WarningLog::WarningLog() {
  collected = new QStringList;
  previousHandler = qInstallMessageHandler(collect);
}

WarningLog::~WarningLog() {
  qInstallMessageHandler(previousHandler);
  delete std::exchange(collected, nullptr);
}

QStringList WarningLog::take() { return std::exchange(*collected, {}); }

void dismissingNewWindows(const std::function<void()>& action, const std::vector<QWidget*>& keep) {
  const std::vector<QWidget*> before = visibleTops();
  QTimer closer;
  closer.setInterval(40);
  QObject::connect(&closer, &QTimer::timeout, [&] { closeNew(before, keep); });
  closer.start();
  action();
  // A sheet opened without a loop of its own shows a moment later.
  settleEvents(60);
  closeNew(before, keep);
  settleEvents(20);
}

std::vector<Tried> tryControls(QWidget& start, const ControlWalk& walk) {
  std::vector<Tried> tried;
  QPointer<QWidget> root(&start);
  std::set<QString> places;
  // Enough for a window that makes its controls anew on every click.
  for (int pass = 0; root && pass < (walk.again ? 30 : 1); ++pass) {
    std::vector<std::pair<QPointer<QWidget>, QString>> controls;
    std::map<QString, int> ranks;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root.data());
    for (QWidget* w : all)
      if (isControl(*w)) {
        const QString where = test::widgetPath(*w);
        controls.emplace_back(w, where + QLatin1Char('#') + QString::number(ranks[where]++));
      }
    const std::size_t before = tried.size();
    for (const auto& [control, place] : controls) {
      if (!root || !usable(control) || !shownIn(*control, *root) || walk.done->count(control.data())) continue;
      if (walk.again && !places.insert(place).second) continue;
      const QString where = test::widgetPath(*control);
      walk.done->insert(control.data());
      if (const QString reason = walk.skip ? walk.skip(*control) : QString(); !reason.isEmpty()) continue;
      // Told before it is tried: a crash or a hang names the control last tried.
      std::fprintf(stderr, "walk: trying %s\n", qPrintable(where));
      QString what;
      dismissingNewWindows([&] { what = tryControl(*control); }, {root->window()});
      settleEvents();
      Tried t{where, what, walk.log ? walk.log->take() : QStringList()};
      tried.push_back(std::move(t));
      QWidget* again = walk.settle ? walk.settle() : root.data();
      if (!again) return tried;
      root = again;
    }
    if (tried.size() == before) break;
  }
  return tried;
}

bool needsNoTranslation(const QString& text) {
  // Names that stay as they are in every language, and units.
  static const QStringList names{
      QStringLiteral("Quorvane"), QStringLiteral("YouTube"), QStringLiteral("Twitch"), QStringLiteral("Kick"),
      QStringLiteral("Facebook"), QStringLiteral("LinkedIn"), QStringLiteral("RTMP"), QStringLiteral("RTMPS"),
      QStringLiteral("SRT"), QStringLiteral("HEVC"), QStringLiteral("H"), QStringLiteral("MP4"), QStringLiteral("MOV"),
      QStringLiteral("GIF"), QStringLiteral("PNG"), QStringLiteral("AAC"), QStringLiteral("HDR"), QStringLiteral("fps"),
      QStringLiteral("px"), QStringLiteral("ms"), QStringLiteral("kbps"), QStringLiteral("Mbps"),
      QStringLiteral("kHz"), QStringLiteral("Hz"), QStringLiteral("dB"), QStringLiteral("MB"), QStringLiteral("GB"),
      QStringLiteral("KB"), QStringLiteral("p"), QStringLiteral("x"), QStringLiteral("K"), QStringLiteral("AI"),
      QStringLiteral("URL"), QStringLiteral("USB"), QStringLiteral("OK"), QStringLiteral("Pelmora"),
      QStringLiteral("Reelyard"), QStringLiteral("Drovik"), QStringLiteral("s"),
      // Key names as the desktop writes them.
      QStringLiteral("Meta"), QStringLiteral("Alt"), QStringLiteral("Ctrl"), QStringLiteral("Shift"),
      // The walk's own data: the file camera's name.
      QStringLiteral("Laptop")};
  // Texts the system or the build gives, shown as they are in every language: the
  // null source's name from PulseAudio, a folder path, the build's source stamp, a movie's file name.
  // The X server's name for its one monitor, and the speech model's language named in itself.
  static const QRegularExpression given(
      QStringLiteral("^(Null Input|screen|English \\(US\\)|~/.*|[0-9a-f]{12}( \\+changes)?|[^/\\s]+\\.(mov|mp4))$"));
  if (given.match(text).hasMatch()) return true;
  // Each language's own name, in the language menu.
  for (AppLanguage language : allCases<AppLanguage>())
    if (language != AppLanguage::system && text == displayName(language)) return true;
  static const QRegularExpression word(QStringLiteral("[\\p{L}]+"));
  for (auto it = word.globalMatch(text); it.hasNext();) {
    // A single letter is a key of a shortcut ("Ctrl+Shift+D") or a unit.
    const QString w = it.next().captured();
    if (w.size() > 1 && !names.contains(w)) return false;
  }
  return true;
}

// The shown texts a key with placeholders makes: each placeholder stands for any text.
QRegularExpression patternOf(const QString& key) {
  static const QRegularExpression placeholder(QStringLiteral("%(lld|n|\\d+\\$@|@|\\d+|02d|d)"));
  QString pattern;
  qsizetype at = 0;
  for (auto it = placeholder.globalMatch(key); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    pattern += QRegularExpression::escape(key.mid(at, m.capturedStart() - at)) + QStringLiteral(".+");
    at = m.capturedEnd();
  }
  pattern += QRegularExpression::escape(key.mid(at));
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// A text with placeholders and words of its own: one of placeholders only ("%1$@")
// makes any text, and says nothing of where one came from.
bool hasWords(const QString& text) {
  if (!text.contains(QLatin1Char('%'))) return false;
  static const QRegularExpression placeholder(QStringLiteral("%(lld|n|\\d+\\$@|@|\\d+|02d|d)"));
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  return QString(text).remove(placeholder).contains(letter);
}

Catalogue Catalogue::read(const QString& path) {
  Catalogue c;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return c;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
      c.keys.insert(source);
      if (hasWords(source)) c.patterns.emplace_back(patternOf(source), source);
    } else if (xml.name() == QLatin1String("comment")) {
      source = xml.readElementText() + QChar(0x04) + source;
    } else if (xml.name() == QLatin1String("translation")) {
      const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
      // A counted key's forms each in a <numerusform>; any other its text.
      QStringList forms;
      QString text;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) forms << xml.readElementText();
        else if (xml.isCharacters()) text += xml.text();
      }
      if (forms.isEmpty()) forms << text;
      if (unfinished || forms.join(QString()).isEmpty()) continue;
      c.translated[source] = forms.first();
      for (const QString& form : forms) {
        c.shownTranslations.insert(form);
        if (hasWords(form)) c.translationPatterns.push_back(patternOf(form));
      }
      if (forms.first() == source) c.upperKept.insert(source.toUpper());
    }
  }
  return c;
}

std::optional<QString> Catalogue::keyOf(const QString& shown) const {
  if (keys.count(shown)) return shown;
  for (const auto& [pattern, key] : patterns)
    if (pattern.match(shown).hasMatch()) return key;
  return std::nullopt;
}

bool Catalogue::keptOnPurpose(const QString& shown) const {
  const auto same = [&](const QString& key) {
    const auto found = translated.find(key);
    return found != translated.end() && found->second == key;
  };
  if (same(shown)) return true;
  // What the catalogue itself writes for this language ("1 take" in Dutch).
  if (shownTranslations.count(shown)) return true;
  for (const QRegularExpression& form : translationPatterns)
    if (form.match(shown).hasMatch()) return true;
  if (const auto key = keyOf(shown); key && same(*key)) return true;
  // A heading shown in capitals ("AUDIO") from a key kept as it is ("Audio").
  if (shown == shown.toUpper() && upperKept.count(shown)) return true;
  // Parts joined with dashes or dots ("9:16 — Vertical — Reels, Shorts, TikTok",
  // "1 take · 00:00:04"), each kept: a ratio or a count, then what the language
  // writes the same.
  const auto kept = [&](const QString& part) { return needsNoTranslation(part) || keptOnPurpose(part); };
  for (const QString joint : {QStringLiteral(" \u2014 "), QStringLiteral("  \u2014  "), QStringLiteral(" \u00B7 ")}) {
    const QStringList parts = shown.split(joint);
    for (qsizetype i = 1; i < parts.size(); ++i)
      if (kept(parts.mid(0, i).join(joint)) && kept(parts.mid(i).join(joint))) return true;
  }
  return false;
}

}  // namespace qv::walk
