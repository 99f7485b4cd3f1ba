/*
 * Composes four short pieces out of chord lists and melody tables. Helpers turn the chords into
 * accompaniment notes and the tables into a melody, all timed in beats from the start of the
 * piece. Each piece gets its buffer from Loop, lays its parts into it with RenderPart and
 * normalises the result at the end. The tempo given to Loop must also be given to each RenderPart,
 * or the notes no longer fit the length.
 */
#include "tools/sample_data/music.h"

#include <stdexcept>
#include <vector>

namespace {

// Arpeggio's eight half-beat steps and the beats in Offbeats are written for four beats, so
// changing this number alone would break them.
constexpr int kBeatsPerBar = 4;

// A chord by its root (MIDI, the octave of middle C) and whether it is minor.
struct Chord {
  int root = 60;
  bool minor = false;
  // Root, third and fifth in semitones, in that order, which Arpeggio relies on. {59, true} gives
  // 59, 62, 66, and {62} gives 62, 66, 69.
  std::vector<int> Tones() const { return {root, root + (minor ? 3 : 4), root + 7}; }
};

struct Score {
  double tempo = 80;
  std::vector<Chord> bars;
  std::vector<Note> melody;
};

// Melody notes written as {beat within the bar, length, pitch}, bar by bar.
struct BarNote {
  double beat, length;
  int pitch;
};
// The position in the outer list is the bar number: a note on beat 2 of the fourth bar starts at 3
// * 4 + 2 = 14. An empty inner list makes a bar of rest.
std::vector<Note> Melody(const std::vector<std::vector<BarNote>>& bars, float gain, float pan) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    for (const BarNote& n : bars[bar]) notes.push_back({bar * kBeatsPerBar + n.beat, n.length, n.pitch, gain, pan});
  }
  return notes;
}

// Eighth notes up and down the chord: root, fifth, octave, tenth, octave, fifth, tenth, fifth.
std::vector<Note> Arpeggio(const std::vector<Chord>& bars, int octave_shift, float gain) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    const std::vector<int> t = bars[bar].Tones();
    // For {62} this is 62, 69, 74, 78, 74, 69, 78, 69 before the octave shift.
    const int shape[] = {t[0], t[2], t[0] + 12, t[1] + 12, t[0] + 12, t[2], t[1] + 12, t[2]};
    for (int i = 0; i < 8; ++i) {
      // Every second note is softer, at 0.7 of the gain, and sits on the other side of the stereo
      // field.
      notes.push_back({bar * kBeatsPerBar + i * 0.5, 0.5, shape[i] + octave_shift, gain * (i % 2 ? 0.7f : 1.0f),
                       i % 2 ? 0.25f : -0.25f});
    }
  }
  return notes;
}

// The chord held for the whole bar.
std::vector<Note> Held(const std::vector<Chord>& bars, int octave_shift, float gain) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    // The three tones are spread at -0.4, 0 and 0.4.
    float pan = -0.4f;
    for (int tone : bars[bar].Tones()) {
      // The casts are needed because braces refuse an implicit conversion from an integer variable
      // to double.
      notes.push_back({double(bar * kBeatsPerBar), double(kBeatsPerBar), tone + octave_shift, gain, pan});
      pan += 0.4f;
    }
  }
  return notes;
}

// The root on beats 1 and 3.
std::vector<Note> Roots(const std::vector<Chord>& bars, int octave_shift, float gain, double every = 2) {
  // The value of every is both the step and the length, so each note lasts until the next: 2 gives
  // two half notes, 4 one note for the whole bar. It must be above zero, or the inner loop would
  // not end.
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    for (double beat = 0; beat < kBeatsPerBar; beat += every) {
      notes.push_back({bar * kBeatsPerBar + beat, every, bars[bar].root + octave_shift, gain, 0});
    }
  }
  return notes;
}

// Chord tones plucked off the beat (beats 2 and 4).
std::vector<Note> Offbeats(const std::vector<Chord>& bars, float gain) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    // Beats count from zero here, so 1.0 and 3.0 are the second and the fourth.
    for (double beat : {1.0, 3.0}) {
      float pan = -0.3f;
      for (int tone : bars[bar].Tones()) {
        notes.push_back({bar * kBeatsPerBar + beat, 0.5, tone, gain, pan});
        pan += 0.3f;
      }
    }
  }
  return notes;
}

// Exactly as long as the bars, so that the repeat falls on the beat: 8 bars at tempo 84 last 8 * 4
// * 60 / 84, about 22.9 seconds.
Pcm Loop(double tempo, size_t bars) { return Pcm(44100, 2, bars * kBeatsPerBar * 60.0 / tempo); }

Pcm Title() {
  const std::vector<Chord> bars = {{62}, {59, true}, {55}, {57}, {62}, {66, true}, {55}, {57}};
  Pcm out = Loop(84, bars.size());
  RenderPart(out, 84, Arpeggio(bars, -12, 0.18f), Piano);
  RenderPart(out, 84, Held(bars, -12, 0.05f), Pad);
  RenderPart(out, 84, Roots(bars, -24, 0.22f, 4), Bass);
  const std::vector<std::vector<BarNote>> melody = {
      {{0, 2, 78}, {2, 1, 76}, {3, 1, 74}}, {{0, 1, 78}, {1, 1, 81}, {2, 2, 83}},
      {{0, 1, 81}, {1, 1, 79}, {2, 1, 78}, {3, 1, 76}}, {{0, 3, 76}},
      {{0, 2, 78}, {2, 1, 81}, {3, 1, 86}}, {{0, 1, 85}, {1, 1, 81}, {2, 2, 78}},
      {{0, 1, 79}, {1, 1, 83}, {2, 1, 81}, {3, 1, 79}}, {{0, 1, 76}, {1, 1, 78}, {2, 2, 76}}};
  RenderPart(out, 84, Melody(melody, 0.16f, 0.1f), Bell);
  // Comes after the last part, since the level has to be set for the whole mix; a part added later
  // would change it again.
  out.Normalise(0.7f);
  return out;
}

Pcm Library() {
  const std::vector<Chord> bars = {{55}, {52, true}, {60}, {62}, {55}, {52, true}, {57, true}, {62}};
  Pcm out = Loop(100, bars.size());
  // Roots on beats 1 and 3 alternate with the chords of Offbeats on 2 and 4, so something is
  // plucked on each beat.
  RenderPart(out, 100, Roots(bars, -12, 0.4f), Pluck);
  RenderPart(out, 100, Offbeats(bars, 0.2f), Pluck);
  const std::vector<std::vector<BarNote>> melody = {
      {{0, 0.5, 74}, {0.5, 0.5, 79}, {1, 1, 83}, {2, 0.5, 81}, {2.5, 0.5, 79}, {3, 1, 81}},
      {{0, 1.5, 79}, {1.5, 0.5, 76}, {2, 2, 71}},
      {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 1, 79}, {2, 0.5, 81}, {2.5, 0.5, 79}, {3, 1, 76}},
      {{0, 1, 78}, {1, 1, 74}, {2, 2, 81}},
      {{0, 0.5, 74}, {0.5, 0.5, 79}, {1, 1, 83}, {2, 0.5, 86}, {2.5, 0.5, 83}, {3, 1, 81}},
      {{0, 1.5, 79}, {1.5, 0.5, 83}, {2, 2, 88}},
      {{0, 1, 84}, {1, 1, 81}, {2, 1, 76}, {3, 1, 72}},
      {{0, 1, 74}, {1, 1, 78}, {2, 2, 81}}};
  RenderPart(out, 100, Melody(melody, 0.2f, 0.15f), Piano);
  out.Normalise(0.7f);
  return out;
}

Pcm Night() {
  // The last chord is E major in a piece in A minor. Its third returns as the closing melody note,
  // 64 + 4 + 12 = 80, and leads back to the A minor of the first bar.
  const std::vector<Chord> bars = {{57, true}, {53}, {60}, {55}, {57, true}, {53}, {62, true}, {64}};
  Pcm out = Loop(72, bars.size());
  RenderPart(out, 72, Held(bars, -12, 0.09f), Pad);
  RenderPart(out, 72, Roots(bars, -24, 0.18f, 4), Bass);
  const std::vector<std::vector<BarNote>> melody = {
      {{0, 2, 76}, {2, 2, 81}}, {{0, 3, 84}, {3, 1, 83}}, {{0, 4, 79}}, {{0, 2, 83}, {2, 2, 86}},
      {{0, 2, 84}, {2, 1, 83}, {3, 1, 81}}, {{0, 2, 81}, {2, 2, 77}}, {{0, 1, 77}, {1, 1, 81}, {2, 2, 86}},
      {{0, 3, 83}, {3, 1, 80}}};
  RenderPart(out, 72, Melody(melody, 0.14f, -0.15f), Bell);
  out.Normalise(0.6f);
  return out;
}

Pcm Ending() {
  const std::vector<Chord> bars = {{53}, {55}, {52, true}, {57, true}, {62, true}, {55}, {60}, {60}};
  Pcm out = Loop(80, bars.size());
  RenderPart(out, 80, Arpeggio(bars, -12, 0.15f), Piano);
  RenderPart(out, 80, Held(bars, 0, 0.05f), Pad);
  RenderPart(out, 80, Roots(bars, -24, 0.2f, 4), Bass);
  const std::vector<std::vector<BarNote>> melody = {
      {{0, 1, 81}, {1, 1, 84}, {2, 1, 81}, {3, 1, 79}}, {{0, 2, 79}, {2, 2, 74}},
      {{0, 1, 76}, {1, 1, 79}, {2, 1, 83}, {3, 1, 84}}, {{0, 4, 81}},
      {{0, 1, 77}, {1, 1, 81}, {2, 1, 86}, {3, 1, 84}}, {{0, 2, 83}, {2, 2, 79}},
      {{0, 1, 76}, {1, 1, 79}, {2, 2, 84}}, {{0, 4, 84}}};
  RenderPart(out, 80, Melody(melody, 0.2f, 0.1f), Piano);
  // The same melody again at a quarter of the gain and on the other side, as a faint double of the
  // piano.
  RenderPart(out, 80, Melody(melody, 0.05f, -0.3f), Bell);
  out.Normalise(0.7f);
  return out;
}

}  // namespace

// Names must match exactly, including case. An unknown one throws instead of giving silence.
Pcm ComposeMusic(const std::string& name) {
  if (name == "M01") return Title();
  if (name == "M02") return Library();
  if (name == "M03") return Night();
  if (name == "M04") return Ending();
  throw std::invalid_argument("no music named " + name);
}
