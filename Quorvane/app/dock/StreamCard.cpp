/*
 * Turns the live stream's state into what the dock card shows and what a click on it does. The
 * card keeps no stream state of its own: a look is built from a Reading taken at that moment from
 * the status, the stream control and the settings. Changes to the stream or the settings call for
 * a refresh, which also sets the knob spinning while a connection is being made. Clicks and menu
 * choices go to the stream control and alter nothing in the card directly.
 */
#include "app/dock/StreamCard.h"

#include "app/controls/DesktopOpen.h"
#include "app/controls/Palette.h"
#include "app/dock/DockSymbol.h"
#include "engine/LiveStreamControl.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <QMenu>
#include <QPainter>

namespace qv {

namespace {

using Kind = StreamState::Kind;

constexpr double symbolPoints = 15;
constexpr double spinnerSize = 16;  // a small busy indicator
constexpr double spinnerLine = 2;

// Reads the status at the moment of painting. While connecting, the disc keeps its idle colour and
// an arc takes the symbol's place.
void paintKnob(const StudioStatus& status, QPainter& painter, const QWidget& knob, const QRectF& bounds,
               double turn) {
  const Kind state = status.streamState().kind;
  const bool live = state == Kind::live;
  painter.setPen(Qt::NoPen);
  painter.setBrush((live ? Palette::accent : Palette::control).resolve(knob));
  painter.drawEllipse(bounds);
  if (state == Kind::connecting) {
    const QRectF ring(bounds.center() - QPointF(spinnerSize / 2, spinnerSize / 2), QSizeF(spinnerSize, spinnerSize));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::textSecondary.resolve(knob), spinnerLine, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise, so the minus sign turns the
    // arc clockwise: a turn of 0.25 starts it at -1440, which is -90 degrees. Drawing one point
    // inside the square keeps the outer half of the 2-point line from spilling over its edge.
    painter.drawArc(ring.adjusted(1, 1, -1, -1), static_cast<int>(-turn * 360 * 16), 270 * 16);
    return;
  }
  drawDockSymbol(painter, DockSymbol::radioWaves, bounds.center(), symbolPoints,
                 (live ? Palette::onAccent : Palette::textSecondary).resolve(knob));
}

}  // namespace

StreamCard::Reading StreamCard::Reading::of(const StudioStatus& status, const LiveStreamControl& stream,
                                            StreamPlatform platform) {
  const StreamState& state = status.streamState();
  return {state.kind, platform, stream.isReady(platform), state.connectionLost};
}

// Depends on the reading alone. A failed state with connectionLost set, for example, gives
// "Stream", "Off", the platform's name with "connection lost", and an inactive card.
CardLook StreamCard::look(const Reading& r) {
  const QString name = displayName(r.platform);
  // Connecting already counts as on for the active look and the spoken label, though the title
  // turns to "Live" only once the stream is up.
  const bool on = r.state == Kind::connecting || r.state == Kind::live;
  CardLook look;
  OutputCard::Content& c = look.content;
  c.title = localized(r.state == Kind::live ? QStringLiteral("Live") : QStringLiteral("Stream"));
  switch (r.state) {
    case Kind::live: c.state = localized(QStringLiteral("On air")); break;
    case Kind::connecting: c.state = localized(QStringLiteral("Connecting")); break;
    case Kind::idle:
    case Kind::failed: c.state = localized(QStringLiteral("Off")); break;
  }
  // A failure's own message is the sheet's to show; the card names the platform only.
  switch (r.state) {
    case Kind::live:
    case Kind::connecting: c.detail = name; break;
    case Kind::idle:
      c.detail = r.platformReady ? localizedFormat(QStringLiteral("%1$@ · ready"), {name})
                                 : QStringLiteral(QV_TEXT("Pick a platform"));
      break;
    case Kind::failed:
      c.detail = r.connectionLost ? localizedFormat(QStringLiteral("%1$@ · connection lost"), {name})
                                  : localizedFormat(QStringLiteral("%1$@ · couldn't connect"), {name});
      break;
  }
  c.shortcut = QStringLiteral("Ctrl+Shift+L");
  c.active = on;
  c.accent = Palette::accent;
  c.accentSoft = Palette::accentText;

  // A click cancels a connection as it ends a live stream, so both read "Stop".
  look.accessibilityLabel = on ? QStringLiteral(QV_TEXT("Stop streaming")) : QStringLiteral(QV_TEXT("Start streaming"));
  switch (r.state) {
    case Kind::connecting:
      look.help = localizedFormat(QString::fromUtf8("Connecting to %1$@… Click to cancel (Ctrl+Shift+L)"), {name});
      break;
    case Kind::live: look.help = localized(QStringLiteral("End the live stream (Ctrl+Shift+L)")); break;
    case Kind::idle:
    case Kind::failed:
      look.help = r.platformReady
                      ? localizedFormat(QStringLiteral("Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings"),
                                        {name})
                      : localized(QStringLiteral("Set up a platform and go live (Ctrl+Shift+L)"));
      break;
  }
  return look;
}

// The base is built before the members, so the knob's painter captures the status parameter and
// not status_. It holds a reference, so the status has to outlive the card.
StreamCard::StreamCard(const StudioStatus& status, LiveStreamControl& stream, const StageDocument& document,
                       QWidget* parent)
    : DockCard([&status](QPainter& painter, const QWidget& knob, const QRectF& bounds,
                         double turn) { paintKnob(status, painter, knob, bounds, turn); },
               parent),
      status_(status),
      stream_(stream),
      document_(document) {
  // The stream's state and its keys, and the platform chosen.
  refreshOn(&status_, &StudioStatus::streamChanged);
  refreshOnSettings(document_);
  // The first look is taken here because the base constructor can't reach this class's overrides,
  // and the members they read are set only now.
  refresh();
}

void StreamCard::refresh() {
  DockCard::refresh();
  // Spins in the one state for which paintKnob draws the arc; a change to any other state stops
  // it.
  cardKnob()->setSpinning(status_.streamState().kind == Kind::connecting);
}

CardLook StreamCard::look() const { return look(Reading::of(status_, stream_, document_.settings().streamPlatform)); }

void StreamCard::act() { stream_.toggle(); }

std::unique_ptr<QMenu> StreamCard::makeMenu() {
  // Built anew for each request, so the live page entry is there only if the stream has an address
  // now.
  auto menu = std::make_unique<QMenu>(this);
  QAction* settings = addMenuItem(*menu, QString::fromUtf8(QV_TEXT("Stream settings…")),
                                  QStringLiteral(QV_TEXT("Choose the platform, stream key and quality")));
  connect(settings, &QAction::triggered, this, [this] { stream_.setShowSetup(true); });
  if (stream_.watchURL()) {
    QAction* page = addMenuItem(*menu, QStringLiteral(QV_TEXT("Open live page")),
                                QStringLiteral(QV_TEXT("Open your live stream in the browser")));
    connect(page, &QAction::triggered, this, [this] {
      // Asked for again at the click, as the address may have gone while the menu was open.
      if (const auto& url = stream_.watchURL()) openOnDesktop(*url, this);
    });
  }
  return menu;
}

}  // namespace qv
