#pragma once

#include <cstdint>
#include <vector>

class QImage;

// A picture as the bytes of a GIF file, made in memory: its colours brought down to 256 at most. Empty when the
// picture is empty or the encoder fails.
std::vector<uint8_t> ImageEnGif(const QImage& image);
