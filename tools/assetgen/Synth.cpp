/*
 * Turns a sound recipe into a WAV file. ParseRecipe reads one event a line into a Recipe, each
 * event starting where the previous one ended unless at= sets its start. Synthesise adds every
 * event into one buffer of doubles, shaping each with its wave or noise, glide, vibrato, low-pass
 * filter and envelope, then scales and converts the mix to 16 bits. EncodeWav wraps the samples in
 * a mono 16-bit PCM RIFF file. Noise comes from one fixed-seed generator, so a recipe gives the
 * same bytes.
 */
#include "Synth.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Wave(const QString& w, double phase /* in turns */) {
    // Phase is in turns and p is its fractional part, so every wave but the bell repeats once per
    // turn.
    const double p = phase - std::floor(phase);
    if (w == "square") return p < 0.5 ? 0.7 : -0.7;
    if (w == "saw") return 2 * p - 1;
    if (w == "triangle") return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    // The partials use the whole phase, since at 2.76 and 5.4 turns per turn they would jump if
    // wrapped with p.
    if (w == "bell")  // a struck bar: the fundamental and two inharmonic partials
        return 0.6 * std::sin(2 * kPi * p) + 0.25 * std::sin(2 * kPi * 2.76 * phase) +
               0.15 * std::sin(2 * kPi * 5.4 * phase);
    return std::sin(2 * kPi * p);
}

// A fixed generator, so that a rebuild gives the same bytes.
struct Lcg {
    uint32_t s = 0x2545F491u;
    double next() {
        s = s * 1664525u + 1013904223u;
        // The top 24 bits of the state, scaled to [-1, 1); the multiply and add wrap modulo 2^32.
        return (s >> 8) / double(1 << 24) * 2 - 1;
    }
};

}  // namespace

double Recipe::lengthMs() const {
    double end = 0;
    for (const Event& e : events) end = std::max(end, e.startMs + e.ms);
    return end;
}

QStringList ParseRecipe(const QString& text, Recipe* out) {
    QStringList errors;
    Recipe r;
    double cursor = 0;
    static const QStringList kWaves{"sine", "triangle", "square", "saw", "bell"};
    static const QStringList kKeys{"wave", "freq", "to", "ms", "vol", "attack", "release", "decay",
                                   "vibrato", "depth", "lowpass", "crackle", "at"};
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].section('#', 0, 0).trimmed();
        if (line.isEmpty()) continue;
        auto fail = [&](const QString& why) { errors << QStringLiteral("line %1: %2").arg(i + 1).arg(why); };
        QStringList tok = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString kind = tok.takeFirst();
        if (kind == "rate") {
            bool ok = false;
            r.rate = tok.value(0).toInt(&ok);
            if (!ok || r.rate < 8000 || r.rate > 48000) fail("rate between 8000 and 48000");
            continue;
        }
        if (kind != "tone" && kind != "noise" && kind != "rest") { fail("unknown event \"" + kind + "\""); continue; }
        Recipe::Event e;
        e.type = kind == "noise" ? Recipe::Event::Noise : Recipe::Event::Tone;
        e.startMs = cursor;
        QMap<QString, double> v;
        bool bad = false;
        for (const QString& t : tok) {
            const QString key = t.section('=', 0, 0), val = t.section('=', 1);
            if (!t.contains('=') || !kKeys.contains(key)) { fail("cannot read \"" + t + "\""); bad = true; continue; }
            if (key == "wave") {
                if (!kWaves.contains(val)) { fail("unknown wave " + val); bad = true; }
                e.wave = val;
                continue;
            }
            bool ok = false;
            const double d = val.toDouble(&ok);
            // Every number must be zero or more; a repeated key keeps its last value.
            if (!ok || d < 0) { fail("bad number in \"" + t + "\""); bad = true; continue; }
            v.insert(key, d);
        }
        if (bad) continue;
        if (!v.contains("ms") || v["ms"] <= 0 || v["ms"] > 10000) { fail("every event needs ms= (up to 10000)"); continue; }
        e.ms = v["ms"];
        // at= is an absolute start, and the cursor follows the last event read, not the latest
        // end: ms=200, then ms=100 at=50, then ms=100 start at 0, 50 and 150.
        e.startMs = v.value("at", cursor);
        e.freq = v.value("freq", e.freq);
        e.to = v.value("to", 0);
        // A rest is a tone forced silent, whatever vol says.
        e.vol = kind == "rest" ? 0 : v.value("vol", e.vol);
        e.attack = v.value("attack", e.attack);
        e.release = v.value("release", e.release);
        e.decay = v.value("decay", 0);
        e.vibrato = v.value("vibrato", 0);
        e.depth = v.value("depth", 0);
        e.lowpass = v.value("lowpass", 0);
        e.crackle = v.value("crackle", 0);
        if (e.vol > 1) { fail("vol is at most 1"); continue; }
        if (e.freq <= 0 || e.freq > 11000) { fail("freq between 1 and 11000 Hz"); continue; }
        cursor = e.startMs + e.ms;
        r.events.push_back(e);  // a rest is a silent event: it still counts in the length
    }
    if (r.events.empty() && errors.isEmpty()) errors << QStringLiteral("no event");
    if (errors.isEmpty()) *out = r;
    return errors;
}

std::vector<int16_t> Synthesise(const Recipe& r) {
    // Rounded up: 250 ms at 22050 Hz is 5512.5 samples, so 5513.
    const size_t total = size_t(std::ceil(r.lengthMs() * r.rate / 1000.0));
    std::vector<double> mix(total, 0.0);
    Lcg rnd;
    for (const Recipe::Event& e : r.events) {
        if (e.vol <= 0) continue;
        const size_t start = size_t(std::llround(e.startMs * r.rate / 1000.0));
        const size_t n = size_t(std::llround(e.ms * r.rate / 1000.0));
        const double dt = 1.0 / r.rate;
        // One-pole low-pass coefficient: lowpass=1000 at 22050 Hz gives about 0.25. With no
        // lowpass it is 1, and lp follows s exactly.
        const double alpha = e.lowpass > 0 ? 1 - std::exp(-2 * kPi * e.lowpass * dt) : 1;
        double phase = 0, lp = 0;
        for (size_t i = 0; i < n && start + i < total; ++i) {
            const double t = i * dt, tms = t * 1000;
            // Exponential glide over the event: from 440 to 880 Hz, the halfway point gives 440 ×
            // 2^0.5, about 622 Hz.
            double f = e.to > 0 ? e.freq * std::pow(e.to / e.freq, double(i) / n) : e.freq;
            // depth is in semitones: depth=1 swings the pitch by a factor of 2^(±1/12), vibrato
            // times a second.
            if (e.vibrato > 0) f *= std::pow(2.0, e.depth / 12 * std::sin(2 * kPi * e.vibrato * t));
            double s;
            if (e.type == Recipe::Event::Noise) {
                s = rnd.next();
                // A pop comes with chance crackle/rate per sample, which is about crackle pops a
                // second.
                if (e.crackle > 0 && (rnd.next() + 1) / 2 < e.crackle * dt) s *= 6;  // a pop
            } else {
                s = Wave(e.wave, phase);
                phase += f * dt;
            }
            lp += alpha * (s - lp);
            double env = 1;
            if (e.attack > 0 && tms < e.attack) env *= tms / e.attack;
            const double left = e.ms - tms;
            if (e.release > 0 && left < e.release) env *= std::max(0.0, left / e.release);
            // decay is a time constant in ms: after decay ms the level is e^-1, about 0.37.
            if (e.decay > 0) env *= std::exp(-tms / e.decay);
            mix[start + i] += e.vol * env * lp;
        }
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // Only scales down: a peak of 1.9 gives gain 0.5, and quieter mixes are left as they are.
    const double gain = peak > 0.95 ? 0.95 / peak : 1.0;  // never clip
    std::vector<int16_t> out(total);
    for (size_t i = 0; i < total; ++i) out[i] = int16_t(std::lround(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767));
    return out;
}

QByteArray EncodeWav(const std::vector<int16_t>& samples, int rate) {
    QByteArray b;
    auto u32 = [&](uint32_t v) { for (int k = 0; k < 4; ++k) b.append(char((v >> (8 * k)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { b.append(char(v & 0xFF)); b.append(char(v >> 8)); };
    const uint32_t data = uint32_t(samples.size() * 2);
    b.append("RIFF");
    // The RIFF size counts everything after its own 8 bytes: "WAVE", the 24-byte fmt chunk and the
    // 8-byte data header make 36.
    u32(36 + data);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);             // PCM
    u16(1);             // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);             // bytes per frame
    u16(16);            // bits per sample
    b.append("data");
    u32(data);
    for (int16_t s : samples) u16(uint16_t(s));
    return b;
}

}  // namespace assetgen
