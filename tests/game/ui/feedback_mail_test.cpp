/*
 * Checks the percent-escaping of mail text, first on single strings and then inside a complete
 * mailto link built from device texts.
 */
#include "game/ui/feedback_mail.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx {
namespace {

// Escaping works byte by byte on UTF-8, so a two-byte letter becomes two escapes and the four-byte
// emoji four.
TEST(FeedbackMail, EscapesEverythingButUnreservedCharactersAndSlash) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"abc XYZ 019", "abc%20XYZ%20019"},
      {"a\nb\r\n", "a%0Ab%0D%0A"},
      {"100%", "100%25"},
      {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
      {"FEEDBACK/SUGGESTION", "FEEDBACK/SUGGESTION"},
      {"-._~", "-._~"},
      {"+:;,@!*'()[]", "%2B%3A%3B%2C%40%21%2A%27%28%29%5B%5D"},
      {"ç ğ", "%C3%A7%20%C4%9F"},
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MyEscapeURL(c.in), c.out) << c.in;
}

TEST(FeedbackMail, DeviceTextsCannotAddFieldsToTheMail) {
  std::string url = FeedbackMailUrl("me@example.org", "Phone&cc=x@y.z", "OS 1.0?x=1#frag", "2.0");
  EXPECT_EQ(url.rfind("mailto:me@example.org?subject=FEEDBACK/SUGGESTION%20for%20GLIMWORT&body=", 0), 0u) << url;
  // The inputs bring their own "?", "&" and "#". The counts leave room for just the "?" before
  // subject and the "&" before body.
  EXPECT_EQ(std::count(url.begin(), url.end(), '?'), 1) << url;
  EXPECT_EQ(std::count(url.begin(), url.end(), '&'), 1) << url;
  EXPECT_EQ(std::count(url.begin(), url.end(), '#'), 0) << url;
  EXPECT_NE(url.find("Model%3A%20Phone%26cc%3Dx%40y.z%0A%0AOS%3A%20OS%201.0%3Fx%3D1%23frag"), std::string::npos) << url;
  EXPECT_NE(url.find("Application%20Version%3A%202.0%0A%0A________"), std::string::npos) << url;
}

}  // namespace
}  // namespace qx
