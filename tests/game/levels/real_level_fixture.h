#pragma once
// A level on its real scene without the in-level bars, and the live correct markers it has shown.
#include "tests/game/levels/real_scene_fixture.h"

namespace qx::test {

class RealLevelTest : public RealSceneTest {
 protected:
  /// A fresh run that opens the level at `index` (= its scene number) on its real scene.
  void Open(int index) { RealSceneTest::Open(index, /*withBars=*/false); }
  /// The live correct markers (not yet ended).
  int Correct() { return Markers(MarkerKind::correct); }
};

}  // namespace qx::test
