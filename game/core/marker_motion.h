#pragma once
// How the answer markers move and where they stand: the tick pops in, the cross shakes, both fade
// out at the end. A marker never hides what it answers: on its first frame it steps beside or
// above the picture (or the typed entry) at the place it was put, and it keeps its own size
// whatever the scale of the object it was put under.
#include <vector>

#include "engine/scene/registry.h"

namespace qx {

class MarkerMotion : public Component {
 public:
  enum class Style { PopIn, Shake };
  Style style = Style::PopIn;
  float duration = 0.35f;
  /// Steps aside from what it would hide; off for a card or logo that only borrows the pop-in.
  bool keepClear = true;
  void OnStart() override;
  void OnLateUpdate() override;
  // Once popped in it only follows its parent's scale, which changes only while something else
  // runs (a tween, input, a level's step), and the frame after that is always run.
  double NextDue() const override { return style == Style::PopIn && t_ < duration ? 0 : kNeverDue; }
  static void Bind(Binder& b);
  /// Where the level put the marker, before it stepped aside (world).
  Vec2 putAt() const { return putAt_; }

 private:
  Vec2 putAt_;
  float t_ = 0;
  float pop_ = 1;  ///< the pop-in's share of the marker's own size
};

/// The pictures and texts a player sees in the active scene, markers left out (world
/// rectangles), and those under the point `at` where a marker was put (not the bars, not
/// backdrops): the smallest of them is what the marker answers. With nothing under the point
/// itself (a tick put between the two halves of a cut card), what the marker of `size` would
/// cover there counts as under it.
struct SceneContent {
  std::vector<Rect> rects;
  std::vector<bool> controls;  ///< buttons: the player's next move, worse to cover than a picture
  std::vector<bool> texts;     ///< words: a covered word breaks the sentence it stands in
  std::vector<int> under;      ///< indexes into rects, smallest first
};
/// Looks in the marker's own scene.
SceneContent ContentAround(Vec2 at, const Object* marker, Vec2 size = {0, 0});

/// Where a marker of `size` put at `at` stands: beside what it answers (above, to the right, to
/// the left or below it), on the canvas, hiding at most a little of what lies under `at` and as
/// little as it can of the rest. With nothing under `at` it stays there.
Vec2 MarkerSpot(Vec2 at, Vec2 size, const SceneContent& content, Vec2 canvas);

}  // namespace qx

QX_ENUM_NAMES(qx::MarkerMotion::Style, "PopIn", "Shake");
