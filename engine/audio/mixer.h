#pragma once
// The audio mixer: named output groups, each driven by an exposed level parameter in decibels.
#include <map>
#include <string>

namespace qx {

/// Level of a parameter that means "off".
constexpr float kSilentDb = -80;

/// Decibels to a linear gain: 0 dB is 1, −6 dB about 0.5, and −80 dB or below is exactly 0.
float DbToLinear(float dB);

class AudioMixer {
 public:
  /// The game's mixer: group "music" on "musicvol" and group "sound" on "soundvol", both at 0 dB.
  AudioMixer();

  /// Adds (or re-routes) a group driven by `param`; a new parameter starts at 0 dB.
  void AddGroup(const std::string& group, const std::string& param);
  bool HasGroup(const std::string& group) const { return groups_.count(group) > 0; }
  /// The parameter that drives `group`, or "" for an unknown group.
  std::string ParamOfGroup(const std::string& group) const;

  /// Sets an exposed parameter; false (and no change) for an unknown name or a value that is not a number.
  bool SetFloat(const std::string& param, float dB);
  /// Reads an exposed parameter; false for an unknown name.
  bool GetFloat(const std::string& param, float& out) const;

  /// Linear gain of a group (0 for an unknown group).
  float GroupGain(const std::string& group) const;

 private:
  std::map<std::string, std::string> groups_;  // group → parameter
  std::map<std::string, float> params_;        // parameter → dB
};

}  // namespace qx
