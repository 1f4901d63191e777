#pragma once

#include "date/TDate.h"

class QWidget;

namespace quorvel {

class RegCtl;

// Copy Date Special for `date`: the dialog with `copyFormat` preselected; on OK the choice
// becomes `copyFormat`, the date is copied in it and a changed format is stored under Copy.
// False on Cancel, which changes nothing.
bool copyDateSpecial(QWidget* parent, TDate date, int& copyFormat, RegCtl& reg);

} // namespace quorvel
