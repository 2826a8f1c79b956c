/*
 * Puts a scrolling script above a bar of controls and ties both to the teleprompter and the
 * document. The controls never update their own look: they change the teleprompter or the
 * document, whose signals lead back to refresh(). Scrolling takes a shorter path that repaints
 * just the script. The factory at the end joins the teleprompter to a window that is made on
 * demand and dies with it.
 */
#include "app/presenter/TeleprompterWindow.h"

#include "app/controls/SymbolIcon.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"
#include "presenter/PanelPlaces.h"
#include "presenter/Teleprompter.h"
#include "presenter/TeleprompterPage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSizeGrip>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

const QColor panelGround(10, 10, 10);  // white 0.04
constexpr double panelAlpha = 0.9;
// Black at 40 % over the panel, as one fill: 0.4 + 0.9 × 0.6 opaque.
const QColor barGround(6, 6, 6);
// The bar's colour follows from the same blend: 10 × 0.54 / 0.94 is about 5.7, hence 6.
constexpr double barAlpha = 0.94;

// Replaces what is under it, so a see-through panel stays as see-through as its ground.
void fillGround(QWidget& widget, QPainter& painter, const QColor& colour, double alpha) {
  // The cast is unchecked, so this may be used just for widgets whose top-level window is a
  // FloatingPanel.
  const auto* panel = static_cast<const FloatingPanel*>(widget.window());
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(widget.rect(), panel->ground(colour, alpha));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
const QColor barInk(0xA9, 0xB0, 0xBD);
const QColor chordInk(0x8A, 0x92, 0xA2);
const QColor readingLineColour(0x6B, 0xB3, 0xFF, 128);

// The script, moved up by the teleprompter's offset, and the reading line over it.
class ScriptArea : public QWidget {
 public:
  ScriptArea(const StageDocument& document, Teleprompter& teleprompter, QWidget* parent)
      : QWidget(parent), document_(document), teleprompter_(teleprompter) {
    setObjectName(QStringLiteral("teleprompterScript"));
    // Qt then skips clearing the background, which is sound because paintEvent() overwrites the
    // full rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const StudioSettings& s = document_.settings();
    QPainter painter(this);
    fillGround(*this, painter, panelGround, panelAlpha);
    // The layout is requested on every paint with the current text, font size and width, so a
    // change to any of them needs no more than an update().
    page_.layOut(TeleprompterPage::shownText(s.teleprompterScript), s.teleprompterFontSize, width());
    page_.paint(painter, width(), height(), teleprompter_.offset(), s.teleprompterMirror);
    // The reading line is a fraction of the height, so it keeps its relative place when the panel
    // is resized.
    painter.fillRect(QRectF(0, height() * TeleprompterPage::readingLine, width(), 1), readingLineColour);
  }
  // Drags on the script move the panel too.
  void mousePressEvent(QMouseEvent* event) override { event->ignore(); }

 private:
  const StageDocument& document_;
  Teleprompter& teleprompter_;
  TeleprompterPage page_;
};

class ControlBar : public QWidget {
 public:
  using QWidget::QWidget;

  // `hint` shows only while the bar has room for it beside the controls (the
  // play button's help names the same keys).
  void setHint(QWidget* hint) {
    hint_ = hint;
    // Measured once, so call this after the bar's layout holds all its widgets, the hint included
    // and not yet hidden. Measuring again with the hint hidden would give a smaller width and make
    // it appear too early.
    widthWithHint_ = layout()->sizeHint().width();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    fillGround(*this, painter, barGround, barAlpha);
  }
  // An ignored press travels on to the parent, so the bar's empty parts act like the script above.
  void mousePressEvent(QMouseEvent* event) override { event->ignore(); }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (hint_) hint_->setVisible(width() >= widthWithHint_);
  }

 private:
  QWidget* hint_ = nullptr;
  int widthWithHint_ = 0;
};

QToolButton* barButton(const char* symbol, const QString& accessible, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIcon(QIcon(symbolPixmap(QString::fromLatin1(symbol), 16, barInk)));
  button->setAccessibleName(accessible);
  return button;
}

}  // namespace

TeleprompterWindow::TeleprompterWindow(StageDocument& document, Teleprompter& teleprompter)
    : FloatingPanel(localized(QStringLiteral("Teleprompter"))), document_(document), teleprompter_(teleprompter) {
  resize(width, height);
  setMinimumSize(320, 120);
  script_ = new ScriptArea(document, teleprompter, this);

  auto* bar = new ControlBar(this);
  bar->setFixedHeight(barHeight);
  play_ = barButton("play.fill", localized(QStringLiteral("Scroll")), bar);
  top_ = barButton("backward.end.fill", localized(QStringLiteral("Back to top")), bar);
  top_->setToolTip(localized(QStringLiteral("Jump back to the start of the script")));
  speed_ = new QSlider(Qt::Horizontal, bar);
  // A stored speed outside 5 to 120 is shown at the nearest end; refresh() blocks the slider's
  // signals, so that clamped value is not written back.
  speed_->setRange(5, 120);
  speed_->setFixedWidth(140);
  speed_->setFocusPolicy(Qt::NoFocus);
  speed_->setAccessibleName(localized(QStringLiteral("Speed")));
  speed_->setToolTip(localized(QStringLiteral("How fast the script scrolls")));
  auto* chord = new QLabel(localized(QStringLiteral("Ctrl+Shift+T")), bar);
  QFont mono = chord->font();
  mono.setPixelSize(11);
  mono.setStyleHint(QFont::Monospace);
  mono.setFamily(QStringLiteral("monospace"));
  chord->setFont(mono);
  chord->setStyleSheet(QStringLiteral("color: %1;").arg(chordInk.name()));
  close_ = barButton("xmark", localized(QStringLiteral("Close teleprompter")), bar);
  close_->setToolTip(localized(QStringLiteral("Hide the teleprompter. Viewers never see it either way")));

  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(14, 0, 14, 0);
  row->setSpacing(10);
  row->addWidget(play_);
  row->addWidget(top_);
  row->addWidget(speed_);
  row->addStretch(1);
  row->addWidget(chord);
  row->addWidget(close_);
  row->addWidget(new QSizeGrip(bar), 0, Qt::AlignBottom | Qt::AlignRight);
  // Only now is the row complete, which the width measurement relies on.
  bar->setHint(chord);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(script_, 1);
  column->addWidget(bar);

  connect(play_, &QToolButton::clicked, this, [this] { teleprompter_.togglePlayback(); });
  connect(top_, &QToolButton::clicked, this, [this] { teleprompter_.backToTop(); });
  connect(close_, &QToolButton::clicked, this, [this] { teleprompter_.hide(); });
  connect(speed_, &QSlider::valueChanged, this, [this](int value) {
    // Compares with the rounded speed the slider shows: with 42.4 stored, a value of 42 makes no
    // edit and the fraction survives.
    if (value == int(document_.settings().teleprompterSpeed + 0.5)) return;
    document_.edit(localized(QStringLiteral("Speed")), [value](StudioSettings& s) { s.teleprompterSpeed = value; });
  });
  connect(&teleprompter, &Teleprompter::changed, this, &TeleprompterWindow::refresh);
  // Scrolling leaves the buttons and the slider as they are, so it bypasses refresh().
  connect(&teleprompter, &Teleprompter::scrolled, script_, qOverload<>(&QWidget::update));
  connect(&document_, &StageDocument::changed, this, &TeleprompterWindow::refresh);
  // Sets the slider and the play button's help, which were left unset above.
  refresh();
}

// Reads everything afresh, so it can be called for any change and any number of times.
void TeleprompterWindow::refresh() {
  const bool scrolling = teleprompter_.isScrolling();
  play_->setIcon(QIcon(symbolPixmap(QString::fromLatin1(scrolling ? "pause.fill" : "play.fill"), 16, barInk)));
  play_->setAccessibleName(localized(scrolling ? QStringLiteral("Pause") : QStringLiteral("Scroll")));
  play_->setToolTip(localized(scrolling ? QStringLiteral("Pause the script (Ctrl+Shift+T)")
                                        : QStringLiteral("Start scrolling the script (Ctrl+Shift+T)")));
  // Without this, setting the slider from the document would emit valueChanged and run the edit
  // handler.
  const QSignalBlocker quiet(speed_);
  // Adding 0.5 before the cut rounds to the nearest whole number: 42.5 shows as 43.
  speed_->setValue(int(document_.settings().teleprompterSpeed + 0.5));
  script_->update();
}

// The caller owns the result. The document is held by reference in the closures, so it must
// outlive the teleprompter.
std::unique_ptr<Teleprompter> makeTeleprompter(StageDocument& document, std::function<void()> changed) {
  // The window exists once the first show made it; the teleprompter, once made.
  auto window = std::make_shared<QPointer<TeleprompterWindow>>();
  // The panel maker needs the teleprompter, which does not exist until its constructor has been
  // given the maker. This shared slot breaks the circle; it is filled right after construction, so
  // the maker must not run before then.
  auto self = std::make_shared<Teleprompter*>(nullptr);
  const auto makePanel = [&document, self, window] {
    Teleprompter* t = *self;
    auto* w = new TeleprompterWindow(document, *t);
    *window = w;
    // The window refers to the teleprompter, so it goes when the teleprompter does. With the
    // window as context, the connection vanishes if the window is destroyed first, and nothing is
    // deleted twice.
    QObject::connect(t, &QObject::destroyed, w, [w] { delete w; });
    // Placed once, when made; showing it again does not move it. Without a primary screen the move
    // is skipped.
    if (const QScreen* main = QGuiApplication::primaryScreen()) w->move(teleprompterPlace(main->availableGeometry()));
    // Both closures check the guarded pointer, so calling them after the window is gone does
    // nothing.
    return Teleprompter::Panel{[window] {
                                 if (*window) (*window)->orderFront();
                               },
                               [window] {
                                 if (*window) (*window)->orderOut();
                               }};
  };
  auto teleprompter = std::make_unique<Teleprompter>([d = &document] { return &d->settings(); }, makePanel);
  *self = teleprompter.get();
  // The document is the context here, so the callback stops if either object is destroyed.
  QObject::connect(teleprompter.get(), &Teleprompter::changed, &document, std::move(changed));
  return teleprompter;
}

}  // namespace qv
