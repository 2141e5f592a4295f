// The mix as heard: the disk driver writes the device output to a file, which is measured.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/engine/audio/audio_fixture.h"

namespace qx {
namespace {

class DiskOutput : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    const char* d = std::getenv("SDL_AUDIODRIVER");
    saved_ = d ? d : "";
  }
  void TearDown() override {
    Audio::In(ctx()).Shutdown();
    if (saved_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");
    AudioFixture::TearDown();
  }
  // Plays the tone, then sets the sound group to `soundDb` while it plays; returns the RMS of the
  // second half of what was written (the first buffer may precede the change).
  double RecordTone(float soundDb, const std::string& file) {
    auto& audio = Audio::In(ctx());
    audio.Shutdown();
    std::string path = (dir_ / file).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    if (!audio.Init()) return -1;
    audio.Play("tone");
    audio.SetFloat("soundvol", soundDb);
    SDL_Delay(300);
    audio.Shutdown();  // closes the file
    std::ifstream in(path, std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (raw.size() < 4096) return -2;
    size_t samples = raw.size() / 2;
    return Rms16(reinterpret_cast<const int16_t*>(raw.data()) + samples / 2, samples - samples / 2);
  }
  std::string saved_;
};

TEST_F(DiskOutput, SoundGroupAtMinus80WritesSilenceAndAtZeroWritesTheTone) {
  double on = RecordTone(0, "on.raw");
  if (on == -1) GTEST_SKIP() << "no disk audio driver here";
  ASSERT_GT(on, 0) << "the disk driver wrote (almost) nothing";
  double off = RecordTone(-80, "off.raw");
  ASSERT_GE(off, 0);
  RecordProperty("rms_on", std::to_string(on));
  EXPECT_GT(on, 0.1) << "a 0.5-peak sine reads about 0.35 RMS while it plays";
  EXPECT_EQ(off, 0);
}

}  // namespace
}  // namespace qx
