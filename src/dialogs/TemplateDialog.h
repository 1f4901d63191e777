#pragma once

#include <QRect>
#include <memory>

class QDialog;

namespace quorvel {

class TemplateControls;
struct DialogTemplate;

// Gives `dialog` the template font, its fixed size in that font's dialog units and the
// template's controls.
std::unique_ptr<TemplateControls> buildFromTemplate(QDialog& dialog, const DialogTemplate& layout);

// Where a picture of `nominal` size goes: at placeholder `id`'s corner, scaled by DpiScale. The
// placeholder is deleted; only its position was wanted.
QRect takePicturePlace(const TemplateControls& controls, int id, QSize nominal);

} // namespace quorvel
