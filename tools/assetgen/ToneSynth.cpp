/*
 * Synthesises a sound as 16-bit samples from its name, length and style. synthesize() makes a
 * silent buffer, lets the style pick one generator to fill it, then scales the result to a fixed
 * peak. Pitches and random draws come from a hash of the name, so the same arguments give the same
 * samples. Some generators overwrite the buffer and others add to it, which matters when two are
 * combined. Adding, dropping or reordering a draw from the shared Noise changes what follows it in
 * that sound.
 */
#include "tools/assetgen/ToneSynth.h"

#include "tools/assetgen/NameColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A small deterministic generator (xorshift), seeded from the file name.
class Noise {
public:
    // Zero has to be replaced: shifts and xors of zero give zero, so the generator would never
    // leave it.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double unit() { return next() / 4294967295.0; }          // 0..1
    double signedUnit() { return unit() * 2 - 1; }          // -1..1

private:
    uint32_t state_;
};

// The gain is the product of a linear rise and a linear fall, and 0 outside the sound. With length
// 1, attack 0.1 and release 0.2 it is 0.5 at t = 0.05 and again at t = 0.9.
double envelope(double t, double length, double attack, double release) {
    if (t < 0 || t > length) return 0;
    const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    const double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
    return a * r;
}

// A note of the pentatonic scale above `base`.
double scaleNote(double base, int step) {
    // `step` must not be negative, as its remainder indexes the table. Step 7 is octave 1, degree
    // 2: 12 + 4 = 16 semitones, or about 2.52 × base.
    static const int semitones[5] = {0, 2, 4, 7, 9};
    const int octave = step / 5, degree = step % 5;
    return base * std::pow(2.0, octave + semitones[degree] / 12.0);
}

void addTone(std::vector<double>& out, double start, double length, double freq, double amp, double attack,
             double decay) {
    // Adds to what the buffer holds, so tones can overlap, and cuts off at its end. `from` is
    // rounded down, so the first t can fall just below 0, where envelope() gives 0. The fixed 0.02
    // s release brings the tone to silence without a click.
    const size_t from = static_cast<size_t>(std::max(0.0, start) * kSampleRate);
    const size_t to = std::min(out.size(), static_cast<size_t>((start + length) * kSampleRate));
    double phase = 0;
    for (size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i) / kSampleRate - start;
        const double env = envelope(t, length, attack, 0.02) * std::exp(-t * decay);
        phase += kTwoPi * freq / kSampleRate;
        out[i] += amp * env * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase));
    }
}

void tap(std::vector<double>& out, double freq, Noise& noise) {
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch starts at 2.5 × freq and drops to about 1.55 × freq after 1/60 s, which gives
        // the knock. The noise click lasts only the first 6 ms.
        const double f = freq * (1 + 1.5 * std::exp(-t * 60));
        phase += kTwoPi * f / kSampleRate;
        const double click = t < 0.006 ? noise.signedUnit() * (1 - t / 0.006) : 0;
        out[i] = std::exp(-t * 28) * (std::sin(phase) + 0.4 * click);
    }
}

void sweep(std::vector<double>& out, double from, double to, bool sparkle) {
    double phase = 0, phase2 = 0;
    const double length = static_cast<double>(out.size()) / kSampleRate;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Moves by equal ratios in equal times: from base to 2.5 × base, the halfway point is
        // about 1.58 × base. The phase is summed sample by sample because the frequency changes;
        // sin(2π f t) would give the wrong pitch.
        const double f = from * std::pow(to / from, t / length);
        phase += kTwoPi * f / kSampleRate;
        phase2 += kTwoPi * f * 1.5 / kSampleRate;
        const double env = envelope(t, length, 0.01, length * 0.6);
        out[i] = env * (std::sin(phase) + (sparkle ? 0.35 * std::sin(phase2) * (0.5 + 0.5 * std::sin(t * 60)) : 0));
    }
}

void buzz(std::vector<double>& out) {
    double phase = 0;
    const double length = static_cast<double>(out.size()) / kSampleRate;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        phase += kTwoPi * 150 / kSampleRate;
        const double square = std::sin(phase) > 0 ? 0.6 : -0.6;
        // Two bursts, each sounding for 80% of its half: in a 1 s sound, 0 to 0.4 and 0.5 to 0.9.
        const double gate = std::fmod(t, length / 2) < length * 0.4 ? 1 : 0;
        out[i] = square * gate * envelope(t, length, 0.01, 0.05);
    }
}

// Babbling syllables: a voiced tone with a few harmonics shaped like vowels, rising and falling in pitch.
void voice(std::vector<double>& out, double base, Noise& noise, double loudness) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    // About 3.5 syllables a second and at least two: 2 s gives 7. Each starts 5% into its slot and
    // lasts at most 90% of it, so neighbours never overlap.
    const int syllables = std::max(2, static_cast<int>(std::lround(length * 3.5)));
    const double slot = length / syllables;
    for (int s = 0; s < syllables; ++s) {
        const double start = s * slot + slot * 0.05;
        const double dur = slot * (0.65 + 0.25 * noise.unit());
        const double pitch = base * (0.85 + 0.4 * noise.unit());
        const double glide = 0.8 + 0.5 * noise.unit();
        double weights[6];
        for (double& w : weights) w = 0.2 + noise.unit();
        const size_t from = static_cast<size_t>(start * kSampleRate);
        const size_t to = std::min(out.size(), static_cast<size_t>((start + dur) * kSampleRate));
        double phase = 0;
        for (size_t i = from; i < to; ++i) {
            const double t = static_cast<double>(i) / kSampleRate - start;
            const double f = pitch * std::pow(glide, t / dur) * (1 + 0.02 * std::sin(kTwoPi * 5.5 * t));
            phase += kTwoPi * f / kSampleRate;
            double v = 0;
            for (int h = 0; h < 6; ++h) v += weights[h] * std::sin((h + 1) * phase) / (h + 1);
            // Half a sine, zero at both ends of the syllable. The clamp covers a first t just
            // below 0, caused by rounding `from` down.
            const double env = std::sin(std::numbers::pi * std::clamp(t / dur, 0.0, 1.0));
            out[i] += loudness * env * v;
        }
    }
}

void filteredNoise(std::vector<double>& out, Noise& noise, double cutoffFrom, double cutoffTo, bool bell) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double shape = bell ? std::sin(std::numbers::pi * t / length) : 1.0;
        // With `bell`, cutoff and loudness rise to the middle and fall back. Without it, the
        // cutoff moves in a straight line from `cutoffFrom` to `cutoffTo` while the sound fades
        // over its last 70%.
        const double cutoff = cutoffFrom + (cutoffTo - cutoffFrom) * (bell ? shape : t / length);
        // The share of the gap to the new noise value that a one-pole low-pass closes per sample;
        // a higher cutoff gives a larger k and a brighter sound.
        const double k = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
        low += k * (noise.signedUnit() - low);
        out[i] = low * 2.2 * (bell ? shape : envelope(t, length, 0.01, length * 0.7));
    }
}

// Noise that repeats seamlessly: the tail is cross-faded into the head.
void loopNoise(std::vector<double>& out, Noise& noise, double cutoff, double wobble) {
    const size_t fade = std::min(out.size() / 4, static_cast<size_t>(0.1 * kSampleRate));
    // The extra `fade` samples carry the noise on past the end. Output sample 0 is
    // raw[out.size()], the direct successor of the last output sample, so the jump back is not
    // heard; the mix then moves over to raw[i]. At most a quarter of the sound is blended.
    std::vector<double> raw(out.size() + fade);
    double low = 0;
    const double k = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
    for (double& v : raw) {
        low += k * (noise.signedUnit() - low);
        v = low * 2.2;
    }
    const double length = static_cast<double>(out.size()) / kSampleRate;
    for (size_t i = 0; i < out.size(); ++i) {
        double v = raw[i];
        if (i < fade) {
            const double w = static_cast<double>(i) / fade;
            v = raw[i] * w + raw[out.size() + i] * (1 - w);
        }
        const double t = static_cast<double>(i) / kSampleRate;
        // The wobble has a whole number of periods over the loop, so it joins up too.
        out[i] = v * (1 - wobble + wobble * (0.5 + 0.5 * std::sin(kTwoPi * t / length * 2)));
    }
}

void snore(std::vector<double>& out, Noise& noise) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    double low = 0, phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // One breath over the whole sound: the squared sine is zero at both ends and also lifts
        // the pitch from 70 to 90 Hz and back.
        const double breath = std::pow(std::sin(std::numbers::pi * t / length), 2);
        low += 0.05 * (noise.signedUnit() - low);
        phase += kTwoPi * (70 + 20 * breath) / kSampleRate;
        out[i] = breath * (low * 2 + 0.4 * std::sin(phase));
    }
}

void loopBeat(std::vector<double>& out, double base, Noise& noise) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    // Rounded to whole beats, then the beat is stretched to fill the loop exactly: 4.2 s gives 8
    // beats of 0.525 s. A part beat at the end would make the loop stumble.
    const int beats = std::max(4, static_cast<int>(std::lround(length * 2)));  // 120 beats per minute
    const double beat = length / beats;
    for (int b = 0; b < beats; ++b) {
        addTone(out, b * beat, beat * 0.9, 55, 0.9, 0.002, 18);                    // kick
        addTone(out, b * beat, beat * 0.9, scaleNote(base / 2, (b * 3) % 5), 0.35, 0.01, 4);  // bass
        // A 50 ms burst of fading noise halfway between two kicks.
        const size_t hat = static_cast<size_t>((b + 0.5) * beat * kSampleRate);
        for (size_t i = 0; i < static_cast<size_t>(0.05 * kSampleRate) && hat + i < out.size(); ++i)
            out[hat + i] += 0.25 * noise.signedUnit() * (1 - static_cast<double>(i) / (0.05 * kSampleRate));
        if (b % 2 == 1) addTone(out, b * beat, beat * 0.45, scaleNote(base, 5 + (b * 2) % 5), 0.3, 0.01, 6);
    }
}

void loopTone(std::vector<double>& out, double base, Noise& noise) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    const int notes = std::max(2, static_cast<int>(std::lround(length * 4)));
    const double slot = length / notes;
    // Each note ends 5% before its slot does, so the loop restarts from silence.
    for (int n = 0; n < notes; ++n)
        addTone(out, n * slot, slot * 0.95, scaleNote(base, static_cast<int>(noise.next() % 8)), 0.6, 0.01, 5);
}

void hum(std::vector<double>& out, double base, Noise& noise) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    const int notes = 3 + static_cast<int>(noise.next() % 2);
    const double slot = length / notes;
    for (int n = 0; n < notes; ++n)
        addTone(out, n * slot + 0.05, slot * 0.85, scaleNote(base * 0.75, static_cast<int>(noise.next() % 6)), 0.35,
                0.15, 1.0);
}

// An eight-second tune: chords, a bass and a pentatonic melody, one note per beat, that loops back to its start.
void music(std::vector<double>& out, double base, Noise& noise) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    const int beats = 16;
    const double beat = length / beats;
    static const int progression[4] = {0, 7, 9, 5};  // I V vi IV, in semitones
    for (int b = 0; b < beats; ++b) {
        // Each chord root holds for four beats, so the 16 beats pass through the four entries
        // once. A beat is always 1/16 of the length: 0.5 s in an 8 s tune.
        const double root = base * std::pow(2.0, progression[(b / 4) % 4] / 12.0);
        addTone(out, b * beat, beat * 0.95, root / 2, 0.35, 0.01, 3);
        // Chords are struck every other beat and last 1.9 beats, so the last one, on beat 14, ends
        // just before the loop point.
        if (b % 2 == 0) {
            addTone(out, b * beat, beat * 1.9, root, 0.15, 0.05, 1.5);
            addTone(out, b * beat, beat * 1.9, root * 1.26, 0.12, 0.05, 1.5);
            addTone(out, b * beat, beat * 1.9, root * 1.5, 0.12, 0.05, 1.5);
        }
        addTone(out, b * beat, beat * 0.8, scaleNote(base * 2, static_cast<int>(noise.next() % 7)), 0.3, 0.01, 4);
    }
}

} // namespace

bool isSoundStyle(const std::string& style) {
    // Keep this list in step with the chain in synthesize(), where a style without a branch leaves
    // the buffer silent.
    static const char* known[] = {"tap", "chirp", "drop", "buzz", "voice", "hum", "noise", "whoosh", "splash",
                                  "loopbeat", "looptone", "loopnoise", "snore", "music"};
    return std::any_of(std::begin(known), std::end(known), [&](const char* k) { return style == k; });
}

std::vector<int16_t> synthesize(const std::string& name, double seconds, const std::string& style) {
    const uint32_t seed = nameHash(name);
    Noise noise(seed);
    std::vector<double> wave(static_cast<size_t>(seconds * kSampleRate), 0.0);
    const double base = 220.0 * std::pow(2.0, (seed % 24) / 12.0);  // 220 to 830 Hz, one of 24 semitones
    if (style == "tap") tap(wave, base * 0.6, noise);
    else if (style == "chirp") sweep(wave, base, base * 2.5, true);
    else if (style == "drop") sweep(wave, base * 1.6, base * 0.4, false);
    else if (style == "buzz") buzz(wave);
    else if (style == "voice") voice(wave, 170 + (seed % 200), noise, 0.5);
    else if (style == "hum") hum(wave, 180 + (seed % 90), noise);
    else if (style == "noise") filteredNoise(wave, noise, 300 + seed % 2000, 200, false);
    else if (style == "whoosh") filteredNoise(wave, noise, 200, 3000 + seed % 3000, true);
    else if (style == "splash") {
        // The noise has to come first because it overwrites the buffer; the six droplet tones are
        // then added on top, 0.12 s apart.
        filteredNoise(wave, noise, 4000, 300, false);
        for (int i = 0; i < 6; ++i)
            addTone(wave, 0.1 + 0.12 * i, 0.12, 400 + 200 * noise.unit(), 0.3, 0.005, 20);
    } else if (style == "loopbeat") loopBeat(wave, base, noise);
    else if (style == "looptone") loopTone(wave, base, noise);
    else if (style == "loopnoise") loopNoise(wave, noise, 800 + seed % 2500, 0.3);
    else if (style == "snore") snore(wave, noise);
    else if (style == "music") music(wave, 262, noise);

    // The tiny starting value avoids dividing by zero when the buffer is silent.
    double peak = 1e-9;
    for (double v : wave) peak = std::max(peak, std::fabs(v));
    // Puts the loudest sample at 0.7 of full scale, or half that for "hum", whatever the
    // generators' own levels. With a peak of 2 the gain is 0.35, and that sample becomes 22937.
    const double gain = (style == "hum" ? 0.35 : 0.7) / peak;
    std::vector<int16_t> pcm(wave.size());
    for (size_t i = 0; i < wave.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(wave[i] * gain, -1.0, 1.0) * 32767));
    return pcm;
}

} // namespace assetgen
