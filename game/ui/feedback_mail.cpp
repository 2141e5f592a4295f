/*
 * Builds the feedback mailto link: the subject and body go through the escaper, then everything is
 * joined to the address.
 */
#include "game/ui/feedback_mail.h"

namespace qx {

std::string MyEscapeURL(const std::string& url) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size());
  // The unsigned type matters: a negative char would index before the start of hex. "é" is the
  // bytes C3 A9 and becomes "%C3%A9".
  for (unsigned char c : url) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~' || c == '/';
    if (keep) {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string FeedbackMailUrl(const std::string& address, const std::string& deviceModel, const std::string& os,
                            const std::string& appVersion) {
  std::string subject = MyEscapeURL("FEEDBACK/SUGGESTION for GLIMWORT");
  std::string body = MyEscapeURL(
      "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " + deviceModel +
      "\n\nOS: " + os + "\n\nApplication Version: " + appVersion + "\n\n________");
  // The address goes in unescaped, so it must already be valid in a link.
  return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

}  // namespace qx
