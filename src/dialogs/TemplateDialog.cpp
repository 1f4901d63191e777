#include "dialogs/TemplateDialog.h"

#include "platform/qt/DialogUnits.h"
#include "platform/qt/MaskedPicture.h"

#include <QDialog>

namespace quorvel {

std::unique_ptr<TemplateControls> buildFromTemplate(QDialog& dialog, const DialogTemplate& layout,
                                                    const TemplateControls::Factory& custom) {
    dialog.setFont(DialogUnits::templateFont());
    const DialogUnits units(dialog.font());
    dialog.setFixedSize(units.toPixelsX(layout.width), units.toPixelsY(layout.height));
    return std::make_unique<TemplateControls>(dialog, layout, units, custom);
}

QRect takePicturePlace(const TemplateControls& controls, int id, QSize nominal) {
    const QRect place = MaskedPicture::targetRect(controls.rect(id).topLeft(), nominal);
    delete controls[id];
    return place;
}

} // namespace quorvel
