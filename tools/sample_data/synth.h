#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Sound made from nothing: interleaved float PCM and the few instruments and filters the sample's music,
// effects and voices are built from.

struct Pcm {
  uint32_t rate = 44100;
  int channels = 2;
  std::vector<float> samples;  // interleaved, -1 to 1

  Pcm(uint32_t rate, int channels, double seconds);
  uint32_t Frames() const { return static_cast<uint32_t>(samples.size() / channels); }
  // Adds a mono signal from frame `at` with a pan of -1 (left) to 1 (right); with wrap, what runs past
  // the end comes in again at the start, so that a loop joins without a seam.
  void Mix(const std::vector<float>& mono, int64_t at, float gain, float pan = 0, bool wrap = false);
  // Scales so that the loudest sample stands at peak.
  void Normalise(float peak);
};

double MidiFrequency(int note);

// A strike of an instrument at a frequency: the mono signal until it has died away.
using Instrument = std::function<std::vector<float>(uint32_t rate, double frequency, double seconds)>;
// Harmonics that fade, the higher ones sooner: a soft piano.
std::vector<float> Piano(uint32_t rate, double frequency, double seconds);
// Inharmonic partials with long decays: a small bell or a celesta.
std::vector<float> Bell(uint32_t rate, double frequency, double seconds);
// A plucked string (Karplus-Strong).
std::vector<float> Pluck(uint32_t rate, double frequency, double seconds);
// Slightly detuned soft harmonics that swell and fade: a string pad held for `seconds`.
std::vector<float> Pad(uint32_t rate, double frequency, double seconds);
// A round low tone.
std::vector<float> Bass(uint32_t rate, double frequency, double seconds);

// White noise from a seed, and filters over a signal.
std::vector<float> Noise(uint32_t rate, double seconds, uint32_t seed);
void LowPass(std::vector<float>& signal, uint32_t rate, const std::function<double(size_t)>& cutoff);
void BandPass(std::vector<float>& signal, uint32_t rate, double centre, double q);
// Multiplies by an envelope of the time in seconds.
void Envelope(std::vector<float>& signal, uint32_t rate, const std::function<double(double t)>& envelope);

// A score: notes on beats, rendered into a loop of `beats` beats at a tempo.
struct Note {
  double beat = 0;
  double length = 1;  // beats the note is held (the instrument's own decay may ring on)
  int pitch = 60;     // MIDI note number
  float gain = 0.5f;
  float pan = 0;
};
void RenderPart(Pcm& out, double tempo, const std::vector<Note>& notes, const Instrument& instrument);
