/*
 * Tests the packing of rectangles into a fixed area and the atlas that keeps ready-drawn copies of
 * pictures which look the same from frame to frame. Prepare is called once a frame with that
 * frame's DrawList; a picture must be seen drawn the same way in two frames before Find returns a
 * place for it. Submit then takes the atlas and copies from it instead of sampling the texture.
 * The drawing test compares both ways pixel by pixel, and the others ask Find which commands got
 * in.
 */
#include "engine/render/resample_atlas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

TEST(AtlasPackerTest, PlacesRectanglesApartInsideTheAreaUntilFull) {
  const int side = 256, pad = 1;
  AtlasPacker packer(side, side, pad);
  struct Placed {
    SDL_Point at;
    int w, h;
  };
  std::vector<Placed> placed;
  // With one pixel of padding on both sides, 254 is the widest that fits into 256. Five rounds of
  // these sizes take 52440 of the 65536 pixels with padding, so the packer runs out because of the
  // space it leaves between them; smaller sizes could let all forty fit.
  const int sizes[][2] = {{40, 20}, {13, 13}, {100, 7}, {30, 60}, {1, 1}, {254, 3}, {64, 64}, {22, 31}};
  for (int round = 0; round < 40; ++round) {
    const int* s = sizes[round % 8];
    SDL_Point at{};
    // Stops at the first refusal, so `placed` holds only rectangles that were given a position.
    if (!packer.Insert(s[0], s[1], at)) break;
    placed.push_back({at, s[0], s[1]});
  }
  ASSERT_GT(placed.size(), 10u);
  ASSERT_LT(placed.size(), 40u) << "the area never ran full";
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    EXPECT_TRUE(a.at.x >= pad && a.at.y >= pad && a.at.x + a.w + pad <= side && a.at.y + a.h + pad <= side)
        << "rectangle " << i << " leaves the area or its padding";
    for (size_t j = 0; j < i; ++j) {
      const Placed& b = placed[j];
      // Padded rectangles may touch but not overlap.
      bool apart = a.at.x + a.w + pad <= b.at.x - pad || b.at.x + b.w + pad <= a.at.x - pad ||
                   a.at.y + a.h + pad <= b.at.y - pad || b.at.y + b.h + pad <= a.at.y - pad;
      EXPECT_TRUE(apart) << "rectangles " << j << " and " << i << " overlap";
    }
  }
  SDL_Point at{};
  EXPECT_FALSE(packer.Insert(side, 1, at)) << "wider than the area with its padding";
  packer.Reset();
  // An emptied packer starts over in the corner, just inside the padding.
  ASSERT_TRUE(packer.Insert(64, 64, at));
  EXPECT_EQ(at.x, pad);
  EXPECT_EQ(at.y, pad);
}

// Holds two equal sets of surface, renderer and texture: the `a` side draws straight from the
// texture, the `b` side goes through the atlas.
class ResampleAtlasTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
    a_ = NewRgbaSurface(120, 120);
    b_ = NewRgbaSurface(120, 120);
    ra_ = SDL_CreateSoftwareRenderer(a_.get());
    rb_ = SDL_CreateSoftwareRenderer(b_.get());
    ASSERT_TRUE(ra_ && rb_) << SDL_GetError();
    // Four coloured quadrants with a soft see-through rim, so a wrong place, flip or offset shows.
    SurfacePtr pic = NewRgbaSurface(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        uint8_t* p = static_cast<uint8_t*>(pic->pixels) + y * pic->pitch + x * 4;
        p[0] = x < 8 ? 255 : 0, p[1] = y < 8 ? 255 : 0, p[2] = (x < 8) == (y < 8) ? 255 : 0;
        // The see-through rim makes the blending at the edges count as well, not just the position
        // of the colours.
        p[3] = x == 0 || y == 0 || x == 15 || y == 15 ? 96 : 255;
      }
    for (auto [r, t] : {std::pair{ra_, &ta_}, std::pair{rb_, &tb_}}) {
      *t = SDL_CreateTextureFromSurface(r, pic.get());
      // Linear filtering makes a picture at a part-pixel position a blend of neighbouring texels,
      // which a copy in the atlas has to reproduce.
      SDL_SetTextureScaleMode(*t, SDL_ScaleModeLinear);
    }
  }
  void TearDown() override {
    // The atlas was filled through `rb_`, so it must go before that renderer does.
    atlas_.reset();
    SDL_DestroyRenderer(ra_);
    SDL_DestroyRenderer(rb_);
  }
  static DrawCmd Picture(SDL_Texture* t, uint64_t id, SDL_FRect dst) {
    DrawCmd c;
    c.texture = t;
    c.textureId = id;
    c.textureW = c.textureH = 16;
    c.dst = dst;
    return c;
  }
  // A frame of fills and pictures: at whole and part pixels, scaled, flipped, tinted, cut.
  DrawList Frame(SDL_Texture* t) {
    DrawList l;
    l.Begin(120, 120);
    DrawCmd back;
    back.dst = {0, 0, 120, 120};
    back.r = 40, back.opaque = true;
    l.Add(back);
    l.Add(Picture(t, 7, {10, 10, 16, 16}));
    l.Add(Picture(t, 7, {40.5f, 5.25f, 24, 24}));
    DrawCmd part = Picture(t, 7, {80.5f, 10.5f, 20, 20});
    part.src = {0, 0, 16, 8};
    part.flip = SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    part.g = 128;
    part.a = 180;
    l.Add(part);
    DrawCmd fill;
    fill.dst = {5.5f, 60, 50, 20.5f};
    fill.b = 200, fill.opaque = true;
    l.Add(fill);
    l.Add(Picture(t, 7, {20.75f, 70.5f, 8, 8}));  // over the fill, drawn small
    return l;
  }
  SurfacePtr a_, b_;
  SDL_Renderer *ra_ = nullptr, *rb_ = nullptr;
  SDL_Texture *ta_ = nullptr, *tb_ = nullptr;
  std::unique_ptr<ResampleAtlas> atlas_ = std::make_unique<ResampleAtlas>();
};

// Copied from the atlas, every picture lands on the pixels it would cover drawn from its texture
// (on GL the two agree to a unit or two at soft edges: see the frame screenshots).
TEST_F(ResampleAtlasTest, CopiedPicturesDrawTheSamePixels) {
  // Each list refers to the texture of the renderer it will be submitted to.
  DrawList direct = Frame(ta_), copied = Frame(tb_);
  atlas_->Prepare(rb_, copied);
  EXPECT_EQ(atlas_->size(), 0u) << "nothing goes in on its first frame";
  // The second frame with the same list is what brings the pictures in.
  atlas_->Prepare(rb_, copied);
  EXPECT_EQ(atlas_->size(), 4u) << "each way of drawing once (the two at whole pixels, 16 large, are one)";
  ResampleAtlas::Slot slot;
  // Fills have no texture and so no place in the atlas; every textured command must have one, or
  // Submit would not be testing copies for it.
  for (const DrawCmd& c : copied.commands()) EXPECT_EQ(atlas_->Find(c, slot), c.texture != nullptr);
  direct.Submit(ra_, true);
  copied.Submit(rb_, true, atlas_.get());
  // The limit is 14400 / 100 = 144 pixels, each more than 40 levels off in some channel.
  int bad = test::PixelsDiffering(a_.get(), b_.get(), 40);
  // The software renderer samples textured triangles a little differently from GL, so an edge
  // inside a picture may land a pixel apart; a wrong place, flip or source would not.
  EXPECT_LT(bad, 120 * 120 / 100) << bad << " pixels differ";
}

TEST_F(ResampleAtlasTest, OnlyPicturesThatStayTheSameGoIn) {
  SDL_Texture* target = SDL_CreateTexture(rb_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 16, 16);
  // Filtered like the other textures, so that being a render target is the only thing that can
  // keep it out.
  SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
  struct Case {
    const char* name;
    DrawCmd cmd;
    float step;  // moved down this much each frame
    bool in;
  };
  DrawCmd turned = Picture(tb_, 3, {10, 10, 16, 16});
  turned.angle = 20;
  const Case cases[] = {
      {"still", Picture(tb_, 3, {10.5f, 10, 16, 16}), 0, true},
      {"moved by whole pixels (offset within a pixel kept)", Picture(tb_, 3, {10.5f, 10, 16, 16}), 1, true},
      {"falling", Picture(tb_, 3, {10, 10, 16, 16}), 0.37f, false},
      {"turned", turned, 0, false},
      {"larger than an atlas place", Picture(tb_, 3, {0, 0, 600, 20}), 0, false},
      {"a render target (its pixels change)", Picture(target, 4, {10, 10, 16, 16}), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new atlas for each case, since most of them share texture id 3 and could otherwise find
    // each other's entries.
    ResampleAtlas atlas;
    DrawCmd cmd = c.cmd;
    // Four frames are more than the two a still picture needs. The falling one has offsets within
    // a pixel of 0, 0.37, 0.74 and 0.11, never the same twice, while a step of 1 keeps the offset
    // as it was.
    for (int frame = 0; frame < 4; ++frame) {
      DrawList l;
      l.Begin(120, 120);
      l.Add(cmd);
      atlas.Prepare(rb_, l);
      cmd.dst.y += c.step;
    }
    // The loop moves the command once more after the last Prepare; this goes back to the position
    // that was last prepared.
    cmd.dst.y -= c.step;
    ResampleAtlas::Slot slot;
    EXPECT_EQ(atlas.Find(cmd, slot), c.in);
  }
  SDL_DestroyTexture(target);
}

TEST_F(ResampleAtlasTest, AfterForgettingPicturesGoInAgainOverTwoFrames) {
  DrawList l;
  l.Begin(120, 120);
  l.Add(Picture(tb_, 9, {30, 30, 16, 16}));
  ResampleAtlas::Slot slot;
  atlas_->Prepare(rb_, l);
  atlas_->Prepare(rb_, l);
  ASSERT_TRUE(atlas_->Find(l.commands()[0], slot));
  // Drops the copies and also the record of what was seen, so the next Prepare counts as a first
  // frame again.
  atlas_->Forget();
  EXPECT_FALSE(atlas_->Find(l.commands()[0], slot)) << "the renderer may have lost the atlas' pixels";
  atlas_->Prepare(rb_, l);
  EXPECT_FALSE(atlas_->Find(l.commands()[0], slot));
  atlas_->Prepare(rb_, l);
  EXPECT_TRUE(atlas_->Find(l.commands()[0], slot));
}

}  // namespace
}  // namespace qx
