// The export sheet: its rows and summary from the document, what it starts
// from, and Return, Esc and the missing exporter.
#include "EditorViewsFixture.h"

#include "app/controls/Segmented.h"
#include "app/controls/SwitchRow.h"
#include "app/editorui/ExportSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace qv {
namespace {

using test::cut;
using test::documentWithScenes;

// Checks the export sheet from the inside out: first the functions that make its texts and
// starting choices, then the dialog itself. Nearly every document starts from this helper, one
// screen-and-camera scene from zero with no cuts or captions, and a test changes only the fields
// it is about. The dialog tests pass in the exporter as a callable: an empty one turns Export off,
// and a recording one shows what would be rendered and how often.
EditDocument plainDocument(double duration = 60) {
  return documentWithScenes(duration, {{0, StageScene::screenAndCamera}});
}

TEST(ExportSheetText, TheFormatRowsJoinRatioAndDescriptionWithAnEmDash) {
  const std::optional<EditDocument> none;
  EditDocument wide = plainDocument();
  wide.settings.customAspectWidth = 2.39;
  wide.settings.customAspectHeight = 1;
  struct Case {
    StageAspect aspect;
    std::optional<EditDocument> doc;
    const char* label;
  };
  // The custom ratio comes twice: with no document to read it from, the label falls back to 21:9,
  // while the document above gives 2.39:1.
  for (const Case& c : std::vector<Case>{
           {StageAspect::landscape, none, "16:9 — Widescreen — YouTube, most streams and calls"},
           {StageAspect::portrait, none, "9:16 — Vertical — Reels, Shorts, TikTok"},
           {StageAspect::square, none, "1:1 — Square — feeds"},
           {StageAspect::standard, none, "4:3 — Classic — slides and older displays"},
           {StageAspect::standardPortrait, none, "3:4 — Tall — Instagram and LinkedIn feed posts"},
           {StageAspect::custom, none, "Custom (21:9)"},
           {StageAspect::custom, wide, "Custom (2.39:1)"}}) {
    // The labels hold an em dash as UTF-8 bytes, so they are decoded explicitly.
    EXPECT_EQ(exportFormatLabel(c.aspect, c.doc), QString::fromUtf8(c.label));
  }
}

TEST(ExportSheetText, TheSummaryGivesTheKeptLengthAndTheFileSafeProjectFolder) {
  EditDocument cutDown = plainDocument(192);
  // 192 seconds less the 12 cut between 30 and 42 leave 180, shown as 00:03:00.
  cutDown.cuts = {cut(30, 42)};
  struct Case {
    std::optional<EditDocument> doc;
    const char* project;
    const char* summary;
  };
  // The other rows are edge cases: no document counts as zero length, a slash in the project name
  // becomes a hyphen, and a name of blanks becomes Untitled.
  for (const Case& c : std::vector<Case>{{cutDown, "Demo", "MP4 · 00:03:00 · saved to Demo/Exports"},
                                         {std::nullopt, "Demo", "MP4 · 00:00:00 · saved to Demo/Exports"},
                                         {plainDocument(5), "A/B", "MP4 · 00:00:05 · saved to A-B/Exports"},
                                         {plainDocument(5), "  ", "MP4 · 00:00:05 · saved to Untitled/Exports"}}) {
    EXPECT_EQ(exportSummary(c.doc, QString::fromUtf8(c.project)), QString::fromUtf8(c.summary));
  }
}

TEST(ExportSheetChoices, TheSheetStartsFromTheDocumentWithTheSubRipFileOn) {
  EditDocument captioned = plainDocument();
  captioned.settings.aspect = StageAspect::square;
  captioned.settings.quality = 2160;
  captioned.showCaptions = true;
  EditDocument odd = plainDocument();
  odd.settings.quality = 720;
  struct Case {
    std::optional<EditDocument> doc;
    ExportChoices choices;
  };
  // The values are aspect, quality, burned-in captions and the SubRip file. The last is on in all
  // three rows, while burning in follows showCaptions.
  for (const Case& c : std::vector<Case>{{std::nullopt, {StageAspect::landscape, 1080, false, true}},
                                         {captioned, {StageAspect::square, 2160, true, true}},
                                         {odd, {StageAspect::landscape, 720, false, true}}}) {
    EXPECT_EQ(initialExportChoices(c.doc), c.choices);
  }
}

TEST(ExportSheet, AnOddQualitySelectsNoSegmentAndWithoutCaptionsTheTogglesAreOff) {
  EditDocument odd = plainDocument();
  odd.settings.quality = 720;
  ExportSheet sheet(odd, QStringLiteral("Demo"), {});
  // No segment stands for 720, so none is selected, yet the choice keeps 720 and does not jump to
  // a listed quality.
  EXPECT_EQ(sheet.resolution()->selectedIndex(), -1);
  EXPECT_EQ(sheet.choices().quality, 720);
  EXPECT_FALSE(sheet.burnSwitch()->isEnabled());
  EXPECT_FALSE(sheet.srtSwitch()->isEnabled());
  // The switch is disabled, but the choice behind it stays on.
  EXPECT_TRUE(sheet.choices().srt);
  EXPECT_EQ(sheet.formatMenu()->count(), 6);
  EXPECT_EQ(sheet.formatMenu()->currentText(), QStringLiteral("16:9 — Widescreen — YouTube, most streams and calls"));
  EXPECT_EQ(sheet.summary()->text(), QStringLiteral("MP4 · 00:01:00 · saved to Demo/Exports"));
  EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
  EXPECT_EQ(sheet.width(), ExportSheet::sheetWidth);

  CaptionLine line;
  line.start = 1;
  line.end = 2;
  line.text = QStringLiteral("Hello");
  // The second sheet gets both a caption line and showCaptions, so its burn switch is usable and
  // already on.
  odd.captions = {line};
  odd.showCaptions = true;
  ExportSheet captioned(odd, QStringLiteral("Demo"), {});
  EXPECT_TRUE(captioned.burnSwitch()->isEnabled());
  EXPECT_TRUE(captioned.choices().burn);
  // A click on a segment replaces the odd 720 with that segment's own quality.
  captioned.resolution()->segment(1)->click();
  EXPECT_EQ(captioned.choices().quality, 2160);
}

TEST(ExportSheet, WithoutAnExporterTheButtonIsOffAndSaysWhy) {
  ExportSheet sheet(plainDocument(), QStringLiteral("Demo"), {});
  // Shown first, because a sheet that was never on screen could not prove that Return left it
  // open.
  sheet.show();
  EXPECT_FALSE(sheet.exportButton()->isEnabled());
  EXPECT_TRUE(sheet.exportButton()->toolTip().contains(QStringLiteral("exporter")));
  QTest::keyClick(&sheet, Qt::Key_Return);
  EXPECT_TRUE(sheet.isVisible()) << "Return does nothing while Export is off";
}

TEST(ExportSheet, ReturnExportsTheChoicesAndClosesEscCancels) {
  std::vector<std::pair<ExportChoices, QString>> asked;
  // Records each call in place of rendering, so the number of entries is the number of exports
  // asked for.
  const auto exporter = [&](const ExportChoices& c, const QString& project) { asked.emplace_back(c, project); };

  ExportSheet sheet(plainDocument(), QStringLiteral("A/B"), exporter);
  sheet.show();
  EXPECT_EQ(sheet.exportButton()->toolTip(), QStringLiteral("Render the MP4 into the project's Exports folder (Return)"));
  // Entry 1 is portrait. The export below must carry it although no user signal was sent for the
  // change.
  sheet.formatMenu()->setCurrentIndex(1);
  QTest::keyClick(&sheet, Qt::Key_Return);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, (ExportChoices{StageAspect::portrait, 1080, false, true}));
  // The exporter gets the raw name, although the sheet's summary shows such a name with a hyphen.
  EXPECT_EQ(asked[0].second, QStringLiteral("A/B")) << "the model makes the name file-safe itself";
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(sheet.result(), QDialog::Accepted);

  ExportSheet cancelled(plainDocument(), QStringLiteral("Demo"), exporter);
  cancelled.show();
  EXPECT_EQ(cancelled.cancelButton()->toolTip(), QStringLiteral("Close without exporting (Esc)"));
  QTest::keyClick(&cancelled, Qt::Key_Escape);
  EXPECT_FALSE(cancelled.isVisible());
  // Still the one export from the first sheet: Esc closed the second without calling the exporter.
  EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
}  // namespace qv
