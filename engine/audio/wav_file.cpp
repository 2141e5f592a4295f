/*
 * Writes 16-bit samples under a 44-byte WAV header, makes faded sine tones as such samples, and
 * measures their loudness.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace qx {
namespace {
// Writes the low byte first whatever the machine's own byte order, as WAV requires.
void Put32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff));
}
void Put16(std::ofstream& out, uint16_t v) {
  out.put(char(v & 0xff));
  out.put(char(v >> 8));
}
}  // namespace

bool WriteWav16(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // The size counts what follows this field: 36 header bytes plus the data, so 100 samples give
  // 236.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, uint16_t(channels));
  Put32(out, uint32_t(rate));
  Put32(out, uint32_t(rate * channels * 2));
  Put16(out, uint16_t(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (int16_t s : samples) Put16(out, uint16_t(s));
  return bool(out);
}

std::vector<int16_t> SineTone(float seconds, float hz, float amplitude, int rate) {
  size_t n = size_t(std::max(0.0f, seconds) * float(rate));
  // At 22050 Hz a fade is 110 samples; the cap of n / 2 keeps the two fades of a very short tone
  // from overlapping.
  size_t fade = std::min(n / 2, size_t(rate / 200));
  std::vector<int16_t> out(n);
  for (size_t i = 0; i < n; ++i) {
    double env = 1;
    if (fade > 0) env = std::min({1.0, double(i) / double(fade), double(n - 1 - i) / double(fade)});
    double v = amplitude * env * std::sin(2 * M_PI * hz * double(i) / rate);
    out[i] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
  }
  return out;
}

double Rms16(const int16_t* samples, size_t count) {
  if (count == 0) return 0;
  double sum = 0;
  for (size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
  // Dividing by 32768 puts a run of -32768 samples at exactly 1.
  return std::sqrt(sum / double(count)) / 32768.0;
}

}  // namespace qx
