#include "dialogs/DialogPicture.h"

#include "platform/MessageBox.h"
#include "res/Pictures.h"
#include "res/Product.h"

#include <string>

namespace quorvel {
namespace {

bool bitmapExists(const std::string& name, const std::string& label, PictureFailure failure) {
    const bool exists = !namedBitmap(name).isNull();
    if (!exists && failure == PictureFailure::Report)
        showMessage("Unable to load " + label + " bitmap", ProductName, MbOk);
    return exists;
}

MaskedPicture::Drawing drawingOf(std::string name) {
    return [name = std::move(name)](QSize pixels) { return namedBitmap(name, pixels); };
}

} // namespace

MaskedPicture loadDialogPicture(std::string_view base, PictureFailure failure,
                                PicturePixels pixels) {
    const std::string name(base);
    const bool picture = bitmapExists(name + "_BMP", name, failure);
    const bool mask = bitmapExists(name + "_Mask_BMP", name + " Mask", failure);
    if (!picture || !mask)
        return {};
    return {drawingOf(name + "_BMP"), drawingOf(name + "_Mask_BMP"), pixels};
}

} // namespace quorvel
