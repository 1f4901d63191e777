#include "dialogs/DialogPicture.h"

#include "platform/MessageBox.h"
#include "res/Pictures.h"
#include "res/Product.h"

#include <string>

namespace quorvel {
namespace {

QImage loadBitmap(const std::string& name, const std::string& label, PictureFailure failure) {
    QImage image = namedBitmap(name);
    if (image.isNull() && failure == PictureFailure::Report)
        showMessage("Unable to load " + label + " bitmap", ProductName, MbOk);
    return image;
}

} // namespace

MaskedPicture loadDialogPicture(std::string_view base, PictureFailure failure) {
    const std::string name(base);
    const QImage picture = loadBitmap(name + "_BMP", name, failure);
    const QImage mask = loadBitmap(name + "_Mask_BMP", name + " Mask", failure);
    return MaskedPicture(picture, mask);
}

} // namespace quorvel
