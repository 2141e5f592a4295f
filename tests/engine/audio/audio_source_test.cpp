/*
 * Checks how an AudioSource ties its sounds to the life of its object: when a clip starts, what
 * stops it, and how volume, mute and group reach a playing voice. The tests build a source through
 * MakeSource or a scene file, act on it, and compare the voices playing and the play record kept
 * by Audio. Where a change takes effect in the engine's update, the test runs a frame before it
 * looks.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/asset_arrivals.h"
#include "engine/core/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/loader.h"
#include "tests/engine/audio/audio_fixture.h"

namespace qx {
namespace {

class AudioSourceTest : public AudioFixture {
 protected:
  // A source set up before it comes to life, as a scene file would.
  AudioSource* MakeSource(const std::string& clip, bool loop, bool playOnAwake = true) {
    Object* o = engine_.CreateObject("speaker");
    // The object is inactive while its fields are set, so activating it below is what wakes the
    // source, with clip, loop and playOnAwake already in place.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = {clip};
    s->loop = loop;
    s->playOnAwake = playOnAwake;
    o->SetActive(true);
    return s;
  }
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipAndOffDoesNot) {
  AudioSource* on = MakeSource("song", true);
  AudioSource* off = MakeSource("tone", false, false);
  EXPECT_TRUE(on->isPlaying());
  EXPECT_FALSE(off->isPlaying());
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"song"}));
}

// Three frames of 1/60 s come before the play, so the record says frame 3 and 0.05 s.
TEST_F(AudioSourceTest, RecordCarriesTheFrameOfThePlay) {
  AudioSource* s = MakeSource("", false);
  for (int i = 0; i < 3; ++i) engine_.Frame(1.0f / 60);
  s->PlayOneShot("tone");
  ASSERT_EQ(Audio::In(ctx()).Played().size(), 1u);
  EXPECT_EQ(Audio::In(ctx()).Played()[0].frame, 3);
  EXPECT_NEAR(Audio::In(ctx()).Played()[0].time, 3.0 / 60, 1e-6);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndBothAreRecorded) {
  AudioSource* s = MakeSource("", false);
  s->PlayOneShot("tone");
  s->PlayOneShot("tone");
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 2) << "a second one-shot does not cut off the first";
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"tone", "tone"}));
}

// The count of 2 is the looping song and the one-shot beside it.
TEST_F(AudioSourceTest, OneShotDoesNotTouchTheClipPlaying) {
  AudioSource* s = MakeSource("song", true);
  s->PlayOneShot(SoundRef{"tone"});
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 2);
}

// Checked after one frame, which lets the destruction take effect.
TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsLoop) {
  AudioSource* s = MakeSource("song", true);
  ASSERT_EQ(Audio::In(ctx()).PlayingCount(), 1);
  engine_.Destroy(&s->object());
  engine_.Frame(1.0f / 60);
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 0);
}

// The object itself stays; losing the component is enough to end the sound.
TEST_F(AudioSourceTest, DestroyingTheComponentStopsItsLoop) {
  AudioSource* s = MakeSource("song", true);
  engine_.Destroy(s);
  engine_.Frame(1.0f / 60);
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 0);
}

// No frame runs here, so stopping and restarting must happen within the calls themselves. The two
// records are the first start and the restart; disabling adds none.
TEST_F(AudioSourceTest, DisablingStopsTheLoopAndEnablingPlaysItAgain) {
  AudioSource* s = MakeSource("song", true);
  s->object().SetActive(false);
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 0);
  s->object().SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"song", "song"}));
}

// Unlike a loop, a one-shot already playing outlives its source.
TEST_F(AudioSourceTest, OneShotRingsOutWhenItsObjectIsDestroyed) {
  AudioSource* s = MakeSource("", false);
  s->PlayOneShot("tone");
  engine_.Destroy(&s->object());
  engine_.Frame(1.0f / 60);
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 1);
}

// At -80 the gain is exactly 0, and back at 0 it is 1 again. The song keeps its gain throughout
// because it belongs to the music group.
TEST_F(AudioSourceTest, SoundGroupParameterMutesAPlayingSource) {
  AudioSource* s = MakeSource("tone", true);
  AudioSource* music = MakeSource("song", true);
  ASSERT_EQ(Audio::In(ctx()).VoiceGain(s->voice()), 1);
  Audio::In(ctx()).SetFloat("soundvol", -80);
  EXPECT_EQ(Audio::In(ctx()).VoiceGain(s->voice()), 0);
  EXPECT_TRUE(s->isPlaying()) << "silenced, not stopped";
  EXPECT_EQ(Audio::In(ctx()).VoiceGain(music->voice()), 1);
  Audio::In(ctx()).SetFloat("soundvol", 0);
  EXPECT_EQ(Audio::In(ctx()).VoiceGain(s->voice()), 1);
}

// The manifest puts tone in the sound group; the source's own group field wins over that.
TEST_F(AudioSourceTest, GroupFieldRoutesTheSource) {
  Object* o = engine_.CreateObject("radio");
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = {"tone"};
  s->group = "music";
  o->SetActive(true);
  Audio::In(ctx()).SetFloat("musicvol", -80);
  ASSERT_EQ(Audio::In(ctx()).Played().size(), 1u);
  EXPECT_EQ(Audio::In(ctx()).Played()[0].group, "music");
}

// Changing the clip stops the old one but starts nothing, so the new name enters the record with
// Play.
TEST_F(AudioSourceTest, SetClipStopsTheOldClipAndPlayStartsTheNew) {
  AudioSource* s = MakeSource("song", true);
  s->SetClip("tone");
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 0);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"song", "tone"}));
}

// The start on awake and two more plays make three starts, yet one voice is left.
TEST_F(AudioSourceTest, PlayRestartsRatherThanStacking) {
  AudioSource* s = MakeSource("song", true);
  s->Play();
  s->Play();
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 1);
}

// Stop reaches the one-shots of the source too, while destroying its object lets them ring out.
TEST_F(AudioSourceTest, StopEndsClipAndOneShots) {
  AudioSource* s = MakeSource("song", true);
  s->PlayOneShot("tone");
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 0);
}

// The setters act at once, whereas a direct write to the field waits for the next frame. Unmuting
// brings back the 0.5 set before, so mute does not overwrite the volume.
TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingSound) {
  AudioSource* s = MakeSource("tone", true);
  s->SetVolume(0.5f);
  EXPECT_NEAR(Audio::In(ctx()).VoiceGain(s->voice()), 0.5f, 1e-6f);
  s->mute = true;  // written directly, as scripts do; the source catches up in its update
  engine_.Frame(1.0f / 60);
  EXPECT_EQ(Audio::In(ctx()).VoiceGain(s->voice()), 0);
  EXPECT_TRUE(s->isPlaying());
  s->SetMute(false);
  EXPECT_NEAR(Audio::In(ctx()).VoiceGain(s->voice()), 0.5f, 1e-6f);
}

// The first scene has one good source and one inactive source with an unknown clip. The whole load
// must fail, which shows that clip names are checked even on objects that do not wake.
TEST_F(AudioSourceTest, SceneShorthandBindsTheFields) {
  namespace fs = std::filesystem;
  fs::create_directories(dir_ / "scenes");
  fs::create_directories(dir_ / "sounds");
  fs::copy_file(dir_ / "song.wav", dir_ / "sounds" / "song.wav");
  std::ofstream(dir_ / "sounds" / "sounds.json") << R"({"song": {"file": "song.wav", "group": "music"}})";
  std::ofstream(dir_ / "scenes" / "Radio.json")
      << R"({"objects": [{"name": "radio", "audio": {"clip": "song", "loop": true, "volume": 0.5, "mute": false}},
                         {"name": "bad", "active": false, "audio": {"clip": "nosuch"}}]})";
  std::ofstream(dir_ / "scenes" / "Good.json")
      << R"({"objects": [{"name": "radio", "audio": {"clip": "song", "loop": true, "volume": 0.5, "group": "music"}}]})";
  // The root has to be set before the reload, which then finds the sounds.json written above.
  ctx().assets().SetRoot(dir_.string());
  Audio::In(ctx()).ReloadManifest();

  EXPECT_FALSE(engine_.LoadSceneNow("Radio")) << "an unknown clip is a load error";
  EXPECT_GE(CountLogged(LogLevel::Error, "unknown sound \"nosuch\""), 1);
  ASSERT_TRUE(engine_.LoadSceneNow("Good"));
  auto* s = engine_.Find("radio")->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->loop);
  EXPECT_EQ(s->volume, 0.5f);
  EXPECT_TRUE(s->isPlaying()) << "playOnAwake is on unless the scene turns it off";
  // A single song in the record also shows that the failed scene started none, although it held a
  // playable source.
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"song"}));
  engine_.ResetScene();
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 0) << "unloading the scene stops its loop";
}

// The browser fetches the sounds after the first frame: a loop asked for before its file is there
// starts when it arrives, and a one-shot meanwhile is silent, not a missing file for good.
TEST_F(AudioSourceTest, ALoopWhoseFileIsComingStartsWhenItArrives) {
  auto& arrivals = ctx().assets().arrivals();
  arrivals.Clear();
  // The arrival is announced under the path with the sounds folder, while the file itself is
  // written straight into the test's folder, where the manifest looks.
  arrivals.Expect("sounds/ghost.wav", 100);
  AudioSource* music = MakeSource("ghost", true);
  AudioSource* stopped = MakeSource("ghost", true);
  AudioSource* shots = MakeSource("", false);
  shots->PlayOneShot("ghost");
  // Stopped while still waiting: this must cancel the start that the arrival would bring.
  stopped->Stop();
  engine_.Frame(1.0f / 60);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 0);
  EXPECT_EQ(CountLogged(LogLevel::Error, "ghost"), 0) << "a file on its way is no error";

  // The file is written before its arrival is reported, since the next frame may read it.
  ASSERT_TRUE(WriteWav16((dir_ / "ghost.wav").string(), SineTone(2.0f, 220, 0.5f, 22050), 22050));
  arrivals.Arrived("sounds/ghost.wav");
  engine_.Frame(1.0f / 60);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(stopped->isPlaying()) << "a loop stopped while it waited stays stopped";
  shots->PlayOneShot("ghost");
  // The two are the waiting loop and this new one-shot. The earlier one-shot was dropped, not kept
  // for later, or there would be three.
  EXPECT_EQ(Audio::In(ctx()).PlayingCount(), 2) << "the one-shot plays now that its file is here";
  arrivals.Clear();
}

}  // namespace
}  // namespace qx
