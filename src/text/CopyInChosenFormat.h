#pragma once

#include "date/TDate.h"
#include "settings/Settings.h"

#include <optional>

class QWidget;

namespace quorvel {

// Copy Date Special for `date`: the dialog with `copyFormat` preselected; on OK the choice
// becomes `copyFormat`, the date is copied in it and a changed format is stored under Copy,
// whose write comes back for the window to tell a failure. Nothing on Cancel, which changes
// nothing.
std::optional<SettingsWrite> copyDateSpecial(QWidget* parent, TDate date, int& copyFormat,
                                             Settings& settings);

} // namespace quorvel
