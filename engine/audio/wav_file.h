#pragma once
// 16-bit PCM WAV files: writing clips made in code, and measuring raw 16-bit sample data.
#include <cstdint>
#include <string>
#include <vector>

namespace qx {

/// Writes interleaved 16-bit samples as a WAV file; false when the file cannot be written.
bool WriteWav16(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels = 1);
/// A sine tone of `seconds` at `hz`, peak `amplitude` (0..1), with 5 ms fades against clicks.
std::vector<int16_t> SineTone(float seconds, float hz, float amplitude, int rate);
/// Root mean square of 16-bit samples, 0..1 of full scale (0 for no samples).
double Rms16(const int16_t* samples, size_t count);

}  // namespace qx
