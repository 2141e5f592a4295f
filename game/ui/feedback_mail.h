#pragma once
// The feedback mail: a mailto link whose subject and body carry the device facts.
#include <string>

namespace qx {

/// Percent-escapes every byte except ASCII letters, digits, "-", ".", "_", "~" and "/" (two
/// uppercase hex digits per UTF-8 byte), so that "&", "=", "?" and "#" in a device text cannot
/// cut the mail short or add fields to it.
std::string MyEscapeURL(const std::string& url);

/// "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body.
std::string FeedbackMailUrl(const std::string& address, const std::string& deviceModel, const std::string& os,
                            const std::string& appVersion);

}  // namespace qx
