/*
 * Turns a line of UTF-8 text into a sung tone. The text is decoded to code points, these become
 * timed vowels and pauses, and each vowel is built as a sum of harmonics weighted by its formants,
 * with a burst of filtered noise at some onsets. Variation in pitch, breath and kanji vowels comes
 * from hashes of positions, not from a running generator. Phase and the last formants carry over
 * between syllables, so they must be sung in order.
 */
#include "tools/sample_data/voices.h"

#include <algorithm>
#include <cmath>

#include "tools/sample_data/shapes.h"

namespace {

constexpr uint32_t kRate = 22050;
constexpr double kTau = 6.283185307179586;

// The vowel of each hiragana from U+3041 to U+3093 ('-' the small tsu, 'n' the moraic n); katakana are the
// same 0x60 higher.
constexpr char kKanaVowels[] =
    "aaiiuueeoo" "aaiiuueeoo" "aaiiuueeoo" "aaii-uueeoo" "aiueo" "aaaiiiuuueeeooo" "aiueo" "aauuoo" "aiueo"
    "aaieon";
// The table is indexed by the distance from U+3041, so a letter too few or too many would shift
// the vowels after it.
static_assert(sizeof kKanaVowels - 1 == 0x3093 - 0x3041 + 1, "one vowel for every kana");

struct Syllable {
  char vowel = 'a';     // a, i, u, e, o, n; ' ' a pause
  double seconds = 0.13;
  bool consonant = true;  // a short burst of breath before the vowel
};

std::vector<char32_t> CodePoints(const std::string& utf8) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length, and the mask below keeps its payload bits: E3 81 82 yields
    // 3, then 0xC1, then 0x3042. The text is taken to be well-formed UTF-8.
    const int size = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = size == 1 ? b : b & (0x7F >> size);
    for (int k = 1; k < size && i + k < utf8.size(); ++k) c = c << 6 | (utf8[i + k] & 0x3F);
    out.push_back(c);
    i += size;
  }
  return out;
}

// Characters that match no case, such as Latin letters, give no sound but still advance the index
// that the hashes use. Pauses at the end are dropped, so the last syllable is one that sounds.
std::vector<Syllable> Syllables(const std::string& text) {
  std::vector<Syllable> out;
  int index = 0;
  for (char32_t c : CodePoints(text)) {
    ++index;
    const bool small = c == U'ぁ' || c == U'ぃ' || c == U'ぅ' || c == U'ぇ' || c == U'ぉ' || c == U'ゃ' ||
                       c == U'ゅ' || c == U'ょ' || c == U'ァ' || c == U'ィ' || c == U'ゥ' || c == U'ェ' ||
                       c == U'ォ' || c == U'ャ' || c == U'ュ' || c == U'ョ';
    char32_t kana = c >= 0x30A1 && c <= 0x30F3 ? c - 0x60 : c;
    if (kana >= 0x3041 && kana <= 0x3093) {
      const char vowel = kKanaVowels[kana - 0x3041];
      // In きゃ the first kana adds an 'i' and the small one turns it into 'a', still one syllable.
      // A small kana that opens the line becomes a syllable itself.
      if (small && !out.empty()) {
        out.back().vowel = vowel;  // a small kana bends the syllable before it
      } else if (vowel == '-') {
        out.push_back({' ', 0.07, false});
      } else {
        out.push_back({vowel, vowel == 'n' ? 0.09 : 0.13, vowel != 'n' && Hash01(index, 0, 3) < 0.75f});
      }
    } else if (c == U'ー' && !out.empty()) {
      out.back().seconds += 0.1;
    } else if (c >= 0x4E00 && c <= 0x9FFF) {
      // A kanji's reading is not known here, so it stands for two hashed vowels. The factor 4.99
      // keeps the index at 4 even for a hash of 1.
      for (int k = 0; k < 2; ++k) out.push_back({"aiueo"[static_cast<int>(Hash01(index, k, 5) * 4.99f)], 0.12, true});
    } else if (c == U'、' || c == U'…' || c == U'―') {
      out.push_back({' ', 0.16, false});
    } else if (c == U'。' || c == U'！' || c == U'？') {
      out.push_back({' ', 0.28, false});
    }
  }
  while (!out.empty() && out.back().vowel == ' ') out.pop_back();
  return out;
}

struct Formants {
  double f[3];
};

Formants VowelFormants(char vowel, double scale) {
  Formants v;
  switch (vowel) {
    case 'i': v = {{300, 2300, 3000}}; break;
    case 'u': v = {{350, 1300, 2400}}; break;
    case 'e': v = {{500, 1900, 2500}}; break;
    case 'o': v = {{500, 850, 2400}}; break;
    case 'n': v = {{280, 1100, 2300}}; break;
    default: v = {{800, 1250, 2500}}; break;
  }
  for (double& f : v.f) f *= scale;
  return v;
}

// The weight of a harmonic at frequency f under the three formant peaks.
double Resonance(double f, const Formants& v) {
  // Each peak gives its full gain at its centre and half of it one width away: the first formant
  // of 'a', 800 Hz, weighs 1 there and 0.5 at 890 Hz.
  static constexpr double kWidth[] = {90, 120, 180};
  static constexpr double kGain[] = {1.0, 0.6, 0.25};
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    const double d = (f - v.f[i]) / kWidth[i];
    sum += kGain[i] / (1 + d * d);
  }
  return sum;
}

}  // namespace

Pcm SpeakLine(const std::string& voice_name, const std::string& text) {
  const bool high = !voice_name.empty() && voice_name[0] == 'A';
  const double base = high ? 255 : 138, scale = high ? 1.15 : 1.0;
  // The mark is three bytes long, so 6 allows one more character of three bytes after it, such as
  // a closing bracket.
  const bool question = text.find(u8"？") != std::string::npos && text.rfind(u8"？") + 6 >= text.size();
  const std::vector<Syllable> syllables = Syllables(text);
  // A tenth of a second of silence stands at either end. Beyond 7 seconds the line is cut off.
  double total = 0.2;
  for (const Syllable& s : syllables) total += s.seconds;
  Pcm out(kRate, 1, std::min(total, 7.0));

  const size_t frames = out.Frames();
  // Enough harmonics to reach 4500 Hz at a pitch below the base: 22 for the high voice, 40 for the
  // low.
  const int harmonics = static_cast<int>(4500 / (base * 0.8));
  std::vector<double> weight(harmonics + 1);
  double phase = 0, start = 0.1;
  Formants previous = VowelFormants('a', scale);
  for (size_t n = 0; n < syllables.size(); ++n) {
    const Syllable& s = syllables[n];
    const size_t from = static_cast<size_t>(start * kRate);
    const size_t to = std::min(frames, static_cast<size_t>((start + s.seconds) * kRate));
    start += s.seconds;
    if (s.vowel == ' ') continue;
    const Formants vowel = VowelFormants(s.vowel, scale);
    const double progress = static_cast<double>(n) / std::max<size_t>(1, syllables.size() - 1);
    // The pitch falls from 1.1 to 0.9 of the base over the line, for the low voice from about 152
    // to 124 Hz, and each syllable strays by up to 4 percent.
    double f0 = base * (1.1 - 0.2 * progress) * (0.96 + 0.08 * Hash01(static_cast<int>(n), 1, high));
    if (question && n + 2 >= syllables.size()) f0 *= 1.25;
    for (size_t i = from; i < to; ++i) {
      const double t = static_cast<double>(i - from) / kRate;
      // Weights are costly, so they are renewed every 64 samples, about 3 ms. The first sample of
      // a syllable always renews them, as the pitch has changed.
      if ((i - from) % 64 == 0) {
        // Glide from the last vowel's formants over the first 30 ms.
        const double glide = std::min(1.0, t / 0.03);
        Formants now;
        for (int k = 0; k < 3; ++k) now.f[k] = previous.f[k] + (vowel.f[k] - previous.f[k]) * glide;
        for (int k = 1; k <= harmonics; ++k) weight[k] = Resonance(k * f0, now) / std::sqrt(k);
      }
      const double vibrato = 1 + 0.01 * std::sin(kTau * 5.5 * (static_cast<double>(i) / kRate));
      // Phase is summed up rather than computed from the time, so that a change of pitch causes no
      // jump in the wave.
      phase += kTau * f0 * vibrato / kRate;
      double sample = 0;
      for (int k = 1; k <= harmonics && k * f0 < kRate / 2.2; ++k) sample += weight[k] * std::sin(k * phase);
      // The sound rises over 15 ms and fades over the last 30, so neighbouring vowels meet at
      // silence without a click.
      const double envelope = std::min(1.0, t / 0.015) * std::min(1.0, (s.seconds - t) / 0.03);
      out.samples[i] += static_cast<float>(sample * std::max(0.0, envelope));
    }
    // A pause skips this line, so the next vowel glides from the last one that sounded.
    previous = vowel;
    if (s.consonant) {
      std::vector<float> breath = Noise(kRate, 0.03, static_cast<uint32_t>(n * 31 + (high ? 7 : 3)));
      BandPass(breath, kRate, 2500 + 2500 * Hash01(static_cast<int>(n), 2, 9), 1.5);
      // Half a sine wave: the breath starts and ends at zero and peaks at 15 ms.
      Envelope(breath, kRate, [](double t) { return std::sin(kTau / 2 * t / 0.03); });
      out.Mix(breath, static_cast<int64_t>(from), 2.5f);
    }
  }
  // The summed harmonics have no fixed bound, so the level is set once everything is mixed.
  out.Normalise(0.6f);
  return out;
}
