/*
 * Encodes one or more images of the same size as a GIF89a byte array. EncodeGif converts every
 * frame to ARGB32, counts the opaque colours of all frames in one histogram, and uses them as the
 * shared global palette when they fit, or else reduces them with MedianCut. When transparency is
 * asked for, the transparent index is the one just past the palette. Each pixel is mapped to its
 * nearest palette entry, with a cache per colour. Lzw then compresses each frame's indices and
 * writes them through LzwOutput in sub-blocks.
 */
#include "GifWriter.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

// One distinct 24-bit colour and the number of pixels that have it, summed over every frame.
struct ColourCount {
    uint32_t rgb;
    uint32_t count;
};

// c is 0 for red, 1 for green and 2 for blue: for rgb 0x12A4FF and c = 1, the shift is 8 and the
// mask leaves 0xA4, which is 164.
int Channel(uint32_t rgb, int c) { return (rgb >> (16 - 8 * c)) & 0xFF; }

// Median cut over the histogram: split the box whose colours stray most from their
// mean (weighted squared error), along its widest channel, at the weighted median.
std::vector<uint32_t> MedianCut(std::vector<ColourCount> colours, int maxColours) {
    // A box is the half-open slice [begin, end) of the one colours vector; the boxes never overlap
    // and together cover it.
    struct Box {
        size_t begin, end;
        double error = 0;  // sum of count x squared distance to the mean
        int channel = 0;   // the widest one
        uint32_t mean = 0;
    };
    // n is the total count of the slice and is never zero, because each slice holds at least one
    // histogram colour and every histogram count is at least 1.
    auto measure = [&](Box& b) {
        double sum[3] = {0, 0, 0}, n = 0;
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (size_t i = b.begin; i < b.end; ++i)
            for (int c = 0; c < 3; ++c) {
                const int v = Channel(colours[i].rgb, c);
                sum[c] += double(v) * colours[i].count;
                lo[c] = std::min(lo[c], v);
                hi[c] = std::max(hi[c], v);
            }
        for (size_t i = b.begin; i < b.end; ++i) n += colours[i].count;
        double mean[3];
        for (int c = 0; c < 3; ++c) mean[c] = sum[c] / n;
        b.error = 0;
        for (size_t i = b.begin; i < b.end; ++i)
            for (int c = 0; c < 3; ++c) {
                const double d = Channel(colours[i].rgb, c) - mean[c];
                b.error += d * d * colours[i].count;
            }
        b.channel = 0;
        for (int c = 1; c < 3; ++c)
            if (hi[c] - lo[c] > hi[b.channel] - lo[b.channel]) b.channel = c;
        // The rounded weighted mean becomes the palette entry, so it need not be a colour that
        // appears in the image.
        b.mean = uint32_t(std::lround(mean[0])) << 16 | uint32_t(std::lround(mean[1])) << 8 | uint32_t(std::lround(mean[2]));
    };
    std::vector<Box> boxes{{0, colours.size()}};
    measure(boxes[0]);
    while (static_cast<int>(boxes.size()) < maxColours) {
        // A box with fewer than two colours counts as error 0, so it is picked only when no other
        // box can be split.
        auto pick = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return (a.end - a.begin < 2 ? 0 : a.error) < (b.end - b.begin < 2 ? 0 : b.error);
        });
        // Stops early when nothing can be split, so the palette may have fewer than maxColours
        // entries.
        if (pick->end - pick->begin < 2 || pick->error <= 0) break;
        Box b = *pick;
        const int c = b.channel;
        // Sorting only this slice, by the widest channel, leaves the slices of the other boxes
        // untouched.
        std::sort(colours.begin() + b.begin, colours.begin() + b.end,
                  [c](const ColourCount& x, const ColourCount& y) { return Channel(x.rgb, c) < Channel(y.rgb, c); });
        uint64_t total = 0, acc = 0;
        for (size_t i = b.begin; i < b.end; ++i) total += colours[i].count;
        // The cut falls where the running count first reaches half the total. With counts 5,1,1
        // the loop breaks at once with cut = begin+1; with 1,1,5 the loop ends with cut = begin+2.
        // The loop stops before end-1, so the right box always keeps at least one colour.
        size_t cut = b.begin + 1;
        for (size_t i = b.begin; i < b.end - 1; ++i) {
            acc += colours[i].count;
            cut = i + 1;
            if (acc * 2 >= total) break;
        }
        Box left{b.begin, cut}, right{cut, b.end};
        measure(left);
        measure(right);
        *pick = left;
        boxes.push_back(right);
    }
    std::vector<uint32_t> palette;
    for (const Box& b : boxes) palette.push_back(b.mean);
    return palette;
}

// Codes of variable width, least significant bit first, in sub-blocks of 255.
class LzwOutput {
public:
    // Appends to the caller's array; finish must be called once at the end to emit the last
    // partial byte, the last sub-block and the terminator.
    explicit LzwOutput(QByteArray& out) : out_(out) {}
    void write(int code, int bits) {
        // Bits are packed least significant first; fewer than 8 bits are pending before each
        // write, so a 12-bit code fits in the 32-bit accumulator.
        acc_ |= uint32_t(code) << nbits_;
        nbits_ += bits;
        while (nbits_ >= 8) { push(acc_ & 0xFF); acc_ >>= 8; nbits_ -= 8; }
    }
    void finish() {
        if (nbits_ > 0) push(acc_ & 0xFF);
        flushBlock();
        // A sub-block of length zero ends the image data.
        out_.append('\0');
    }

private:
    // 255 is the most a sub-block's length byte can state.
    void push(uint8_t b) {
        block_[len_++] = b;
        if (len_ == 255) flushBlock();
    }
    void flushBlock() {
        if (!len_) return;
        out_.append(char(len_));
        out_.append(reinterpret_cast<const char*>(block_.data()), len_);
        len_ = 0;
    }
    QByteArray& out_;
    uint32_t acc_ = 0;
    int nbits_ = 0;
    std::array<uint8_t, 255> block_{};
    int len_ = 0;
};

void Lzw(const std::vector<uint8_t>& pixels, QByteArray& out) {
    // Indices span 0 to 255, so the clear code is 256, the end code is 257, the first free code is
    // 258, and codes start at 9 bits.
    constexpr int kMinCodeSize = 8, kClear = 256, kEnd = 257;
    out.append(char(kMinCodeSize));
    LzwOutput w(out);
    QHash<uint32_t, int> table;  // (prefix code << 8 | next byte) -> code
    int codeSize = kMinCodeSize + 1;
    int nextCode = kEnd + 1;
    w.write(kClear, codeSize);
    // Even an empty frame gets a clear code and an end code.
    if (pixels.empty()) { w.write(kEnd, codeSize); w.finish(); return; }
    int cur = pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
        // Key layout: the prefix code (at most 12 bits) followed by the next index byte.
        const uint32_t key = uint32_t(cur) << 8 | pixels[i];
        const auto it = table.constFind(key);
        // The string is already in the table, so the prefix grows and nothing is written.
        if (it != table.constEnd()) { cur = *it; continue; }
        w.write(cur, codeSize);
        table.insert(key, nextCode);
        // The decoder lags one entry behind, so the width grows once the entry just
        // made no longer fits the current width.
        if (nextCode >= (1 << codeSize)) ++codeSize;
        // At 4095, the 12-bit limit, a clear code is sent at the current width and the table
        // restarts; nextCode becomes kEnd so that the increment below gives 258.
        if (nextCode == 4095) {
            w.write(kClear, codeSize);
            table.clear();
            codeSize = kMinCodeSize + 1;
            nextCode = kEnd;
        }
        ++nextCode;
        cur = pixels[i];
    }
    w.write(cur, codeSize);
    w.write(kEnd, codeSize);
    w.finish();
}

// Little-endian: 300 is written as 0x2C, then 0x01.
void Put16(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

}  // namespace

QByteArray EncodeGif(const std::vector<QImage>& inFrames, const GifOptions& opt) {
    // An empty result means there are no frames, the first frame is null, or the frames differ in
    // size.
    if (inFrames.empty() || inFrames[0].isNull()) return {};
    const QSize size = inFrames[0].size();
    std::vector<QImage> frames;
    for (const QImage& f : inFrames) {
        if (f.size() != size) return {};
        frames.push_back(f.convertToFormat(QImage::Format_ARGB32));
    }
    // A pixel counts as transparent only when opt.transparent is set and its alpha is below 128.
    auto isClear = [&](QRgb p) { return opt.transparent && qAlpha(p) < 128; };

    QHash<uint32_t, uint32_t> histogram;
    for (const QImage& f : frames)
        for (int y = 0; y < size.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(f.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                if (!isClear(row[x])) ++histogram[row[x] & 0xFFFFFF];
        }
    // With transparency, one index is left free for the transparent colour.
    const int room = opt.transparent ? 255 : 256;
    std::vector<ColourCount> colours;
    for (auto it = histogram.constBegin(); it != histogram.constEnd(); ++it) colours.push_back({it.key(), it.value()});
    // Sorting by rgb fixes the palette order whatever the hash order is.
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });
    std::vector<uint32_t> palette;
    if (static_cast<int>(colours.size()) <= room)
        for (const auto& c : colours) palette.push_back(c.rgb);
    else
        palette = MedianCut(colours, room);
    // When every pixel is transparent, a single black entry keeps the palette non-empty.
    if (palette.empty()) palette.push_back(0);
    // At most 255, since room is 255 when transparency is on.
    const int transparentIndex = opt.transparent ? static_cast<int>(palette.size()) : -1;

    QHash<uint32_t, uint8_t> nearest;
    // A linear search by squared RGB distance; on ties the lower index wins.
    auto indexOf = [&](QRgb p) -> uint8_t {
        if (isClear(p)) return uint8_t(transparentIndex);
        const uint32_t rgb = p & 0xFFFFFF;
        const auto it = nearest.constFind(rgb);
        if (it != nearest.constEnd()) return *it;
        int best = 0;
        long bestD = -1;
        for (size_t k = 0; k < palette.size(); ++k) {
            long d = 0;
            for (int c = 0; c < 3; ++c) {
                const long e = Channel(rgb, c) - Channel(palette[k], c);
                d += e * e;
            }
            if (bestD < 0 || d < bestD) { bestD = d; best = static_cast<int>(k); }
        }
        nearest.insert(rgb, uint8_t(best));
        return uint8_t(best);
    };

    QByteArray out("GIF89a");
    Put16(out, size.width());
    Put16(out, size.height());
    out.append(char(0xF7));  // global table of 256 entries, 8-bit colour resolution
    out.append('\0');        // background index
    out.append('\0');        // square pixels
    // The table always holds 256 entries; those past the palette are black.
    for (int k = 0; k < 256; ++k) {
        const uint32_t rgb = k < static_cast<int>(palette.size()) ? palette[k] : 0;
        out.append(char(Channel(rgb, 0)));
        out.append(char(Channel(rgb, 1)));
        out.append(char(Channel(rgb, 2)));
    }
    const bool animated = frames.size() > 1;
    if (animated) {
        // The application extension for looping; the loop count follows it.
        out.append("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01", 16);
        Put16(out, opt.loops);
        out.append('\0');
    }
    for (const QImage& f : frames) {
        if (animated || opt.transparent) {
            // Each frame covers the whole picture; a transparent one must clear the
            // previous frame (disposal 2), an opaque one simply stays (1).
            const int disposal = opt.transparent ? 2 : 1;
            out.append("\x21\xF9\x04", 3);
            out.append(char(disposal << 2 | (opt.transparent ? 1 : 0)));
            // The delay is in hundredths of a second, rounded: 125 ms gives 13.
            Put16(out, (opt.delayMs + 5) / 10);
            out.append(char(opt.transparent ? transparentIndex : 0));
            out.append('\0');
        }
        // The image descriptor: at 0,0, full size, with no local colour table.
        out.append(char(0x2C));
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, size.width());
        Put16(out, size.height());
        out.append('\0');
        std::vector<uint8_t> pixels;
        pixels.reserve(size_t(size.width()) * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(f.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) pixels.push_back(indexOf(row[x]));
        }
        Lzw(pixels, out);
    }
    // GIF trailer.
    out.append(char(0x3B));
    return out;
}

}  // namespace assetgen
