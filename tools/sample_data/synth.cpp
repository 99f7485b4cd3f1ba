/*
 * Synthesises notes and noise as mono float buffers and mixes them into a Pcm. The instruments
 * build on Partials or, for Pluck, on a ring of noise, and most shape the result with Envelope.
 * RenderPart plays a list of notes through one instrument function and places each with Pcm::Mix.
 * Levels may pass 1 while parts add up; Normalise scales the finished buffer to a chosen peak.
 * Random sources are seeded from arguments, so the output is repeatable.
 */
#include "tools/sample_data/synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double kTau = 6.283185307179586;

// Negative durations count as zero and give an empty buffer.
size_t FramesOf(uint32_t rate, double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * rate); }

// A tone of harmonics, each with an amplitude and a decay rate (per second) of its own.
std::vector<float> Partials(uint32_t rate, double frequency, double seconds, const std::vector<double>& ratios,
                            const std::vector<double>& amplitudes, const std::vector<double>& decays,
                            double attack) {
  std::vector<float> out(FramesOf(rate, seconds));
  for (size_t k = 0; k < ratios.size(); ++k) {
    const double f = frequency * ratios[k];
    // Harmonics at or above half the sample rate would fold back as wrong pitches, so they are
    // left out. At 44100 Hz that is 22050 and up.
    if (f >= rate / 2.0) continue;
    // A phasor turned by the step each frame and shrunk by the decay: no sine a sample.
    const double fall = std::exp(-decays[k] / rate);
    const double turn_cos = std::cos(kTau * f / rate) * fall, turn_sin = std::sin(kTau * f / rate) * fall;
    // Starting on the x axis makes y, the part that is written out, a sine that begins at 0, so
    // the tone starts without a click.
    double x = amplitudes[k], y = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(y);
      const double nx = x * turn_cos - y * turn_sin;
      y = x * turn_sin + y * turn_cos;
      x = nx;
    }
  }
  const size_t ramp = FramesOf(rate, attack);
  // A linear fade-in over the attack. With an attack of 0 the loop does not run, so nothing is
  // divided by a zero ramp.
  for (size_t i = 0; i < ramp && i < out.size(); ++i) out[i] *= static_cast<float>(i) / ramp;
  return out;
}

}  // namespace

Pcm::Pcm(uint32_t rate, int channels, double seconds)
    : rate(rate), channels(channels), samples(FramesOf(rate, seconds) * channels) {}

void Pcm::Mix(const std::vector<float>& mono, int64_t at, float gain, float pan, bool wrap) {
  const int64_t frames = Frames();
  // Equal-power panning for pan from -1 (left) to 1 (right): the squares of both gains add up to
  // gain squared, and the centre gives each side about 0.71. A mono buffer ignores pan.
  const float left = gain * std::sqrt((1 - pan) / 2), right = gain * std::sqrt((1 + pan) / 2);
  for (size_t i = 0; i < mono.size(); ++i) {
    int64_t frame = at + static_cast<int64_t>(i);
    // The remainder of a negative number is negative in C++, hence the second step: with 100
    // frames, -30 becomes 70. Without wrap, frames outside the buffer are dropped below.
    if (wrap) frame = ((frame % frames) + frames) % frames;
    if (frame < 0 || frame >= frames) continue;
    if (channels == 1) {
      samples[frame] += mono[i] * gain;
    } else {
      samples[frame * 2] += mono[i] * left;
      samples[frame * 2 + 1] += mono[i] * right;
    }
  }
}

void Pcm::Normalise(float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence has no peak to scale by, and dividing by it would fill the buffer with NaN.
  if (loudest == 0) return;
  for (float& s : samples) s *= peak / loudest;
}

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880.
double MidiFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::vector<float> Piano(uint32_t rate, double frequency, double seconds) {
  // Short notes still ring for 1.2 seconds; the 0.4 added below is room for the release, so the
  // buffer is longer than the note asked for.
  const double length = std::max(seconds, 1.2);
  std::vector<float> tone = Partials(rate, frequency, length + 0.4, {1, 2, 3, 4, 5, 6},
                                     {1, 0.45, 0.22, 0.12, 0.06, 0.03}, {2.2, 3.5, 5, 6.5, 8, 9}, 0.004);
  // Released at the end of the note.
  Envelope(tone, rate, [length](double t) { return t < length ? 1.0 : std::max(0.0, 1 - (t - length) / 0.4); });
  return tone;
}

// The ratios are not whole numbers, which gives the metallic sound, and the higher partials die
// away sooner.
std::vector<float> Bell(uint32_t rate, double frequency, double seconds) {
  return Partials(rate, frequency, std::max(seconds, 2.5), {1, 2.01, 2.76, 3.99, 5.4, 6.8},
                  {1, 0.5, 0.35, 0.18, 0.1, 0.05}, {1.1, 1.8, 2.6, 3.5, 5, 6.5}, 0.002);
}

// Karplus-Strong: a ring of noise one period long is read over and over, and each pass averages
// neighbouring samples, which dulls and fades it like a string. The pitch is limited to whole
// samples: 440 Hz at 44100 gives a period of 100. Seeding from the frequency makes a note sound
// the same each time.
std::vector<float> Pluck(uint32_t rate, double frequency, double seconds) {
  std::vector<float> out(FramesOf(rate, std::max(seconds, 0.8)));
  const size_t period = std::max<size_t>(2, static_cast<size_t>(rate / frequency));
  std::vector<float> ring(period);
  std::mt19937 random(static_cast<uint32_t>(frequency * 100));
  std::uniform_real_distribution<float> spread(-1, 1);
  for (float& s : ring) s = spread(random);
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t at = i % period, next = (i + 1) % period;
    out[i] = ring[at];
    // Two factors of 0.497 add up to 0.994, just under 1, so even the lowest content slowly dies
    // out.
    ring[at] = 0.497f * (ring[at] + ring[next]);
  }
  return out;
}

std::vector<float> Pad(uint32_t rate, double frequency, double seconds) {
  const double release = 1.2;
  std::vector<float> out(FramesOf(rate, seconds + release));
  for (double detune : {-0.004, 0.0, 0.005}) {
    const std::vector<float> layer =
        Partials(rate, frequency * (1 + detune), seconds + release, {1, 2, 3, 4}, {1, 0.35, 0.18, 0.08},
                 {0, 0, 0, 0}, 0);
    // Each layer is made with the same rate and duration as `out`, so the lengths agree and the
    // index is valid for both.
    for (size_t i = 0; i < out.size(); ++i) out[i] += layer[i] / 3;
  }
  Envelope(out, rate, [seconds, release](double t) {
    const double swell = std::min(1.0, t / 0.6);
    // The release multiplies the swell instead of replacing it, so a note shorter than the
    // 0.6-second rise fades from the level it had reached, without a jump.
    return t < seconds ? swell : swell * std::max(0.0, 1 - (t - seconds) / release);
  });
  return out;
}

std::vector<float> Bass(uint32_t rate, double frequency, double seconds) {
  std::vector<float> tone = Partials(rate, frequency, seconds + 0.2, {1, 2, 3}, {1, 0.3, 0.1}, {1.5, 3, 5}, 0.01);
  Envelope(tone, rate, [seconds](double t) { return t < seconds ? 1.0 : std::max(0.0, 1 - (t - seconds) / 0.2); });
  return tone;
}

std::vector<float> Noise(uint32_t rate, double seconds, uint32_t seed) {
  std::vector<float> out(FramesOf(rate, seconds));
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> spread(-1, 1);
  for (float& s : out) s = spread(random);
  return out;
}

// A one-pole filter whose state moves towards the input by k each sample. The cutoff, in hertz, is
// asked for at each sample index, so it can sweep over the signal.
void LowPass(std::vector<float>& signal, uint32_t rate, const std::function<double(size_t)>& cutoff) {
  double state = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const double k = 1 - std::exp(-kTau * cutoff(i) / rate);
    state += k * (signal[i] - state);
    signal[i] = static_cast<float>(state);
  }
}

void BandPass(std::vector<float>& signal, uint32_t rate, double centre, double q) {
  // A biquad band-pass of constant peak gain.
  const double w = kTau * centre / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& s : signal) {
    const double y = b0 * s + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    // The input is saved before s is overwritten, since the filter needs the unfiltered history. A
    // higher q gives a narrower band.
    x1 = s;
    y2 = y1;
    y1 = y;
    s = static_cast<float>(y);
  }
}

void Envelope(std::vector<float>& signal, uint32_t rate, const std::function<double(double t)>& envelope) {
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= static_cast<float>(envelope(static_cast<double>(i) / rate));
}

// Tempo is in beats per minute: at 120 a beat lasts 0.5 seconds, so a note on beat 3 starts at
// 1.5. Mixing with wrap carries tails that pass the end round to the start, which lets the buffer
// loop without a cut.
void RenderPart(Pcm& out, double tempo, const std::vector<Note>& notes, const Instrument& instrument) {
  const double beat = 60.0 / tempo;
  for (const Note& note : notes) {
    const std::vector<float> tone = instrument(out.rate, MidiFrequency(note.pitch), note.length * beat);
    out.Mix(tone, static_cast<int64_t>(note.beat * beat * out.rate), note.gain, note.pan, true);
  }
}
