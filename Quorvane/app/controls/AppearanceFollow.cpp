/*
 * Keeps colours and icons in step with the light or dark surroundings of a widget. Each followed
 * widget gets a watch that runs its apply function at once, then again when the widget's palette
 * or parent changes. One shared notice listens on the application and reruns all registered
 * watches after an application-wide palette change. The two keep functions at the end are built on
 * this.
 */
#include "app/controls/AppearanceFollow.h"

#include "app/controls/SymbolIcon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// Widgets under a style sheet hear of no palette change. The application's notice
// of a new palette reaches its windows as posted events; once the first window has
// taken it (the rest are queued before us by then), every watch is told.
class AppearanceWatch;

class AppearanceNotice : public QObject {
 public:
  static AppearanceNotice& shared() {
    static auto* notice = new AppearanceNotice(qApp);
    return *notice;
  }

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange && target->isWidgetType() &&
        static_cast<QWidget*>(target)->isWindow() && !pending_) {
      // Several windows each receive the event; the flag folds them into one queued round.
      pending_ = true;
      QMetaObject::invokeMethod(this, [this] { tellWatches(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(target, event);
  }

  void add(AppearanceWatch* watch) { watches_.push_back(watch); }
  void remove(AppearanceWatch* watch) { std::erase(watches_, watch); }

 private:
  explicit AppearanceNotice(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }
  void tellWatches();

  std::vector<AppearanceWatch*> watches_;
  bool pending_ = false;
};

class AppearanceWatch : public QObject {
 public:
  AppearanceWatch(QWidget& watched, std::function<void(Appearance)> apply)
      : QObject(&watched), watched_(watched), apply_(std::move(apply)) {
    watched.installEventFilter(this);
    AppearanceNotice::shared().add(this);
    // Runs the first time here, so the caller needs no separate initial call.
    run();
  }
  ~AppearanceWatch() override { AppearanceNotice::shared().remove(this); }

  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    // A new parent counts because the appearance is read from the widgets around this one.
    if (target == &watched_ && (type == QEvent::PaletteChange || type == QEvent::ParentChange)) run();
    return QObject::eventFilter(target, event);
  }

 void run() {
    // What apply sets may change the palette again; that one round is enough.
    if (applying_) return;
    applying_ = true;
    apply_(appearanceAround(watched_));
    applying_ = false;
  }


 private:
  QWidget& watched_;
  std::function<void(Appearance)> apply_;
  bool applying_ = false;
};

void AppearanceNotice::tellWatches() {
  // Cleared before the watches run, so a palette change that arrives meanwhile queues another
  // round.
  pending_ = false;
  // A watch's apply may make or end other watches.
  const std::vector<AppearanceWatch*> now = watches_;
  // Walks a copy but looks each watch up in the live list, because one that has ended since is no
  // longer there and must not be called.
  for (AppearanceWatch* watch : now)
    if (std::find(watches_.begin(), watches_.end(), watch) != watches_.end()) watch->run();
}

}  // namespace

// Starts at the parent, since the widget's own palette may hold colours set by apply. Ancestors
// with a style sheet are passed over; if none is left, the application's palette decides.
Appearance appearanceAround(const QWidget& widget) {
  for (const QWidget* around = widget.parentWidget(); around; around = around->parentWidget())
    if (!around->testAttribute(Qt::WA_StyleSheet)) return appearanceOf(around->palette());
  return appearanceOf(QApplication::palette());
}

// The watch is a child of the widget and ends with it, so apply may hold a reference to that
// widget.
void followAppearance(QWidget& watched, std::function<void(Appearance)> apply) {
  new AppearanceWatch(watched, std::move(apply));
}

void keepTones(QWidget& widget, std::initializer_list<ToneRole> roles) {
  followAppearance(widget, [&widget, roles = std::vector<ToneRole>(roles)](Appearance appearance) {
    QPalette palette = widget.palette();
    bool changed = false;
    for (const ToneRole& r : roles) {
      const QColor colour = r.tone.resolve(appearance);
      // Leaves matching roles alone, so a widget that already has its tones gets no setPalette()
      // and no further palette event.
      if (palette.color(QPalette::Active, r.role) == colour && palette.color(QPalette::Inactive, r.role) == colour)
        continue;
      palette.setColor(r.role, colour);
      changed = true;
    }
    if (changed) widget.setPalette(palette);
  });
}

// The pixmap is drawn anew on each run, with the ink resolved for the appearance and the button's
// pixel ratio at that time.
void keepSymbolIcon(QAbstractButton& button, const QString& symbol, DynamicColor ink, int side) {
  followAppearance(button, [&button, symbol, ink, side](Appearance appearance) {
    button.setIcon(QIcon(symbolPixmap(symbol, side, ink.resolve(appearance), button.devicePixelRatioF())));
  });
}

}  // namespace qv
