// The library page over real take folders (the recorder's manifests, movies
// made by ffmpeg) in a home of the test's own, on a quiet real engine.
#include "StudioTestEngine.h"
#include "support/LibraryTakes.h"
#include "support/TestSupport.h"

#include "app/library/LibraryView.h"
#include "app/library/TakeCard.h"
#include "app/library/ThumbnailImage.h"
#include "app/root/RootView.h"
#include "app/stage/CallPlaybackBanner.h"
#include "engine/CallPlayback.h"
#include "engine/StudioEngine.h"
#include "media/TakeThumbnails.h"
#include "platform/UserDefaults.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Shows a real LibraryView over take folders made on disk and checks what it lists, which cards it
// makes, and what the cards' menus do to the folders, the host callbacks and the call's playback.
// The fixture points the home and data folders into the test's directory, a test then writes its
// takes, and the first view() call builds the page and waits for it to settle. Whatever changes on
// disk after that needs a reload or a wait. Listing, card making and thumbnails finish over later
// event loop turns, so tests poll for them instead of checking at once.
QDateTime at(int hour) { return QDateTime(QDate(2026, 3, 4), QTime(hour, 0), Qt::UTC); }

class LibraryViewTest : public test::StudioEngineTest {
 protected:
  void SetUp() override {
    StudioEngineTest::SetUp();
    for (const char* name : {"HOME", "XDG_DATA_HOME"}) saved_.emplace_back(name, qgetenv(name));
    qputenv("HOME", QFile::encodeName(dir_.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
  }
  // The view is built from parts of engine(), so it goes before the base class tears down. The
  // environment comes back last, so the teardown still runs with the test's own folders.
  void TearDown() override {
    view_.reset();
    StudioEngineTest::TearDown();
    for (const auto& [name, value] : saved_) qputenv(name.c_str(), value);
  }

  // Alpha with two takes, beta with one of 46 s in red, green and blue slots.
  void makeTree() {
    // Alpha's lengths add up to 10 + 12 = 22 s and beta's single take has 46 s, so each group
    // header has a text of its own. The start hours differ, which gives the sort a definite order.
    ASSERT_FALSE(test::makeLibraryTake("Alpha", "Take 1", at(9), 10, {"yellow"}).isEmpty());
    ASSERT_FALSE(test::makeLibraryTake("Alpha", "Take 2", at(10), 12, {"magenta"}).isEmpty());
    beta_ = test::makeLibraryTake("beta", "Take 1", at(11), 46, {"red", "lime", "blue"});
    ASSERT_FALSE(beta_.isEmpty());
  }

  // Built on first use, so a test can write its folders before the page reads them. The two
  // callbacks only record: edited_ gets the names of takes sent to the editor, changed_ counts the
  // change reports.
  LibraryView& view() {
    if (!view_) {
      view_ = std::make_unique<LibraryView>(
          libraryParts(engine()), [this](const TakeSummary& take) { edited_ << take.name; }, [this] { ++changed_; });
      view_->resize(1100, 800);
      view_->show();
      // New manifests are read off the main thread; the listing follows, and
      // its cards a few each turn.
      EXPECT_TRUE(test::pollUntil([this] { return view_->listingComplete() && view_->cardsComplete(); }));
    }
    return *view_;
  }

  // The cards once those in reach are all made (a few are made each turn).
  std::vector<TakeCard*> cards() {
    EXPECT_TRUE(test::pollUntil([this] { return view().cardsComplete(); }));
    return view().cards();
  }

  // The first card with this title wins, and nullptr means there is none. Both projects of
  // makeTree have a "Take 1", so a test must narrow the search first or compare folders instead.
  TakeCard* card(const QString& title) {
    for (TakeCard* c : cards())
      if (c->take().displayName() == title && c->take().folder.contains(u'/')) return c;
    return nullptr;
  }

  // Sent straight to the widget, so the handler has run on return and the real cursor plays no
  // part. No hit test is made either: x may equal the width, one pixel past the last column.
  static void movePointer(QWidget* area, double x) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, area->height() / 2.0), area->mapToGlobal(QPointF(x, 0)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
  }

  std::unique_ptr<LibraryView> view_;
  std::vector<std::pair<std::string, QByteArray>> saved_;
  QString beta_;
  QStringList edited_;
  int changed_ = 0;
};

// Each channel may be off by up to 39, since the colours come out of an encoded movie: for pure
// red, 216 in the red channel passes and 215 does not.
bool near(QRgb pixel, QRgb want) {
  return std::abs(qRed(pixel) - qRed(want)) < 40 && std::abs(qGreen(pixel) - qGreen(want)) < 40 &&
         std::abs(qBlue(pixel) - qBlue(want)) < 40;
}

// No take is written here, so the page lists the empty home. The project picker has nothing to
// offer and hides, while search and sort stay.
TEST_F(LibraryViewTest, WithoutProjectsTheToolbarStaysAndTheRootIsNamed) {
  view();
  EXPECT_EQ(view().emptyTitle(), QStringLiteral("No takes yet"));
  EXPECT_EQ(view().countLabel()->text(), QStringLiteral("0 takes"));
  EXPECT_FALSE(view().projectPicker()->isVisible());
  EXPECT_TRUE(view().searchField()->isVisible());
  EXPECT_TRUE(view().sortPicker()->isVisible());
}

TEST_F(LibraryViewTest, ListsGroupsSearchesAndSorts) {
  makeTree();
  view();
  EXPECT_EQ(view().countLabel()->text(), QStringLiteral("3 takes"));
  EXPECT_EQ(view().groupHeaders(), (QStringList{"2 takes \u00B7 00:00:22", "1 take \u00B7 00:00:46"}));
  EXPECT_TRUE(view().projectPicker()->isVisible());
  ASSERT_EQ(cards().size(), 3u);
  // The word occurs only in the project's name, so the search must look there too. The count label
  // keeps the total of 3 while the headers follow the filter.
  view().searchField()->setText(QStringLiteral("beta"));
  EXPECT_EQ(view().countLabel()->text(), QStringLiteral("3 takes"));
  EXPECT_EQ(view().groupHeaders(), QStringList{"1 take \u00B7 00:00:46"});
  view().searchField()->setText(QStringLiteral("nowhere"));
  EXPECT_EQ(view().emptyTitle(), QStringLiteral("Nothing matches"));
  // A search of nothing but spaces counts as no search, so all takes return instead of the
  // "Nothing matches" page.
  view().searchField()->setText(QStringLiteral("   "));
  EXPECT_EQ(cards().size(), 3u);

  // The order is stored and changes only the takes inside each project.
  view().sortPicker()->setCurrentIndex(view().sortPicker()->findData(QStringLiteral("oldest")));
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
  // sends it by hand.
  emit view().sortPicker()->activated(view().sortPicker()->currentIndex());
  EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("library.sort")), QStringLiteral("oldest"));
  QStringList order;
  // The parent folder's name tells the two "Take 1" apart: a folder ending in Alpha/Take 1 gives
  // "Alpha/Take 1". Oldest first puts 9:00 before 10:00 inside Alpha, and beta stays behind it.
  for (TakeCard* c : cards()) order << QFileInfo(c->take().folder).dir().dirName() + u'/' + c->take().name;
  EXPECT_EQ(order, (QStringList{"Alpha/Take 1", "Alpha/Take 2", "beta/Take 1"}));
}

TEST_F(LibraryViewTest, AnExcerptGrowsItsCardAndTheProjectsBelowMakeRoom) {
  makeTree();
  // Alpha's first take, titled "Opening", said "take it away" (the editor's caption file).
  QString alphaFirst;
  for (const ProjectSummary& project : listProjects())
    for (const TakeSummary& take : project.takes)
      if (project.name == QStringLiteral("Alpha") && take.name == QStringLiteral("Take 1")) alphaFirst = take.folder;
  ASSERT_FALSE(alphaFirst.isEmpty());
  ASSERT_FALSE(setTakeTitle(QStringLiteral("Opening"), alphaFirst));
  QFile edit(QDir(alphaFirst).filePath(QStringLiteral("edit.json")));
  ASSERT_TRUE(edit.open(QIODevice::WriteOnly));
  edit.write(R"({"captions":[{"text":"so take it away"}]})");
  edit.close();
  // The captions are read after the page is up. They must have arrived before the height is
  // measured and the search typed, or there would be no excerpt to grow the card.
  ASSERT_TRUE(test::pollUntil([this] { return !view().transcripts().isEmpty(); }));
  // Looks the card up afresh on each call, so no pointer is kept across a search that may replace
  // the cards.
  const auto cardOf = [this](const QString& folder) -> TakeCard* {
    for (TakeCard* c : cards())
      if (c->take().folder == folder) return c;
    return nullptr;
  };
  ASSERT_NE(cardOf(alphaFirst), nullptr);
  const int before = cardOf(alphaFirst)->height();
  // Beta's header is found by its text, which no other group shares. The result is its top edge in
  // page coordinates, or -1 if it is missing, which the check on headerBefore catches.
  const auto betaHeader = [this] {
    for (QLabel* line : view().findChildren<QLabel*>(QStringLiteral("groupCount")))
      if (line->text() == QStringLiteral("1 take \u00B7 00:00:46")) return line->mapTo(&view(), QPoint(0, 0)).y();
    return -1;
  };
  const int headerBefore = betaHeader();
  ASSERT_GT(headerBefore, 0);

  // Every folder name holds "take": the same cards stay, and the one whose
  // title does not shows what was said.
  view().searchField()->setText(QStringLiteral("take"));
  ASSERT_TRUE(test::pollUntil([&] { return cardOf(alphaFirst) && cardOf(alphaFirst)->height() > before; }));
  EXPECT_EQ(cards().size(), 3u);
  const TakeCard* grown = cardOf(alphaFirst);
  // This is the first pixel row below the grown card. Moving down alone would not be enough: the
  // header must also clear this edge, or the two would overlap.
  const int grownBottom = grown->mapTo(&view(), QPoint(0, grown->height())).y();
  EXPECT_GT(betaHeader(), headerBefore) << "the next project moved down with the taller row";
  EXPECT_GT(betaHeader(), grownBottom);
}

TEST_F(LibraryViewTest, RightToLeftTheFirstCardOfARowSitsAtTheRight) {
  makeTree();
  view();
  // The first two cards are Alpha's two takes, side by side in one row, so their x positions show
  // the direction. An empty page gives -1.
  const auto firstX = [this] {
    const auto shown = cards();
    return shown.empty() ? -1 : shown.front()->mapTo(&view(), QPoint(0, 0)).x();
  };
  const auto secondX = [this] { return cards().size() < 2 ? -1 : cards()[1]->mapTo(&view(), QPoint(0, 0)).x(); };
  ASSERT_LT(firstX(), secondX());
  view().setLayoutDirection(Qt::RightToLeft);
  EXPECT_TRUE(test::pollUntil([&] { return firstX() > secondX(); }));
  // Also rules out a row that is mirrored but still packed against the left edge: at a width of
  // 1100 the first card must start beyond 550.
  EXPECT_GT(firstX(), view().width() / 2);
}

TEST_F(LibraryViewTest, APointerAcrossTheThumbnailPicksFrameAndTime) {
  makeTree();
  view().searchField()->setText(QStringLiteral("beta"));
  TakeCard* beta = card(QStringLiteral("Take 1"));
  ASSERT_NE(beta, nullptr);
  QWidget* area = beta->thumbnailArea();
  ASSERT_GT(area->width(), 100);
  EXPECT_EQ(beta->badgeText(), QStringLiteral("00:00:46"));
  // With no pointer over it, the card shows frame 2 and the full length. The end of the test
  // checks that it returns to both.
  EXPECT_EQ(beta->thumbnail()->frameIndex(), 2);
  struct Row {
    double share;
    int frame;
    QString badge;
    QRgb colour;
  };
  // The time is the share of 46 s, so 0.5 gives 23 s. The right edge stays on frame 23, the last
  // one, and the three positions fall in the first, middle and last colour.
  for (const Row& row : std::vector<Row>{{0, 0, "00:00:00", qRgb(255, 0, 0)},
                                         {0.5, 12, "00:00:23", qRgb(0, 255, 0)},
                                         {1, 23, "00:00:46", qRgb(0, 0, 255)}}) {
    SCOPED_TRACE(row.share);
    movePointer(area, row.share * area->width());
    EXPECT_EQ(beta->thumbnail()->frameIndex(), row.frame);
    EXPECT_EQ(beta->badgeText(), row.badge);
    ThumbnailImage* image = beta->thumbnail();
    // Frame number and time change with the event itself, but the picture arrives later from the
    // movie, hence the long wait. The null check comes first because an empty image has no pixel
    // to read.
    ASSERT_TRUE(test::pollUntil(
        [&] { return !image->image().isNull() && near(image->image().pixel(image->image().width() / 2, 90), row.colour); },
        std::chrono::seconds(30)));
  }
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(area, &leave);
  EXPECT_EQ(beta->scrub(), std::nullopt);
  EXPECT_EQ(beta->thumbnail()->frameIndex(), 2);
  EXPECT_EQ(beta->badgeText(), QStringLiteral("00:00:46"));
}

TEST_F(LibraryViewTest, RenamingWithSpacesOnlyGoesBackToTheNumber) {
  makeTree();
  view();
  ASSERT_FALSE(setTakeTitle(QStringLiteral("Launch"), beta_));
  // The title was written behind the page's back, so the page has to list the folders again before
  // a card can carry it.
  view().reload();
  TakeCard* launch = card(QStringLiteral("Launch"));
  ASSERT_NE(launch, nullptr);
  EXPECT_TRUE(launch->subtitleLabel()->text().endsWith(QStringLiteral(" \u00B7 Take 1")));
  QAction* rename = launch->moreMenu()->actions().at(0);
  // The menu is used by position, so the text is checked first: a reordered menu fails here
  // instead of running another action.
  ASSERT_EQ(rename->text(), QStringLiteral("Rename…"));
  rename->trigger();
  // trigger() has to return with the dialog still open, since the test types into it afterwards. A
  // dialog that blocked would hang here.
  auto* dialog = view().window()->findChild<QDialog*>(QStringLiteral("renameTake"));
  ASSERT_NE(dialog, nullptr);
  auto* field = dialog->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), QStringLiteral("Launch"));
  field->setText(QStringLiteral("   "));
  QTest::keyClick(field, Qt::Key_Return);
  // Without a stored title the take goes by its folder's name again, so the card is no longer
  // found as "Launch".
  EXPECT_FALSE(QFileInfo::exists(beta_ + QStringLiteral("/title.txt")));
  EXPECT_EQ(changed_, 1) << "one Return renamed once";
  EXPECT_EQ(card(QStringLiteral("Launch")), nullptr);
}

TEST_F(LibraryViewTest, TrashingMovesTheFolderAndEditGoesToTheHost) {
  makeTree();
  view();
  TakeCard* beta = nullptr;
  for (TakeCard* c : cards())
    if (c->take().folder == beta_) beta = c;
  ASSERT_NE(beta, nullptr);
  // The caller owns this menu and deletes it at the end of the test.
  QMenu* context = beta->makeContextMenu(&view());
  QStringList items;
  for (QAction* a : context->actions()) items << a->text();
  // The empty text is the separator. It takes position 4, which makes "Move to Trash…" position 5
  // below.
  EXPECT_EQ(items, (QStringList{"Play", "Edit", "Rename…", "Show in Folder", "", "Move to Trash…"}));
  context->actions().at(1)->trigger();
  EXPECT_EQ(edited_, QStringList{"Take 1"});
  context->actions().at(5)->trigger();
  QMessageBox* ask = view().openAlert();
  ASSERT_NE(ask, nullptr);
  // Return accepts the question's default button, which here carries out the move.
  QTest::keyClick(ask, Qt::Key_Return);
  EXPECT_FALSE(QFileInfo::exists(beta_));
  // The desktop trash layout under XDG_DATA_HOME: the folder itself goes into files, and a
  // .trashinfo entry of the same name into info.
  EXPECT_TRUE(QFileInfo::exists(dir_.filePath(QStringLiteral("data/Trash/files/Take 1/program.mov"))));
  EXPECT_TRUE(QFileInfo::exists(dir_.filePath(QStringLiteral("data/Trash/info/Take 1.trashinfo"))));
  // The folders are listed again off the main thread.
  ASSERT_TRUE(test::pollUntil([this] { return view().listingComplete(); }));
  EXPECT_EQ(view().countLabel()->text(), QStringLiteral("2 takes"));
  // Only the trashing is reported as a change; handing the take to the editor is not.
  EXPECT_EQ(changed_, 1);
  delete context;
}

TEST_F(LibraryViewTest, TrashingTheTakeThatPlaysIntoTheCallStopsThePlaybackFirst) {
  makeTree();
  view();
  TakeCard* beta = nullptr;
  for (TakeCard* c : cards())
    if (c->take().folder == beta_) beta = c;
  ASSERT_NE(beta, nullptr);
  QAction* intoCall = beta->moreMenu()->actions().at(1);
  ASSERT_EQ(intoCall->text(), QStringLiteral("Play into call"));
  intoCall->trigger();
  const QString movie = beta_ + QStringLiteral("/program.mov");
  ASSERT_EQ(engine().callPlayback().playing(), std::optional<QString>(movie));
  auto* banner = view().findChild<CallPlaybackBanner*>();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->isVisible()) << "the call's playback shows over the library";
  EXPECT_EQ(banner->y(), 60);
  // Where the folder was when the playback stopped.
  std::optional<bool> folderThereAtStop;
  // Keeps only the first moment at which nothing plays any more. If the playback never stopped,
  // the optional stays empty and the comparison with true below fails.
  QObject::connect(&engine(), &StudioEngine::changed, &view(), [&] {
    if (!folderThereAtStop && !engine().callPlayback().playing()) folderThereAtStop = QFileInfo::exists(beta_);
  });
  // Called directly, so no question comes up and the playback, banner and folder can be checked
  // right after it returns.
  view().moveToTrash(beta->take());
  EXPECT_EQ(engine().callPlayback().playing(), std::nullopt);
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(folderThereAtStop, std::optional<bool>(true));
  EXPECT_FALSE(QFileInfo::exists(beta_));

  // Another take playing into the call goes on.
  const QString other = cards().front()->take().folder;
  cards().front()->moreMenu()->actions().at(1)->trigger();
  view().moveToTrash(cards().back()->take());
  EXPECT_EQ(engine().callPlayback().playing(), std::optional<QString>(other + QStringLiteral("/program.mov")));
  engine().callPlayback().stop();
}

// Start times are p * 100 + t seconds after 01:00. As t stays at 20 or below, no two takes share
// one; the last is 24 * 100 + 20 = 2420 s.
TEST_F(LibraryViewTest, CardsAreMadeOnlyForTheRowsInView) {
  // 500 takes in 25 projects, listed as the recorder writes them (no movies:
  // the cards show their placeholders).
  for (int p = 0; p < 25; ++p)
    for (int t = 1; t <= 20; ++t)
      ASSERT_FALSE(test::makeLibraryTake(QStringLiteral("Project %1").arg(p, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("Take %1").arg(t), at(1).addSecs(p * 100 + t), 10)
                       .isEmpty());
  view();
  ASSERT_EQ(view().countLabel()->text(), QStringLiteral("500 takes"));
  auto* scroll = view().findChild<QScrollArea*>(QStringLiteral("libraryScroll"));
  ASSERT_NE(scroll, nullptr);
  QScrollBar* bar = scroll->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 10 * scroll->viewport()->height()) << "the grid is as tall as all 500 cards";
  // Counts the card widgets that exist, not those the page reports. A card released with
  // deleteLater still counts until its deferred delete is sent, so that is flushed before each
  // count.
  const auto liveCards = [this] { return int(view().findChildren<QWidget*>(QStringLiteral("takeCard")).size()); };
  const auto projectOf = [](TakeCard* c) { return QFileInfo(c->take().folder).dir().dirName(); };
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const int atTop = liveCards();
  EXPECT_GT(atTop, 0);
  EXPECT_LT(atTop, 40) << "a screenful of cards, not 500";
  EXPECT_EQ(projectOf(cards().front()), QStringLiteral("Project 00"));

  bar->setValue(bar->maximum());
  ASSERT_TRUE(test::pollUntil([this] { return view().cardsComplete(); }));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_LT(liveCards(), 40);
  ASSERT_FALSE(cards().empty());
  EXPECT_EQ(projectOf(cards().back()), QStringLiteral("Project 24"));
  EXPECT_NE(projectOf(cards().front()), QStringLiteral("Project 00")) << "the top's cards are gone";
  // Every card made sits where the viewport shows it or a row away.
  for (TakeCard* c : cards()) {
    const QRect place(c->mapTo(scroll->viewport(), QPoint(0, 0)), c->size());
    // The viewport is extended above and below by one card height plus 40: a card 200 high may lie
    // up to 240 pixels outside it.
    EXPECT_TRUE(place.intersects(scroll->viewport()->rect().adjusted(0, -place.height() - 40, 0, place.height() + 40)));
  }

  bar->setValue(0);
  ASSERT_TRUE(test::pollUntil([this] { return view().cardsComplete(); }));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The same number as at the start shows that scrolling down and back leaves no extra cards
  // behind.
  EXPECT_EQ(liveCards(), atTop);
  EXPECT_EQ(projectOf(cards().front()), QStringLiteral("Project 00"));
}

TEST_F(LibraryViewTest, AFrameThatCouldNotBeMadeIsAskedForAgain) {
  const QString folder = test::makeLibraryTake("Alpha", "Take 1", at(9), 10);  // no movie yet
  ASSERT_FALSE(folder.isEmpty());
  // The thumbnail maker is shared by the whole process, so only the rise of its count says
  // something about this test.
  const int before = TakeThumbnails::shared().generatedCount();
  view();
  ASSERT_EQ(cards().size(), 1u);
  ThumbnailImage* image = cards().front()->thumbnail();
  view().repaint();
  // The count also rises for an attempt that yields no picture. Waiting for it makes sure the
  // failure has happened before the movie is put in place.
  ASSERT_TRUE(test::pollUntil([&] { return TakeThumbnails::shared().generatedCount() > before; }));
  EXPECT_TRUE(image->image().isNull()) << "no movie: the placeholder stays";
  ASSERT_TRUE(test::makeSlotMovie(folder + QStringLiteral("/program.mov"), 10, {"red"}));
  // Back on screen (the tab shown again), the frame is asked for once more.
  view().hide();
  view().show();
  view().repaint();
  // The same ThumbnailImage must fill in. If the failed attempt were remembered as final, this
  // would time out.
  ASSERT_TRUE(test::pollUntil([&] { return !image->image().isNull(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(near(image->image().pixel(image->image().width() / 2, image->image().height() / 2), qRgb(255, 0, 0)));
}

}  // namespace
}  // namespace qv
