#pragma once

#include "platform/qt/DialogTemplate.h"

#include <QRect>
#include <memory>

class QDialog;

namespace quorvel {

// Gives `dialog` the template font, its fixed size in that font's dialog units and the
// template's controls; `custom` may make a control itself, as TemplateControls takes it.
std::unique_ptr<TemplateControls> buildFromTemplate(QDialog& dialog, const DialogTemplate& layout,
                                                    const TemplateControls::Factory& custom = {});

// Where a picture of `nominal` size goes: at placeholder `id`'s corner, scaled by DpiScale. The
// placeholder is deleted; only its position was wanted.
QRect takePicturePlace(const TemplateControls& controls, int id, QSize nominal);

} // namespace quorvel
