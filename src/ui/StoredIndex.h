#pragma once

#include <QComboBox>

namespace quorvel {

// A stored index the list does not hold (a damaged setting) selects nothing, as the list's own
// -1 does: Calculate then refuses, the Actual field says "Invalid ComboBox Selection".
inline void selectStoredIndex(QComboBox* list, int stored) {
    list->setCurrentIndex(stored >= 0 && stored < list->count() ? stored : -1);
}

} // namespace quorvel
