/*
 * Shows the news service's current items as rows and builds all of them anew each time the service
 * emits changed(). The constructor lays out the fixed parts (header, divider, scroll area),
 * connects to the signal and then calls rebuild() for the first fill. rebuild() empties the
 * column, asks makeRow() for one widget per item and fits the scroll area to the result. Clicks in
 * a Markdown body and on "Learn more" both end in openLink(), so isOpenable() decides for either
 * before an address leaves the program.
 */
#include "app/settings/NewsList.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/settings/NewsService.h"
#include "platform/DateText.h"
#include "platform/Localization.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qv {
namespace {

// What is left for text in a row: 360 less 14 of margin on either side, the 18 wide icon and the
// 10 gap beside it, so 304. The numbers repeat those set in the constructor and makeRow(), and
// must change with them.
constexpr int kBodyWidth = NewsList::listWidth - 14 * 2 - 18 - 10;

// A Markdown body that loads no resource: an image or a style sheet in an item
// never reads a file or the network.
class NewsBody : public QTextBrowser {
 public:
  explicit NewsBody(QWidget* parent) : QTextBrowser(parent) {
    // With both link settings off the browser doesn't navigate by itself; it only emits
    // anchorClicked, which makeRow() passes to openLink().
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // fit() makes the widget as tall as its text, so scrolling is left to the list around it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setFont(ControlFont{12}.font());
  }
  QVariant loadResource(int, const QUrl&) override { return {}; }
  void fit() {
    // The width comes first because the document's height depends on where its lines wrap. The
    // cast drops the fraction and the 2 extra pixels more than make up for it: a height of 57.6
    // gives 59.
    document()->setTextWidth(kBodyWidth);
    setFixedSize(kBodyWidth, int(document()->size().height()) + 2);
  }
};

}  // namespace

NewsList::NewsList(NewsService& news, std::function<bool(const QUrl&)> openURL, QWidget* parent)
    : QWidget(parent),
      news_(news),
      openURL_(std::move(openURL)),
      scroller_(new QScrollArea(this)),
      rows_(new QWidget),
      rowColumn_(new QVBoxLayout(rows_)) {
  setObjectName(QStringLiteral("newsList"));
  setFixedWidth(listWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* header = new QLabel(localized(QStringLiteral("What's new")), this);
  header->setFont(ControlFont{14, QFont::DemiBold}.font());
  header->setContentsMargins(14, 14, 14, 14);
  column->addWidget(header);
  auto* divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  column->addWidget(divider);
  rowColumn_->setContentsMargins(14, 14, 14, 14);
  rowColumn_->setSpacing(14);
  // The scroll area takes ownership of rows_, which was made without a parent. Its layout already
  // exists by now, as QScrollArea requires.
  scroller_->setWidget(rows_);
  scroller_->setWidgetResizable(true);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column->addWidget(scroller_);
  connect(&news_, &NewsService::changed, this, &NewsList::rebuild);
  // The signal tells only of later changes, so items the service already holds are shown by this
  // call.
  rebuild();
}

bool NewsList::isOpenable(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool NewsList::openLink(const QUrl& url) {
  // The feed is outside input: the program's own links or a file must never run from it.
  if (!isOpenable(url)) return false;
  return openURL_ ? openURL_(url) : QDesktopServices::openUrl(url);
}

void NewsList::rebuild() {
  // takeAt() hands over only the layout item; the row is still a child of rows_ and needs its own
  // delete. The closing stretch has no widget, and deleting null does nothing.
  while (QLayoutItem* item = rowColumn_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const NewsItem& item : news_.items()) rowColumn_->addWidget(makeRow(item, !news_.seen().contains(item.id)));
  rowColumn_->addStretch(1);
  rows_->adjustSize();
  // The cap applies to the scroll area alone: rows of 250 give a height of 250, rows of 900 give
  // 420 and scroll. The stretch above keeps rows at the top if there is room to spare.
  scroller_->setFixedHeight(std::min(maxListHeight, rows_->sizeHint().height()));
  adjustSize();
}

QWidget* NewsList::makeRow(const NewsItem& item, bool unseen) {
  auto* row = new QWidget(rows_);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(10);
  line->setAlignment(Qt::AlignTop);
  auto* icon = new QLabel(row);
  icon->setObjectName(item.symbolName());
  icon->setFixedWidth(18);
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  icon->setPixmap(symbolPixmap(item.symbolName(), 16, Palette::accent.resolve(*this), devicePixelRatioF()));
  line->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  auto* titleLine = new QHBoxLayout;
  // Shown as sent: plain text, never translated.
  auto* title = new QLabel(item.title, row);
  // A QLabel guesses the format by default, so a title containing tags could otherwise be rendered
  // as rich text.
  title->setTextFormat(Qt::PlainText);
  title->setFont(ControlFont{13, QFont::DemiBold}.font());
  title->setWordWrap(true);
  titleLine->addWidget(title, 1);
  if (unseen) {
    auto* dot = new QLabel(row);
    dot->setObjectName(QStringLiteral("unseenDot"));
    dot->setFixedSize(6, 6);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(Palette::accent.resolve(*this).name()));
    titleLine->addWidget(dot);
  }
  texts->addLayout(titleLine);
  if (item.body && !item.body->isEmpty()) {
    auto* body = new NewsBody(row);
    body->setObjectName(QStringLiteral("newsBody"));
    QPalette ink = body->palette();
    ink.setColor(QPalette::Text, Palette::textTertiary.resolve(*this));
    body->setPalette(ink);
    body->document()->setMarkdown(*item.body, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                                              QTextDocument::MarkdownNoHTML));
    // Measured only now, once the font and the text that determine the height are set.
    body->fit();
    connect(body, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { openLink(url); });
    texts->addWidget(body);
  }
  auto* footer = new QHBoxLayout;
  footer->setSpacing(10);
  if (const std::optional<QDateTime> date = parseNewsDate(item.published_at)) {
    auto* when = new ToneLabel(Palette::textTertiary, {10.5}, row);
    // Converted to local time first, which can move the day: 2026-01-01T23:30:00Z is already 2
    // January at UTC+2. An unreadable date only leaves this label out.
    when->setText(abbreviatedDateText(date->toLocalTime()));
    footer->addWidget(when);
  }
  // Strict parsing makes a malformed address invalid instead of repairing it, and the row then has
  // no "Learn more". The scheme isn't checked here but on the click, in openLink().
  const QUrl link = item.url ? QUrl(*item.url, QUrl::StrictMode) : QUrl();
  if (item.url && link.isValid() && !item.url->isEmpty()) {
    // The "#" only makes the text a link that can be activated. The real address stays out of the
    // markup and is captured by the handler below.
    auto* more = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(localized(QStringLiteral("Learn more")).toHtmlEscaped()), row);
    more->setObjectName(QStringLiteral("learnMore"));
    more->setFont(ControlFont{11}.font());
    more->setTextFormat(Qt::RichText);
    more->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(more, &QLabel::linkActivated, this, [this, link] { openLink(link); });
    footer->addWidget(more);
  }
  footer->addStretch(1);
  texts->addLayout(footer);
  line->addLayout(texts, 1);
  return row;
}

}  // namespace qv
