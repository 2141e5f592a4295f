/*
 * Stores levels in decibels by parameter name and turns them into linear gains; a group holds just
 * its parameter's name, so groups that share one change together.
 */
#include "engine/audio/mixer.h"

#include <cmath>

namespace qx {

float DbToLinear(float dB) {
  if (!(dB > kSilentDb)) return 0;  // also NaN
  // -20 dB gives 0.1 and +20 dB gives 10, since nothing caps the gain here.
  return std::pow(10.0f, dB / 20.0f);
}

AudioMixer::AudioMixer() {
  AddGroup("music", "musicvol");
  AddGroup("sound", "soundvol");
}

void AudioMixer::AddGroup(const std::string& group, const std::string& param) {
  groups_[group] = param;
  // emplace leaves a known parameter's level as it is, so re-routing a group doesn't reset it to 0
  // dB.
  params_.emplace(param, 0.0f);
}

std::string AudioMixer::ParamOfGroup(const std::string& group) const {
  auto it = groups_.find(group);
  return it == groups_.end() ? std::string() : it->second;
}

bool AudioMixer::SetFloat(const std::string& param, float dB) {
  auto it = params_.find(param);
  if (it == params_.end() || std::isnan(dB)) return false;
  it->second = dB;
  return true;
}

bool AudioMixer::GetFloat(const std::string& param, float& out) const {
  auto it = params_.find(param);
  if (it == params_.end()) return false;
  out = it->second;
  return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
  float dB = 0;
  if (!GetFloat(ParamOfGroup(group), dB)) return 0;
  return DbToLinear(dB);
}

}  // namespace qx
