// Damaged and hostile model files: each must be refused with a ModelError (the
// "background effects unavailable" path), never crash the program or make it
// allocate more than a small model needs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <cstdlib>

#include "ChildProcess.h"
#include "TfliteWriter.h"
#include "VisionTestSupport.h"
#include "capture/VisionModels.h"
#include "vision/ModelFiles.h"
#include "vision/TfliteGeometry.h"
#include "vision/TfliteReader.h"
#include "support/TestSupport.h"

namespace qv::test {
namespace {

std::string fixture(const char* name) {
  return (sourceDir() + QStringLiteral("/tests/vision/fixtures/") + QLatin1String(name)).toStdString();
}

struct HostileFile {
  const char* file;
  const char* reason;  // part of the refusal, naming the value that doesn't fit
};

// A dilation of 771751937 that once crashed the inference library, a pool
// filter of 536870915 for which it asked for 6.3 GB, and a [2,61698,1026,2]
// constant over a 64-byte buffer that was allocated at its declared size before
// the sizes were compared.
const std::vector<HostileFile>& hostileFiles() {
  static const std::vector<HostileFile> files = {
      {"tflite-depthwise-dilation-segv.tflite", "dilation 771751937"},
      {"tflite-avgpool-filter-6GiB.tflite", "window of 536870915"},
      {"tflite-1GiB-constant.tflite", "has the wrong size"},
  };
  return files;
}

TEST(HostileModels, AreRefusedForTheValueThatDoesNotFit) {
  for (const auto& h : hostileFiles()) {
    SCOPED_TRACE(h.file);
    const std::string path = fixture(h.file);
    try {
      loadModelFile(path);
      ADD_FAILURE() << "the model loaded";
    } catch (const ModelError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(h.reason), std::string::npos) << what;
      EXPECT_EQ(what.rfind(path, 0), 0u) << what;
    }
  }
}

// Found by the fuzz target: a network asked for no outputs crashed the
// inference library.
TEST(HostileModels, ModelWithoutOutputsIsRefused) {
  const std::vector<WriterTensor> tensors = {{{1, 2, 2, 1}, TfliteType::float32, {}, "in"},
                                             {{1, 2, 2, 1}, TfliteType::float32, {}, "out"}};
  const TfliteModel model = TfliteReader::read(writeTflite(tensors, {{TfliteOp::relu, "", {0}, {1}, {}, {}}}, {0}, {}));
  try {
    importChecked(model);
    ADD_FAILURE() << "the model was accepted";
  } catch (const ModelError& e) {
    EXPECT_NE(std::string(e.what()).find("no outputs"), std::string::npos) << e.what();
  }
}

// In a process of its own, so a crash or an allocation shows without taking the
// test program down; the probe caps its address space 64 MB above its start
// (no cap under the sanitizers, whose shadow memory needs the room) and reports
// its peak resident growth.
struct ProbeReport {
  ChildResult child;
  long peakGrowthKb = -1;
};

ProbeReport probe(const std::vector<std::string>& arguments) {
  ProbeReport report{runChild(QV_MODEL_PROBE, arguments)};
  const std::string label = "peak growth kB: ";
  if (const auto at = report.child.output.find(label); at != std::string::npos)
    report.peakGrowthKb = std::strtol(report.child.output.c_str() + at + label.size(), nullptr, 10);
  return report;
}

constexpr long sixtyFourMegabytesKb = 64 * 1024;

TEST(HostileModels, AreRefusedWithoutCrashOrLargeAllocation) {
  for (const auto& h : hostileFiles()) {
    SCOPED_TRACE(h.file);
    const auto report = probe({fixture(h.file)});
    ASSERT_TRUE(report.child.exited) << "signal " << report.child.signal << "\n" << report.child.output;
    EXPECT_EQ(report.child.exitCode, 0) << report.child.output;
    EXPECT_NE(report.child.output.find(std::string("refused: ") + fixture(h.file)), std::string::npos)
        << report.child.output;
    EXPECT_NE(report.child.output.find(h.reason), std::string::npos) << report.child.output;
    ASSERT_GE(report.peakGrowthKb, 0) << report.child.output;
    EXPECT_LT(report.peakGrowthKb, sixtyFourMegabytesKb);
  }
}

// The same probe loads a real model within the bound, and sees a buffer beyond it:
// the measurement above can pass and can fail.
TEST(HostileModels, ProbeLoadsARealModelAndSeesALargeBuffer) {
  const auto real = probe({installedModel(modelFile::faceFullRange)});
  ASSERT_TRUE(real.child.exited) << real.child.output;
  EXPECT_NE(real.child.output.find("loaded"), std::string::npos) << real.child.output;
  EXPECT_LT(real.peakGrowthKb, sixtyFourMegabytesKb);

  const auto large = probe({"--touch", "160"});
  ASSERT_TRUE(large.child.exited) << large.child.output;
  const bool refused = large.child.output.find("out of memory") != std::string::npos;
  EXPECT_TRUE(refused || large.peakGrowthKb >= sixtyFourMegabytesKb) << large.child.output;
}

// Memory running out part way through a load (here a real model under a cap of
// 2 MB) is a refusal like any other: no std::bad_alloc gets out of the loader.
TEST(HostileModels, RunningOutOfMemoryWhileLoadingIsARefusal) {
#if defined(QV_SANITIZE_ADDRESS) || defined(QV_SANITIZE_THREAD)
  GTEST_SKIP() << "the sanitizers' shadow memory leaves no room for an address-space cap";
#endif
  const std::string model = installedModel(modelFile::faceFullRange);
  const auto report = probe({"--cap-mb", "2", model});
  ASSERT_TRUE(report.child.exited) << "signal " << report.child.signal << "\n" << report.child.output;
  EXPECT_NE(report.child.output.find("refused: " + model), std::string::npos) << report.child.output;
  EXPECT_EQ(report.child.output.find("out of memory"), std::string::npos) << report.child.output;
}

// The factories the camera uses: a hostile file in place of any one model leaves
// that effect unavailable and the program running.
TEST(HostileModels, LeaveTheEffectsUnavailable) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString installedFolder = installedModelsFolder();
  const std::vector<const char*> models = {modelFile::selfieLandscape, modelFile::selfieGeneral,
                                           modelFile::faceFullRange};
  std::map<const char*, std::string> installed;
  for (const char* model : models) installed[model] = installedModel(model);
  struct Restore {
    QString folder;
    ~Restore() { qputenv("QV_MODELS_DIR", folder.toUtf8()); }
  } restore{installedFolder};
  qputenv("QV_MODELS_DIR", folder.path().toUtf8());
  for (const auto& h : hostileFiles()) {
    for (const char* replaced : models) {
      SCOPED_TRACE(std::string(h.file) + " as " + replaced);
      for (const char* model : models) {
        const QString target = QDir(folder.path()).filePath(QLatin1String(model));
        QFile::remove(target);
        const std::string source = model == replaced ? fixture(h.file) : installed.at(model);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(source), target));
      }
      const bool segmentation = replaced != modelFile::faceFullRange;
      EXPECT_EQ(makePersonSegmenter() == nullptr, segmentation);
      EXPECT_EQ(makeFaceDetector() == nullptr, !segmentation);
    }
  }
}

}  // namespace
}  // namespace qv::test
