// The .tflite reader: what it reads out of a written file, and that damaged files
// are refused with an error instead of being read out of bounds.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <random>

#include "TfliteWriter.h"
#include "VisionTestSupport.h"
#include "capture/VisionModels.h"
#include "vision/ModelFiles.h"
#include "vision/TfliteReader.h"

namespace qv::test {
namespace {

// Builds a model of one conv2d whose inputs are tensors 0, 1 and 2 and whose output is tensor 3.
// deprecatedCode chooses which field carries the operator code, so that a test can ask for either
// form. The other tests use the result as their intact starting point and then cut or damage it.
std::vector<uint8_t> smallConvModel(bool deprecatedCode = true) {
  // The weights need one float per element: 3 * 3 * 3 * 2 = 54. The image and the features carry
  // no bytes, as they are the graph's input and output.
  std::vector<WriterTensor> tensors = {
      {{1, 6, 6, 2}, TfliteType::float32, {}, "image"},
      {{3, 3, 3, 2}, TfliteType::float32, floatBytes(std::vector<float>(54, 0.5f)), "weights"},
      {{3}, TfliteType::float32, floatBytes({1, 2, 3}), "bias"},
      {{1, 3, 3, 3}, TfliteType::float32, {}, "features"},
  };
  WriterOperator conv{TfliteOp::conv2d, "", {0, 1, 2}, {3},
                      {{4, 1, 1}, {6, 4, 2}, {8, 4, 2}, {10, 1, 3}, {12, 4, 1}, {14, 4, 1}}, {}, deprecatedCode};
  return writeTflite(tensors, {conv}, {0}, {3});
}

// Both ways of storing the operator code must come back as the same builtinCode.
TEST(TfliteReader, ReadsWhatWasWritten) {
  for (const bool deprecatedCode : {true, false}) {
    SCOPED_TRACE(deprecatedCode ? "code in the old int8 field" : "code in the int32 field");
    const TfliteModel model = TfliteReader::read(smallConvModel(deprecatedCode));
    ASSERT_EQ(model.tensors.size(), 4u);
    EXPECT_EQ(model.tensors[0].name, "image");
    EXPECT_EQ(model.tensors[1].shape, (std::vector<int>{3, 3, 3, 2}));
    EXPECT_EQ(model.inputs, std::vector<int>{0});
    EXPECT_EQ(model.outputs, std::vector<int>{3});
    ASSERT_EQ(model.operators.size(), 1u);
    const auto& op = model.operators[0];
    EXPECT_EQ(op.builtinCode, static_cast<int>(TfliteOp::conv2d));
    EXPECT_EQ(op.inputs, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(op.options.paddingSame);
    EXPECT_EQ(op.options.strideW, 2);
    EXPECT_EQ(op.options.activation, TfliteActivation::relu6);
    // A tensor holds an index into the buffers, not its data, so the bias bytes are looked up
    // through tensor 2's buffer field.
    const auto& bias = model.buffers.at(static_cast<size_t>(model.tensors[2].buffer));
    EXPECT_EQ(bias, floatBytes({1, 2, 3}));
  }
}

// Only a ModelError with a non-empty text passes. A normal return is recorded as a failure without
// ending the caller's loop, and an exception of another type escapes and fails the whole test.
void expectRefused(std::span<const uint8_t> bytes) {
  try {
    TfliteReader::read(bytes);
    ADD_FAILURE() << "a damaged model was read";
  } catch (const ModelError& e) {
    EXPECT_FALSE(std::string(e.what()).empty());
  }
}

// A model cut short anywhere must be refused; every cut of a small model, and
// random cuts of a real one.
TEST(TfliteReader, RefusesTruncatedFiles) {
  const auto small = smallConvModel();
  // Starts at an empty span and stops one byte short of the full size, since the whole file is a
  // valid model.
  for (size_t cut = 0; cut < small.size(); ++cut) {
    SCOPED_TRACE(cut);
    expectRefused(std::span(small.data(), cut));
  }
  std::ifstream in(installedModel(modelFile::faceShortRange), std::ios::binary);
  const std::vector<uint8_t> real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened gives an empty vector, and size() - 1 below would then wrap
  // round to a huge bound.
  ASSERT_GT(real.size(), 1000u);
  // The fixed seed makes a failing cut come up again on the next run.
  std::mt19937 rng(3);
  for (int i = 0; i < 200; ++i) {
    const size_t cut = std::uniform_int_distribution<size_t>(0, real.size() - 1)(rng);
    SCOPED_TRACE(cut);
    expectRefused(std::span(real.data(), cut));
  }
}

// Damaged bytes may still form a valid flatbuffer; then the reader or the
// importer must refuse it or build something harmless, never crash.
TEST(TfliteReader, SurvivesCorruptedBytes) {
  const auto original = smallConvModel();
  std::mt19937 rng(11);
  int refused = 0;
  for (int i = 0; i < 2000; ++i) {
    auto bytes = original;
    const int flips = 1 + static_cast<int>(rng() % 4);
    // Replaces whole bytes, one to four per round. A position may be drawn twice and a new value
    // may equal the old one, so a round can leave the model valid.
    for (int f = 0; f < flips; ++f) bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
    try {
      // The import runs only if the read succeeds. ModelError is the one exception accepted from
      // either step.
      importChecked(TfliteReader::read(bytes));
    } catch (const ModelError&) {
      ++refused;
    }
  }
  // Guards against a run in which no damage was noticed at all.
  EXPECT_GT(refused, 0);
}

TEST(TfliteReader, RefusesFilesThatAreNotModels) {
  // The last case changes only byte 4, where a flatbuffer's file identifier starts, so the rest of
  // the model is still well formed.
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"wrong identifier", [] { auto b = smallConvModel(); b[4] = 'X'; return b; }()},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    expectRefused(bytes);
  }
}

// The factories read the models folder: a missing or damaged model leaves the
// effect unavailable (null), and the program goes on.
TEST(VisionModels, FactoriesReportUnavailableModels) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct Case {
    std::string name;
    bool writeFiles;
    size_t keepBytes;  // of each real model; 0 = whole file
  };
  const std::vector<Case> cases = {
      {"no model files", false, 0},
      {"model files cut in half", true, 2},
      {"model files of 100 bytes", true, 100},
  };
  const QString previous = qEnvironmentVariable("QV_MODELS_DIR");
  std::map<std::string, QByteArray> installed;
  // The real files are held in memory before the variable is pointed at the temporary folder, and
  // each case damages a fresh copy of them.
  for (const char* file : {modelFile::selfieLandscape, modelFile::selfieGeneral, modelFile::faceFullRange}) {
    QFile source(QString::fromStdString(installedModel(file)));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    installed[file] = source.readAll();
  }
  const QString installedFolder = installedModelsFolder();
  qputenv("QV_MODELS_DIR", folder.path().toUtf8());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* file : {modelFile::selfieLandscape, modelFile::selfieGeneral, modelFile::faceFullRange}) {
      // Clears what the previous case left behind; in the first case there is nothing to remove
      // and the result is ignored.
      QFile::remove(QDir(folder.path()).filePath(QLatin1String(file)));
      if (!c.writeFiles) continue;
      QByteArray bytes = installed[file];
      // Here 2 is a marker for half the file, while 100 is taken as a byte count.
      bytes.truncate(c.keepBytes == 2 ? bytes.size() / 2 : static_cast<qsizetype>(c.keepBytes));
      // Going out of scope at the end of each pass closes the file, so its bytes are on disk
      // before the factories look.
      QFile target(QDir(folder.path()).filePath(QLatin1String(file)));
      ASSERT_TRUE(target.open(QIODevice::WriteOnly));
      target.write(bytes);
    }
    EXPECT_EQ(makePersonSegmenter(), nullptr);
    EXPECT_EQ(makeFaceDetector(), nullptr);
  }
  // With the installed folder back, both factories must succeed, which shows that the nulls above
  // came from the folder's contents.
  qputenv("QV_MODELS_DIR", installedFolder.toUtf8());
  EXPECT_NE(makePersonSegmenter(), nullptr);
  EXPECT_NE(makeFaceDetector(), nullptr);
  // An unset variable and an empty one both read as empty here, and both end up unset.
  if (previous.isEmpty()) qunsetenv("QV_MODELS_DIR");
  else qputenv("QV_MODELS_DIR", previous.toUtf8());
}

TEST(TfliteReader, ErrorNamesTheFile) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("broken.tflite"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const auto bytes = smallConvModel();
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size() / 3));
  // Closing flushes the bytes, which loadModelFile then reads through the path.
  file.close();
  try {
    loadModelFile(path.toStdString());
    ADD_FAILURE() << "a truncated model loaded";
  } catch (const ModelError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.tflite"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace qv::test
