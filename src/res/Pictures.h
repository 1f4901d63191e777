#pragma once

#include <QImage>
#include <string_view>

namespace quorvel {

// The program's pictures, drawn by the program itself (the artwork is ours) and looked up like
// resources: by name or by number. A name or number the program does not have gives a null
// image, which callers report as a picture that could not be loaded.

// "Splash_BMP" (360 × 180); pictures with masks: "IconInfo_BMP" (36 × 35), "Count_BMP"
// (128 × 64), "OthOpts_BMP" (64 × 64) and "Quorvel_BMP" (32 × 32), each with its "…_Mask_BMP".
QImage namedBitmap(std::string_view name);
// The same picture drawn anew to fill `pixels`, for a zoom or a high-density screen: its lines
// and letters stay sharp where stretching its own size would blur or block them.
QImage namedBitmap(std::string_view name, QSize pixels);
// A named picture's own size; empty for a name the program does not have.
QSize namedBitmapSize(std::string_view name);
// The picture at its own size on a screen of `ratio` device pixels to each of its own: drawn at
// those pixels and carrying the ratio.
QImage namedBitmapForScreen(std::string_view name, double ratio);

// The status-bar letters, 500..532 and the roll's R 540..543: a strip of image cells side by side,
// the letter in black on red (cell 0, off) and on green (cell 1, on); S has a third cell split
// along the diagonal from the lower left to the upper right, red above and green below.
QImage bitmapResource(int id);
// The same strip drawn anew at `ratio` device pixels to each of its own, carrying that ratio, so
// a high-density screen shows sharp letters at the same size.
QImage bitmapResource(int id, double ratio);

// The program's icon, `size` pixels square.
QImage applicationIcon(int size);

// The message boxes' icons, drawn `pixels` square on a clear ground, for a size the desktop's
// own icons cannot give without stretching.
enum class MessageIcon { Stop, Exclamation, Question };
QImage messageIcon(MessageIcon icon, int pixels);

} // namespace quorvel
