#include "platform/qt/AccessibleValueText.h"

namespace quorvel {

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

QString AccessibleValueText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace quorvel
