/*
 * Gives each audio test its own engine, temporary folder and list of log lines. SetUp writes two
 * WAV files, installs four manifest entries and levels both groups at 0; TearDown closes the audio
 * before it deletes the folder.
 */
#pragma once
// A sounds folder of tones made in code, installed as the manifest for each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace qx {

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // never the real sound card, also when run by hand
    Audio::In(ctx()).Shutdown();
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests running in parallel out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("qx_audio_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    // The lengths, 1 s for the tone and 2 s for the song, are what the tests expect from
    // ClipSeconds.
    ASSERT_TRUE(WriteWav16((dir_ / "tone.wav").string(), SineTone(1.0f, 440, 0.5f, 22050), 22050));
    ASSERT_TRUE(WriteWav16((dir_ / "song.wav").string(), SineTone(2.0f, 330, 0.5f, 22050), 22050));
    SoundManifest m;
    m.Add("tone", {"tone.wav", "sound", 1});
    // Same file as tone at half level, so playing it at volume 0.5 gives a gain of 0.25.
    m.Add("quiet", {"tone.wav", "sound", 0.5f});
    m.Add("song", {"song.wav", "music", 1});
    // No ghost.wav is written here: this entry serves the tests of missing and late files.
    m.Add("ghost", {"ghost.wav", "sound", 1});
    Audio::In(ctx()).SetManifest(std::move(m), dir_.string());
    Audio::In(ctx()).SetFloat("musicvol", 0);
    Audio::In(ctx()).SetFloat("soundvol", 0);
    Audio::In(ctx()).ClearPlayed();
    // Added last, so lines logged during the set-up are not counted.
    sink_ = Log::AddSink([this](LogLevel level, const std::string& line) { logged_.push_back({level, line}); });
  }
  void TearDown() override {
    // The sink writes to logged_, so it has to go while that list still exists.
    Log::RemoveSink(sink_);
    Audio::In(ctx()).Shutdown();
    Audio::In(ctx()).ReloadManifest();
    Audio::In(ctx()).SetFloat("musicvol", 0);
    Audio::In(ctx()).SetFloat("soundvol", 0);
    Audio::In(ctx()).ClearPlayed();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  int CountLogged(LogLevel level, const std::string& part) const {
    int n = 0;
    // Each match adds 1, so a line that holds the text twice still counts once.
    for (auto& [l, line] : logged_) n += l == level && line.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> PlayedNames() {
    std::vector<std::string> out;
    for (auto& r : Audio::In(ctx()).Played()) out.push_back(r.name);
    return out;
  }

  /// The game whose sound is under test (its audio goes with it).
  Context& ctx() { return engine_.context(); }

  Engine engine_;
  std::filesystem::path dir_;
  int sink_ = 0;
  std::vector<std::pair<LogLevel, std::string>> logged_;
};

}  // namespace qx
