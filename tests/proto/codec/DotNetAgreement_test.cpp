// Streams where the standard .NET reader and ours must agree, found by replaying the
// fuzz corpus through both.
#include <gtest/gtest.h>

#include "NrbfSamples.h"
#include "proto/codec/EncodeTool.h"

namespace {

using nrbf_samples::B;
using 客户端::EncodeTool;

TEST(DotNetAgreement, RootNamedByTheHeaderMustBeATopLevelObject) {
  // The header names id 3 as the root, but id 3 is the string inside record 1's member.
  const auto nested = B{}.header(3).library().游戏信息_class(1).str(3, "1.0").end().b;
  const auto got = EncodeTool::DecodeObj(nested);
  ASSERT_FALSE(got);
  EXPECT_NE(got.error.find("inside another"), std::string::npos) << got.error;
  // The same string as a record of its own is a valid root.
  EXPECT_TRUE(EncodeTool::DecodeObj(B{}.header(3).str(3, "1.0").end().b));
}

}  // namespace
