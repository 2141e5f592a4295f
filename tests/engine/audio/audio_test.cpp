/*
 * Exercises the audio service directly: opening the device at once, later or on a worker, mixing
 * by group, sharing out channels and keeping the play record. Most checks go through the service's
 * own answers, and some ask SDL_mixer about the same channel, so that the bookkeeping and the
 * device cannot drift apart unnoticed. A second fixture names a driver that does not exist and
 * repeats the basics without a device.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/run_records.h"
#include "tests/engine/audio/audio_fixture.h"

namespace qx {
namespace {

class AudioService : public AudioFixture {};

TEST_F(AudioService, OpensTheDummyDevice) {
  ASSERT_TRUE(Audio::In(ctx()).Init()) << "ctest runs with SDL_AUDIODRIVER=dummy";
  EXPECT_FALSE(Audio::In(ctx()).Silent());
}

// The first Play has to wait for the worker, which is why the device is open right after it. A
// file the worker failed to read is kept quiet until someone plays it.
TEST_F(AudioService, ADeviceOpenedInTheBackgroundPlaysLikeOneOpenedOnFirstUse) {
  auto& audio = Audio::In(ctx());
  audio.StartInBackground();
  EXPECT_FALSE(audio.Silent()) << "not decided until the worker is waited for";
  VoiceId song = audio.Play("song", {.loop = true});
  EXPECT_TRUE(audio.DeviceOpen());
  ASSERT_TRUE(audio.IsPlaying(song));
  EXPECT_NEAR(audio.ClipSeconds("song"), 2.0, 0.01) << "the worker's clip, measured the same way";
  EXPECT_FALSE(audio.IsPlaying(audio.Play("ghost"))) << "a file the worker could not read";
  EXPECT_EQ(CountLogged(LogLevel::Error, "ghost.wav"), 1) << "reported when played, once";
}

// Here the worker finds a device in use and clips already loaded, so a clip may be read twice. The
// 1 s of quiet is the length of tone.wav, the file it shares with tone.
TEST_F(AudioService, WithTheDeviceOpenTheBackgroundReadsTheClipsNotPlayedYet) {
  auto& audio = Audio::In(ctx());
  ASSERT_TRUE(audio.Init());
  VoiceId song = audio.Play("song", {.loop = true});
  audio.StartInBackground();
  ASSERT_TRUE(audio.IsPlaying(song)) << "the playing song is left alone";
  EXPECT_TRUE(audio.IsPlaying(audio.Play("tone"))) << "played while the worker reads it too";
  EXPECT_NEAR(audio.ClipSeconds("quiet"), 1.0, 0.01);
  EXPECT_NEAR(audio.ClipSeconds("song"), 2.0, 0.01);
  EXPECT_FALSE(audio.IsPlaying(audio.Play("ghost")));
  EXPECT_EQ(CountLogged(LogLevel::Error, "ghost.wav"), 1);
  audio.Shutdown();  // the worker's clips and the ones loaded meanwhile are all freed once
  EXPECT_FALSE(audio.DeviceOpen());
}

// After OpenLater a play gets a voice and a record although no device is open. When the device
// arrives, the loop that is still wanted moves on to it, and the tone stopped meanwhile must not.
TEST_F(AudioService, SoundsPlayedBeforeALaterDeviceWaitSilentAndLoopsStartWhenItOpens) {
  auto& audio = Audio::In(ctx());
  audio.OpenLater();
  VoiceId song = audio.Play("song", {.loop = true});
  VoiceId tone = audio.Play("tone");
  EXPECT_FALSE(audio.DeviceOpen()) << "nothing opened the device yet";
  EXPECT_TRUE(audio.IsPlaying(song));
  EXPECT_TRUE(audio.IsPlaying(tone));
  EXPECT_NEAR(audio.ClipSeconds("song"), 2.0, 0.01) << "measured from the file meanwhile";
  ASSERT_EQ(audio.Played().size(), 2u);
  audio.Stop(tone);
  audio.StartInBackground();
  // Waits at most 500 times 10 ms, about 5 s. Update has to be called in the loop, as it takes
  // over what the worker has finished.
  for (int i = 0; i < 500 && !audio.DeviceOpen(); ++i) {
    SDL_Delay(10);
    audio.Update();
  }
  ASSERT_TRUE(audio.DeviceOpen());
  EXPECT_TRUE(audio.IsPlaying(song));
  EXPECT_EQ(Mix_Playing(song.channel), 1) << "the loop went on to the device";
  // A volume of -1 makes Mix_Volume report the level without changing it.
  EXPECT_EQ(Mix_Volume(song.channel, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Playing(tone.channel), 0) << "a stopped sound stays stopped";
  EXPECT_NEAR(audio.ClipSeconds("song"), 2.0, 0.01) << "the worker's clip";
}

// Shutdown comes right after the start, when the worker may still be busy.
TEST_F(AudioService, ShuttingDownWaitsForTheBackgroundStart) {
  Audio::In(ctx()).StartInBackground();
  Audio::In(ctx()).Shutdown();  // must not race the worker or leak its clips
  EXPECT_FALSE(Audio::In(ctx()).DeviceOpen());
  EXPECT_TRUE(Audio::In(ctx()).Init()) << "the next start opens it anew";
}

// Abandoning is tried twice, first with the device closed and then with it open and a song
// playing. In both cases DeviceOpen must agree with the real device, and Shutdown must be able to
// close it.
TEST_F(AudioService, AnAbandonedBackgroundStartLeavesTheDeviceAsItFoundIt) {
  auto& audio = Audio::In(ctx());
  // Closed: whether the worker had begun to open it or not, what it says is so, and shutting
  // down closes what opened.
  audio.StartInBackground();
  audio.AbandonBackground();
  audio.Update();
  audio.Shutdown();
  EXPECT_FALSE(audio.DeviceOpen());
  EXPECT_TRUE(audio.Init()) << "the next start opens it anew";
  // Open: the worker was only to read clips; the device stays open and known to be.
  VoiceId song = audio.Play("song", {.loop = true});
  audio.StartInBackground();
  audio.AbandonBackground();
  // Gives the worker up to about 1 s to end; Preparing turns false once it has.
  for (int i = 0; i < 500 && audio.Preparing(); ++i) {
    SDL_Delay(2);
    audio.Update();
  }
  EXPECT_TRUE(audio.DeviceOpen());
  EXPECT_TRUE(audio.IsPlaying(song));
  EXPECT_EQ(Mix_Playing(song.channel), 1);
  audio.Shutdown();
  EXPECT_FALSE(audio.DeviceOpen());
}

// The group level is in decibels: -6.0206 is a factor of 10^(-6.0206/20), or 0.5, so the channel
// goes to half of MIX_MAX_VOLUME. At -80 the gain is cut to exactly 0.
TEST_F(AudioService, GroupParameterChangesPlayingVoicesOfItsGroupAtOnce) {
  auto& audio = Audio::In(ctx());
  VoiceId sound = audio.Play("tone", {.loop = true});
  VoiceId music = audio.Play("song", {.loop = true});
  ASSERT_TRUE(audio.IsPlaying(sound));
  ASSERT_TRUE(audio.IsPlaying(music));
  EXPECT_EQ(Mix_Volume(sound.channel, -1), MIX_MAX_VOLUME);

  ASSERT_TRUE(audio.SetFloat("soundvol", -80));
  EXPECT_EQ(audio.VoiceGain(sound), 0);
  EXPECT_EQ(Mix_Volume(sound.channel, -1), 0) << "the device channel is silenced, not just the bookkeeping";
  EXPECT_EQ(Mix_Volume(music.channel, -1), MIX_MAX_VOLUME) << "music is another group";
  EXPECT_TRUE(audio.IsPlaying(sound)) << "muting a group does not stop its sounds";

  audio.SetFloat("soundvol", -6.0206f);
  EXPECT_NEAR(audio.VoiceGain(sound), 0.5f, 1e-3f);
  EXPECT_EQ(Mix_Volume(sound.channel, -1), MIX_MAX_VOLUME / 2);
}

// The level is set before the play, so it must be applied when a voice starts and not just when
// the parameter changes. The 0.25 is 0.5 from the manifest times 0.5 from the call, with the sound
// group at full level.
TEST_F(AudioService, NewSoundsStartAtTheGroupLevel) {
  auto& audio = Audio::In(ctx());
  audio.SetFloat("musicvol", -80);
  VoiceId music = audio.Play("song");
  ASSERT_TRUE(audio.IsPlaying(music));
  EXPECT_EQ(Mix_Volume(music.channel, -1), 0);
  VoiceId quiet = audio.Play("quiet", {.volume = 0.5f});
  EXPECT_NEAR(audio.VoiceGain(quiet), 0.25f, 1e-6f) << "clip level times play volume";
}

TEST_F(AudioService, UnknownParameterIsAnError) {
  EXPECT_FALSE(Audio::In(ctx()).SetFloat("mastervol", 0));
  EXPECT_EQ(CountLogged(LogLevel::Error, "\"mastervol\""), 1);
}

// Two plays with the same unknown name give one error. Muting the sound group then silences the
// voice, which proves where it went.
TEST_F(AudioService, UnknownGroupLogsOnceAndPlaysInSoundGroup) {
  auto& audio = Audio::In(ctx());
  VoiceId a = audio.Play("tone", {.group = "voices"});
  audio.Play("tone", {.group = "voices"});
  EXPECT_EQ(CountLogged(LogLevel::Error, "unknown mixer group \"voices\""), 1);
  audio.SetFloat("soundvol", -80);
  EXPECT_EQ(audio.VoiceGain(a), 0);
}

TEST_F(AudioService, AllChannelsBusyGivesWayToTheOldestOneShot) {
  auto& audio = Audio::In(ctx());
  VoiceId music = audio.Play("song", {.loop = true});
  VoiceId first = audio.Play("tone");
  // The loop and the first tone take two channels, and this fills the rest, so the next play finds
  // none free.
  for (int i = 0; i < Audio::kChannels - 2; ++i) audio.Play("tone");
  ASSERT_EQ(audio.PlayingCount(), Audio::kChannels);
  VoiceId extra = audio.Play("tone");
  EXPECT_TRUE(audio.IsPlaying(extra));
  EXPECT_FALSE(audio.IsPlaying(first)) << "the oldest one-shot made room";
  EXPECT_TRUE(audio.IsPlaying(music)) << "a loop is never taken over while one-shots can give way";
  EXPECT_EQ(extra.channel, first.channel);
}

// Both voices have the same channel, so an id must hold more than the channel number. Otherwise
// stopping the old voice again would cut off the new one.
TEST_F(AudioService, StoppedVoiceIdDoesNotReachTheChannelsNextSound) {
  auto& audio = Audio::In(ctx());
  VoiceId old = audio.Play("tone");
  audio.Stop(old);
  VoiceId next = audio.Play("tone");
  ASSERT_EQ(next.channel, old.channel);
  audio.Stop(old);
  EXPECT_TRUE(audio.IsPlaying(next));
  EXPECT_FALSE(audio.IsPlaying(old));
}

// One sound is played before the index is taken and two after it, so PlayedSince returns two.
// TakePlayed hands over all three and leaves the record empty.
TEST_F(AudioService, RecordCanBeReadSinceAnIndexAndTaken) {
  auto& audio = Audio::In(ctx());
  audio.Play("tone");
  size_t seen = audio.Played().size();
  audio.Play("song");
  audio.Play("quiet");
  auto since = audio.PlayedSince(seen);
  ASSERT_EQ(since.size(), 2u);
  EXPECT_EQ(since[0].name, "song");
  EXPECT_EQ(since[0].group, "music");
  EXPECT_TRUE(audio.WasPlayed("quiet"));
  EXPECT_EQ(audio.TakePlayed().size(), 3u);
  EXPECT_TRUE(audio.Played().empty());
  EXPECT_FALSE(audio.WasPlayed("tone"));
}

TEST_F(AudioService, ARunKeepsOnlyItsLatestSoundsAndAPlayersRunNone) {
  auto& audio = Audio::In(ctx());
  // Well past the limit, so the oldest records must be dropped several times over.
  const size_t many = Audio::kMaxPlayRecords * 3 + 7;
  for (size_t i = 0; i < many; ++i) audio.Play(i % 2 ? "tone" : "quiet");
  EXPECT_LE(audio.Played().size(), Audio::kMaxPlayRecords);
  EXPECT_EQ(audio.PlayedTotal(), many);
  // A reader that keeps the total it saw still gets exactly what came after.
  size_t seen = audio.PlayedTotal();
  audio.Play("song");
  auto since = audio.PlayedSince(seen);
  ASSERT_EQ(since.size(), 1u);
  EXPECT_EQ(since[0].name, "song");
  EXPECT_EQ(audio.PlayedSince(0).size(), audio.Played().size()) << "from before the oldest kept: all that is kept";

  SetKeepRunRecords(false);
  seen = audio.PlayedTotal();
  for (int i = 0; i < 100; ++i) audio.Play("tone");
  // The setting is not tied to this test's context, so it is switched back on for the tests that
  // follow.
  SetKeepRunRecords(true);
  EXPECT_EQ(audio.PlayedTotal(), seen);
}

// Runs the tests with a driver name SDL does not know, so that opening the device fails.
class SilentAudio : public AudioFixture {
 protected:
  void SetUp() override {
    // The base goes first: it fills in the dummy driver when none is set, and that value is what
    // gets saved here.
    AudioFixture::SetUp();
    const char* d = std::getenv("SDL_AUDIODRIVER");
    saved_ = d ? d : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  }
  void TearDown() override {
    // The driver is put back before the base closes and reloads the audio, and later tests find it
    // as it was.
    if (saved_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    AudioFixture::TearDown();
  }
  std::string saved_;
};

// Two failed starts and three plays together give one warning. Voices, records and gains are still
// kept, so game code need not care whether a device exists.
TEST_F(SilentAudio, NoDeviceLogsOnceAndEveryPlayIsStillRecorded) {
  auto& audio = Audio::In(ctx());
  EXPECT_FALSE(audio.Init());
  EXPECT_FALSE(audio.Init());
  EXPECT_TRUE(audio.Silent());
  VoiceId a = audio.Play("tone");
  VoiceId b = audio.Play("tone");
  audio.Play("song", {.loop = true});
  EXPECT_EQ(CountLogged(LogLevel::Warning, "runs silent"), 1);
  EXPECT_EQ(CountLogged(LogLevel::Error, ""), 0);
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"tone", "tone", "song"}));
  EXPECT_TRUE(audio.IsPlaying(a) && audio.IsPlaying(b)) << "a one-shot lasts as long as its clip, heard or not";
  EXPECT_TRUE(audio.SetFloat("soundvol", -80));
  EXPECT_EQ(audio.VoiceGain(a), 0);
}

// Play is called without Init and no device can open, yet the clip's file is still looked for.
TEST_F(SilentAudio, MissingClipIsReportedEvenWithoutDevice) {
  Audio::In(ctx()).Play("ghost");
  EXPECT_EQ(CountLogged(LogLevel::Error, "ghost.wav"), 1);
}

// The driver is still the unknown one, so a real attempt to open it would have warned. No warning
// means that none was made.
TEST_F(SilentAudio, SilentByRequestDoesNotWarn) {
  EXPECT_FALSE(Audio::In(ctx()).Init({.silent = true}));
  Audio::In(ctx()).Play("tone");
  EXPECT_EQ(CountLogged(LogLevel::Warning, ""), 0);
  EXPECT_TRUE(Audio::In(ctx()).WasPlayed("tone"));
}

}  // namespace
}  // namespace qx
