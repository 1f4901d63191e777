#include "platform/qt/AccessibleValueText.h"

namespace quorvel {

// Qt's signatures, both offsets written.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void AccessibleValueText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleValueText::text(int startOffset, int endOffset) const {
    return valueText().mid(startOffset, endOffset - startOffset);
}

int AccessibleValueText::characterCount() const {
    return static_cast<int>(valueText().size());
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
QString AccessibleValueText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace quorvel
