/*
 * Runs TextureCache against a software renderer that draws into a 64x64 surface, and checks what
 * the cache reuses, drops and logs. The fixture gives each test a new cache with a two-sprite
 * manifest and collects error lines from the log, so tests can count how often a problem was
 * reported. Textures are checked by stretching them over the target and reading pixels back. Tests
 * call EndFrame themselves, since that is where surplus or idle text textures are let go. The last
 * test uses a second cache that starts without a renderer.
 */
#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/screenshot.h"
#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

class TextureCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
    target_ = NewRgbaSurface(64, 64);
    renderer_ = SDL_CreateSoftwareRenderer(target_.get());
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(manifest_.LoadText(R"({
      "circle": {"shape": "circle", "size": [128, 128]},
      "card": {"shape": "rounded", "size": [100, 80], "radius": 20, "border": [24, 22, 24, 22], "pivot": [0.5, 0]}
    })",
                                   "test.json", ".", error))
        << error;
    cache_ = std::make_unique<TextureCache>(renderer_, &manifest_);
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    sink_ = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors_.push_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveSink(sink_);
    // Destroying a renderer also frees its textures, so the cache must release its own first. The
    // surface the renderer draws into goes last, as a member of the fixture.
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
  }

  // The colour a texture gives when drawn over the whole black target.
  SDL_Color DrawnColour(SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Null rectangles stretch the whole texture over the whole target, so pixel (32, 32) shows the
    // texture's middle whatever its size. Transparent parts show the black just cleared.
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    std::string error;
    SurfacePtr pixels = ReadRenderPixels(renderer_, error);
    EXPECT_TRUE(pixels) << error;
    return pixels ? PixelAt(pixels.get(), 32, 32) : SDL_Color{};
  }

  // The brightest pixel of a texture drawn over the whole black target.
  int Brightest(SDL_Texture* texture) {
    // Called only for its drawing; the colour it returns is ignored and the target is read again
    // in full.
    DrawnColour(texture);
    std::string error;
    SurfacePtr pixels = ReadRenderPixels(renderer_, error);
    int best = 0;
    for (int y = 0; pixels && y < pixels->h; ++y) {
      // Green stands in for brightness, which suits white text; pure red would count as 0. A
      // failed read also gives 0.
      for (int x = 0; x < pixels->w; ++x) best = std::max<int>(best, PixelAt(pixels.get(), x, y).g);
    }
    return best;
  }

  int ErrorsMentioning(const std::string& what) const {
    return int(std::count_if(errors_.begin(), errors_.end(), [&](auto& l) { return l.find(what) != l.npos; }));
  }

  SurfacePtr target_;
  SDL_Renderer* renderer_ = nullptr;
  SpriteManifest manifest_;
  std::unique_ptr<TextureCache> cache_;
  int sink_ = 0;
  std::vector<std::string> errors_;
};

TEST_F(TextureCacheTest, SpriteIsDrawnOnceAndReturnedAgain) {
  SpriteTexture a = cache_->Sprite("circle"), b = cache_->Sprite("circle");
  ASSERT_NE(a.texture, nullptr);
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(cache_->SpriteCount(), 1u);
  EXPECT_EQ(a.width, 128);
  EXPECT_EQ(a.size, Vec2(128, 128));
  EXPECT_FALSE(a.placeholder);
  // The middle of the circle is inside the shape, so the black background does not show through.
  SDL_Color c = DrawnColour(a.texture);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 255);
}

TEST_F(TextureCacheTest, SpriteCarriesItsNineSliceBorderAndPivot) {
  SpriteTexture card = cache_->Sprite("card");
  EXPECT_EQ(card.size, Vec2(100, 80));
  EXPECT_EQ(card.border.left, 24);
  EXPECT_EQ(card.border.top, 22);
  EXPECT_EQ(card.pivot, Vec2(0.5f, 0));
}

TEST_F(TextureCacheTest, MissingSpriteIsAMagentaPlaceholderLoggedOncePerName) {
  SpriteTexture first;
  // Ending the frame between requests shows that the record of a reported name lasts longer than
  // one frame.
  for (int frame = 0; frame < 5; ++frame) {
    first = cache_->Sprite("no_such_sprite");
    cache_->EndFrame();
  }
  EXPECT_TRUE(first.placeholder);
  EXPECT_EQ(first.size, Vec2(64, 64));
  EXPECT_EQ(ErrorsMentioning("no_such_sprite"), 1);
  SDL_Color c = DrawnColour(first.texture);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 0);
  EXPECT_EQ(c.b, 255);
  cache_->Sprite("another_missing");
  EXPECT_EQ(ErrorsMentioning("another_missing"), 1);
}

TEST_F(TextureCacheTest, SameTextTwiceIsOneTextureAndAlphaIsNotBakedIn) {
  TextStyle faded;
  faded.size = 30;
  faded.color.a = 0.25f;
  TextTexture a = cache_->Text("Puan: 10", faded);
  ASSERT_NE(a.texture, nullptr);
  EXPECT_EQ(cache_->Text("Puan: 10", faded).texture, a.texture);
  TextStyle opaque = faded;
  opaque.color.a = 1;
  // Alpha is not part of what identifies a cached text, while the other colour channels are, as
  // the red style below shows.
  EXPECT_EQ(cache_->Text("Puan: 10", opaque).texture, a.texture) << "fades use alpha mod, not new textures";
  EXPECT_EQ(Brightest(a.texture), 255) << "the texture itself is opaque white";
  TextStyle red = opaque;
  red.color = {1, 0, 0, 1};
  EXPECT_NE(cache_->Text("Puan: 10", red).texture, a.texture);
  EXPECT_NE(cache_->Text("Puan: 11", opaque).texture, a.texture);
  // White "Puan: 10", red "Puan: 10" and white "Puan: 11"; the faded and opaque requests share the
  // first.
  EXPECT_EQ(cache_->TextCount(), 3u);
  EXPECT_EQ(a.size, Vec2(float(a.width), float(a.height)));
}

TEST_F(TextureCacheTest, CounterChangingEveryFrameDoesNotPileUpTextures) {
  // The loop asks for 201 different texts, fewer than the second limit of 256, so it is the first
  // limit that must hold the count to 12: "Coins" and at most 11 numbers.
  cache_->SetTextLimits(10, 256);
  TextStyle style;
  SDL_Texture* label = nullptr;
  for (int frame = 0; frame < 200; ++frame) {
    cache_->Text(std::to_string(frame), style);
    SDL_Texture* now = cache_->Text("Coins", style).texture;
    if (label) {
      EXPECT_EQ(now, label) << "a text drawn every frame stays";
    }
    label = now;
    cache_->EndFrame();
    EXPECT_LE(cache_->TextCount(), 12u);
  }
}

TEST_F(TextureCacheTest, FullCacheKeepsTheTexturesOfTheCurrentFrame) {
  // The first limit is far above the single frame used here, so only the limit of 4 can cause the
  // drop at the end.
  cache_->SetTextLimits(1000, 4);
  TextStyle style;
  std::vector<SDL_Texture*> drawn;
  for (int i = 0; i < 10; ++i) drawn.push_back(cache_->Text("line " + std::to_string(i), style).texture);
  EXPECT_EQ(cache_->TextCount(), 10u);
  // Ten texts exceed the limit of 4, yet nothing may be dropped before the frame ends, because the
  // caller may still be drawing with these pointers. SDL_QueryTexture returns 0 for a valid
  // texture.
  for (SDL_Texture* t : drawn) EXPECT_EQ(SDL_QueryTexture(t, nullptr, nullptr, nullptr, nullptr), 0);
  cache_->EndFrame();
  EXPECT_LE(cache_->TextCount(), 4u);
}

TEST_F(TextureCacheTest, RasterScaleDrawsMorePixelsForTheSameCanvasSize) {
  TextStyle style;
  style.size = 20;
  TextTexture small = cache_->Text("Merhaba", style);
  // A new scale drops the cached texts at once, so from here on only the numbers in small are
  // used, not its texture.
  cache_->SetRasterScale(2);
  EXPECT_EQ(cache_->TextCount(), 0u);
  SpriteTexture circle = cache_->Sprite("circle");
  // 128 canvas units at scale 2 take 256 pixels, while the size used for layout stays 128.
  EXPECT_EQ(circle.width, 256);
  EXPECT_EQ(circle.size, Vec2(128, 128));
  TextTexture big = cache_->Text("Merhaba", style);
  // Text does not scale exactly with its font size, hence the tolerances.
  EXPECT_NEAR(big.width, 2 * small.width, 4);
  EXPECT_NEAR(big.size.x, small.size.x, 2);
}

TEST_F(TextureCacheTest, ClearDropsEverythingAndRedrawsOnDemand) {
  cache_->Sprite("circle");
  cache_->Text("x", TextStyle{});
  cache_->Clear();
  EXPECT_EQ(cache_->SpriteCount(), 0u);
  EXPECT_EQ(cache_->TextCount(), 0u);
  EXPECT_NE(cache_->Sprite("circle").texture, nullptr);
}

TEST_F(TextureCacheTest, MissingFontIsLoggedOnceNotPerText) {
  TextRaster::SetFontPaths({"/nonexistent/regular.ttf", "", ""});
  // Five different texts fail for the same reason, and the font's path may appear in the log only
  // once.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cache_->Text("count " + std::to_string(i), TextStyle{}).texture, nullptr);
  // Font paths are shared by the whole process, so the working one goes back for later tests.
  TextRaster::SetFontPaths({Assets::DefaultPath("fonts/regular.ttf"), "", ""});
  EXPECT_EQ(ErrorsMentioning("/nonexistent/regular.ttf"), 1);
}

TEST_F(TextureCacheTest, EmptyTextHasNoTexture) {
  TextTexture t = cache_->Text("", TextStyle{});
  EXPECT_EQ(t.texture, nullptr);
  // A null texture alone does not mean failure: for empty text it comes without a logged error.
  EXPECT_TRUE(errors_.empty());
}

TEST_F(TextureCacheTest, WithoutARendererPicturesArePreparedAndUploadedWhenFirstAskedFor) {
  // With no renderer the cache cannot make textures, but it still works out sizes and holds the
  // finished pictures, so layout can go ahead.
  TextureCache early(nullptr, &manifest_);
  TextStyle style;
  style.size = 30;
  SpriteTexture circle = early.Sprite("circle");
  TextTexture label = early.Text("Puan: 10", style);
  early.Sprite("card");
  EXPECT_EQ(circle.texture, nullptr);
  EXPECT_EQ(circle.size, Vec2(128, 128));
  EXPECT_EQ(label.texture, nullptr);
  EXPECT_GT(label.width, 0);
  early.Sprite("no_such_sprite");
  EXPECT_EQ(ErrorsMentioning("no_such_sprite"), 1);
  // The three are the circle, the label and the card.
  EXPECT_EQ(early.PreparedCount(), 3u) << "a broken sprite prepares nothing";
  EXPECT_EQ(early.SpriteCount(), 0u);

  early.SetRenderer(renderer_);
  EXPECT_EQ(early.PreparedCount(), 3u) << "a renderer keeps what was prepared";
  SpriteTexture uploaded = early.Sprite("circle");
  TextTexture text = early.Text("Puan: 10", style);
  ASSERT_NE(uploaded.texture, nullptr);
  ASSERT_NE(text.texture, nullptr);
  // Asking for the circle and the label again uploads them and takes them off the prepared list,
  // which leaves the card.
  EXPECT_EQ(early.PreparedCount(), 1u);
  // The fixture's cache had a renderer from the start, so its result is the reference for the
  // label prepared early.
  TextTexture fresh = cache_->Text("Puan: 10", style);
  EXPECT_EQ(text.width, fresh.width);
  EXPECT_EQ(text.height, fresh.height);
  EXPECT_EQ(text.size, fresh.size);
  SDL_Color c = DrawnColour(uploaded.texture);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 255);
  EXPECT_EQ(uploaded.opaque, cache_->Sprite("circle").opaque);

  early.EndFrame();
  EXPECT_EQ(early.PreparedCount(), 0u) << "what the first frame did not use is dropped";
  EXPECT_EQ(ErrorsMentioning("renderer"), 0);
  EXPECT_EQ(ErrorsMentioning("no_such_sprite"), 1);
  // These textures belong to the fixture's renderer, so they are released while it still exists.
  early.Clear();
}

}  // namespace
}  // namespace qx
