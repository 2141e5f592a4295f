// Drawing one emoji sprite of the game's manifest at a raster scale, as the texture cache does on a
// miss: from its SVG, from its build-time PNGs, or from the emoji font.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/assets.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/sprite_raster.h"

namespace {

const qx::SpriteManifest& Manifest() {
  static qx::SpriteManifest manifest = [] {
    SDL_Init(SDL_INIT_VIDEO);
    qx::SpriteManifest m;
    std::string error;
    m.LoadAll(qx::Assets::DefaultPath("sprites.json"), qx::Assets::DefaultPath("sprites"), error);
    return m;
  }();
  return manifest;
}

void BM_DrawEmoji(benchmark::State& state, const char* sprite, float scale) {
  const qx::SpriteDef* def = Manifest().Find(sprite);
  if (!def) {
    state.SkipWithError("sprite not in the manifest");
    return;
  }
  const std::string path = qx::VectorEmojiPath(Manifest(), def->emoji, int(128 * scale));
  state.SetLabel(path.empty() ? "font" : path.substr(path.rfind('/') + 1));
  for (auto _ : state) {
    std::string error;
    qx::SurfacePtr s = qx::RasterizeSprite(*def, Manifest(), error, scale);
    if (!s) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(s.get());
  }
}

// The hint icon (in every level) at 1x, 2x and 4x; the scene-4 flower at the 4x it is shown at;
// an emoji with an SVG and one the vector set lacks, for comparison.
BENCHMARK_CAPTURE(BM_DrawEmoji, hint_icon_1x, "icon_lightbulb", 1.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawEmoji, hint_icon_2x, "icon_lightbulb", 2.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawEmoji, hint_icon_4x, "icon_lightbulb", 4.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawEmoji, flower_4x, "lvst_flower_open", 4.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawEmoji, svg_car_1x, "lvdrop_car", 1.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawEmoji, svg_car_4x, "lvdrop_car", 4.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawEmoji, font_rattle_1x, "s2drop_rattle", 1.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawEmoji, font_rattle_4x, "s2drop_rattle", 4.0f)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
