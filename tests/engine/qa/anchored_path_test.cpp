// A target that starts with "/" is anchored at the scene root: a root object is reachable where
// a panel holds an object of the same name.
#include "tests/engine/qa/qa_fixture.h"

namespace qx {
namespace {

class AnchoredPathTest : public QaFixture {};

TEST_F(AnchoredPathTest, ALeadingSlashReachesTheRootObjectOnly) {
  engine().CreateObject("label", engine().Find("card"));
  EXPECT_FALSE(Run("expect text label \"Ready\""));
  EXPECT_NE(runner().error().find("is ambiguous"), std::string::npos) << runner().error();
  EXPECT_TRUE(Run("expect text /label \"Ready\"\nexpect shown /card/bg\nexpect shown card/label")) << runner().error();
  EXPECT_FALSE(Run("expect shown /bg"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: unknown target \"/bg\" in scene \"Tiny\"");
  EXPECT_FALSE(Run("tap /"));
}

}  // namespace
}  // namespace qx
