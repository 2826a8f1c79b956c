#include "TestSupport.h"

#include <gtest/gtest.h>

namespace qv::test {

nlohmann::ordered_json parseJson(const std::string& text) {
  auto j = nlohmann::ordered_json::parse(text, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "fixture is not JSON: " << text;
  return j;
}

QString sourceDir() { return qEnvironmentVariable("QV_SOURCE_DIR", QStringLiteral(QV_SOURCE_DIR_DEFAULT)); }

}  // namespace qv::test
