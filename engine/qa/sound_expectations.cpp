// "expect sound NAME": a sound of that name was asked to play since the last such check.
// "expect no-sound": nothing was asked to play since the last sound check.
#include "engine/audio/audio.h"
#include "engine/qa/commands.h"

namespace qx {
namespace {

const bool soundExpectationsRegistered = QaExpectations::Register("sound", "NAME", [](QaContext& ctx, const QaArgs& a) {
  size_t& at = ctx.Cursor("sounds");
  if (at > Audio::In(ctx.context()).PlayedTotal()) at = 0;  // someone cleared the record: all of it is new
  auto played = Audio::In(ctx.context()).PlayedSince(at);
  at += played.size();
  std::string want = a.Text("NAME"), got;
  for (auto& p : played) {
    if (p.name == want) return true;
    got += (got.empty() ? "" : ", ") + p.name;
  }
  return ctx.Mismatch("sound " + QaQuote(want), got.empty() ? "no sound" : got);
});

const bool registeredNone = QaExpectations::Register("no-sound", "", [](QaContext& ctx, const QaArgs&) {
  size_t& at = ctx.Cursor("sounds");
  if (at > Audio::In(ctx.context()).PlayedTotal()) at = 0;
  auto played = Audio::In(ctx.context()).PlayedSince(at);
  at += played.size();
  if (played.empty()) return true;
  std::string got;
  for (auto& p : played) got += (got.empty() ? "" : ", ") + p.name;
  return ctx.Mismatch("no sound", got);
});

}  // namespace
}  // namespace qx
