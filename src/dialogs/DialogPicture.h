#pragma once

#include "platform/qt/MaskedPicture.h"

#include <string_view>

namespace quorvel {

enum class PictureFailure { Report, Silent };

// A dialog's picture from "<base>_BMP" and "<base>_Mask_BMP", drawn anew at whatever size it
// is shown. With Report, a missing one says "Unable to load <base> bitmap" or "Unable to load
// <base> Mask bitmap" (the program's name as caption, OK); the dialog goes on without its
// picture either way.
MaskedPicture loadDialogPicture(std::string_view base, PictureFailure failure,
                                PicturePixels pixels = PicturePixels::Single);

} // namespace quorvel
