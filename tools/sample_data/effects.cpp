#include "tools/sample_data/effects.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr uint32_t kRate = 22050;
constexpr double kTau = 6.283185307179586;

// The little bell over the library's door: a quick run of high strikes.
Pcm DoorBell() {
  Pcm out(kRate, 1, 2.2);
  const double strikes[][2] = {{0.0, 2637}, {0.09, 3136}, {0.2, 2637}, {0.34, 3520}, {0.5, 2960}};
  for (const auto& strike : strikes) {
    std::vector<float> tone = Bell(kRate, strike[1], 1.6);
    Envelope(tone, kRate, [](double t) { return std::exp(-2.5 * t); });
    out.Mix(tone, static_cast<int64_t>(strike[0] * kRate), 0.3f);
  }
  out.Normalise(0.6f);
  return out;
}

// The town's evening bell, far away: two low strikes that hum on.
Pcm EveningBell() {
  Pcm out(kRate, 1, 7);
  for (double at : {0.0, 2.8}) {
    std::vector<float> tone = Bell(kRate, 196, 4.2);
    std::vector<float> hum = Bass(kRate, 98, 4);
    for (size_t i = 0; i < tone.size() && i < hum.size(); ++i) tone[i] += 0.4f * hum[i];
    LowPass(tone, kRate, [](size_t) { return 1800.0; });
    out.Mix(tone, static_cast<int64_t>(at * kRate), 0.5f);
  }
  out.Normalise(0.5f);
  return out;
}

// A match struck and a lantern catching: a scratch, a flare, a soft crackle.
Pcm Match() {
  Pcm out(kRate, 1, 1.8);
  std::vector<float> scratch = Noise(kRate, 0.16, 11);
  BandPass(scratch, kRate, 3200, 1.2);
  Envelope(scratch, kRate, [](double t) { return std::sin(kTau / 2 * t / 0.16); });
  out.Mix(scratch, 0, 1.0f);
  std::vector<float> flare = Noise(kRate, 1.5, 12);
  LowPass(flare, kRate, [](size_t i) { return 300 + 1500 * std::exp(-double(i) / kRate * 3); });
  Envelope(flare, kRate, [](double t) { return std::min(1.0, t / 0.08) * std::exp(-2.2 * t); });
  out.Mix(flare, static_cast<int64_t>(0.12 * kRate), 2.2f);
  std::vector<float> crackle = Noise(kRate, 1.4, 13);
  const std::vector<float> pops = Noise(kRate, 1.4, 14);
  for (size_t i = 0; i < crackle.size(); ++i) crackle[i] *= pops[i] > 0.996f ? 1.0f : 0.0f;
  BandPass(crackle, kRate, 2000, 2);
  out.Mix(crackle, static_cast<int64_t>(0.3 * kRate), 1.5f);
  out.Normalise(0.6f);
  return out;
}

// Wind over the hill: noise through a slowly swaying filter, in stereo, its ends joined for looping.
Pcm Wind() {
  const double seconds = 8;
  Pcm out(kRate, 2, seconds);
  const size_t frames = out.Frames(), fade = kRate;
  for (int channel = 0; channel < 2; ++channel) {
    std::vector<float> gust = Noise(kRate, seconds + 1, 21 + channel);
    LowPass(gust, kRate, [channel](size_t i) {
      const double t = double(i) / kRate;
      return 420 + 200 * std::sin(kTau * t / 8 + channel) + 100 * std::sin(kTau * t / 2.7);  // never below 120 Hz
    });
    // The extra second after the loop fades in over the first second, so the end runs into the start.
    for (size_t i = 0; i < fade; ++i) {
      const float w = static_cast<float>(i) / fade;
      gust[i] = gust[i] * w + gust[frames + i] * (1 - w);
    }
    for (size_t i = 0; i < frames; ++i) {
      const double t = double(i) / kRate;
      out.samples[i * 2 + channel] = gust[i] * static_cast<float>(0.7 + 0.3 * std::sin(kTau * t / 4 + channel * 2));
    }
  }
  out.Normalise(0.5f);
  return out;
}

// A short blip that glides from one pitch to another.
Pcm Blip(double from, double to, double seconds) {
  Pcm out(kRate, 1, seconds);
  double phase = 0;
  for (uint32_t i = 0; i < out.Frames(); ++i) {
    const double t = double(i) / kRate, f = from + (to - from) * t / seconds;
    phase += kTau * f / kRate;
    const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 18);
    out.samples[i] = static_cast<float>(envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
  }
  out.Normalise(0.5f);
  return out;
}

}  // namespace

Pcm MakeEffect(const std::string& name) {
  if (name == "BELL") return DoorBell();
  if (name == "CHIME") return EveningBell();
  if (name == "MATCH") return Match();
  if (name == "WIND") return Wind();
  if (name == "SUBMIT") return Blip(880, 1320, 0.14);
  if (name == "CANCEL") return Blip(660, 392, 0.18);
  throw std::invalid_argument("no effect named " + name);
}
