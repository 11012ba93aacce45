#pragma once
// Sounds written as short recipes of notes and noises, synthesised to 16-bit mono
// PCM WAV. A recipe is text, one event a line:
//
//   rate 22050                         sample rate (optional, 8000 to 48000)
//   tone  freq=523 ms=120 [options]    a note; to=Hz glides to that pitch
//   noise ms=400 [options]             white noise (lowpass=Hz to darken it)
//   rest  ms=80                        silence
//
// Options: wave=sine|triangle|square|saw|bell (tones), vol=0..1 (0.5), attack=ms (5),
// release=ms (20), decay=ms (an exponential fade with that time constant; 0 = none),
// vibrato=Hz with depth=semitones, lowpass=Hz, crackle=pops per second (noise),
// at=ms (start; by default an event starts where the previous one ended, so notes
// follow each other; give several the same at= for a chord). '#' starts a comment.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace assetgen {

struct Recipe {
    int rate = 22050;
    struct Event {
        enum Type { Tone, Noise } type = Tone;
        QString wave = QStringLiteral("sine");
        double startMs = 0, ms = 0, freq = 440, to = 0, vol = 0.5, attack = 5, release = 20, decay = 0;
        double vibrato = 0, depth = 0, lowpass = 0, crackle = 0;
    };
    std::vector<Event> events;
    double lengthMs() const;
};

// Errors name the line ("line 3: ..."); an empty list means success.
QStringList ParseRecipe(const QString& text, Recipe* out);
std::vector<int16_t> Synthesise(const Recipe& r);
QByteArray EncodeWav(const std::vector<int16_t>& samples, int rate);

}  // namespace assetgen
