/*
 * Gives each audio test a fresh Audio singleton, its own folder of generated tones and a log
 * capture. SetUp shuts Audio down before installing the manifest, and TearDown undoes this and
 * reloads the regular manifest, so no voice, volume or play record reaches the next test. Tests
 * read the results through CountLogged and PlayedNames.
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

namespace qx {

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver that is already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // never the real sound card, also when run by hand
    Audio::Get().Shutdown();
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id keep tests that run in parallel out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("qx_audio_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(WriteWav16((dir_ / "tone.wav").string(), SineTone(1.0f, 440, 0.5f, 22050), 22050));
    ASSERT_TRUE(WriteWav16((dir_ / "song.wav").string(), SineTone(2.0f, 330, 0.5f, 22050), 22050));
    SoundManifest m;
    m.Add("tone", {"tone.wav", "sound", 1});
    // Shares the file of "tone" at half volume.
    m.Add("quiet", {"tone.wav", "sound", 0.5f});
    m.Add("song", {"song.wav", "music", 1});
    // No ghost.wav is written, so this entry names a sound whose file is absent.
    m.Add("ghost", {"ghost.wav", "sound", 1});
    Audio::Get().SetManifest(std::move(m), dir_.string());
    // 0 is full level, not silence: the group gain is then 1.
    Audio::Get().SetFloat("musicvol", 0);
    Audio::Get().SetFloat("soundvol", 0);
    Audio::Get().ClearPlayed();
    sink_ = Log::AddSink([this](LogLevel level, const std::string& line) { logged_.push_back({level, line}); });
  }
  void TearDown() override {
    // Removed first, because the sink writes into this fixture's logged_.
    Log::RemoveSink(sink_);
    Audio::Get().Shutdown();
    Audio::Get().ReloadManifest();
    Audio::Get().SetFloat("musicvol", 0);
    Audio::Get().SetFloat("soundvol", 0);
    Audio::Get().ClearPlayed();
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, so clean-up cannot fail
    // the test.
    std::filesystem::remove_all(dir_, ec);
  }
  int CountLogged(LogLevel level, const std::string& part) const {
    int n = 0;
    // The comparison binds tighter than +=, so each matching line adds 1 and any other 0.
    for (auto& [l, line] : logged_) n += l == level && line.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> PlayedNames() const {
    std::vector<std::string> out;
    for (auto& r : Audio::Get().Played()) out.push_back(r.name);
    return out;
  }

  std::filesystem::path dir_;
  int sink_ = 0;
  std::vector<std::pair<LogLevel, std::string>> logged_;
};

}  // namespace qx
