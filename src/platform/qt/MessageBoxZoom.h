#pragma once

class QMessageBox;

namespace quorvel {

// Grows a message box with the user's zoom: its text never smaller than the zoomed templates'
// font, its icon as much larger and drawn at the screen's own pixels. At 100 % on an ordinary
// screen the box stays as the desktop makes it.
void fitToZoom(QMessageBox& box);

} // namespace quorvel
