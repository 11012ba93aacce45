#pragma once
// A small GIF89a writer: one 256-colour palette shared by every frame (the exact
// colours when there are few enough, median cut otherwise), LZW, and for several
// frames the looping extension.
#include <QByteArray>
#include <QImage>

#include <vector>

namespace assetgen {

struct GifOptions {
    int delayMs = 100;        // between frames of an animation
    int loops = 0;            // 0 = forever
    bool transparent = false; // pixels less than half opaque become the transparent index
};

// Frames must all have the size of the first. Returns an empty array when there is
// nothing to write.
QByteArray EncodeGif(const std::vector<QImage>& frames, const GifOptions& opt = {});

}  // namespace assetgen
