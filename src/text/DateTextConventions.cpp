/*
 * Holds the run's conventions and, beside them, a source that may still have to work them out.
 * Asking for the conventions uses up the source, and setting them directly drops it.
 */
#include "text/DateTextConventions.h"

#include <utility>

namespace quorvel {
namespace {

DateTextConventions& theConventions() {
    static DateTextConventions conventions;
    return conventions;
}

std::function<DateTextConventions()>& pendingSource() {
    static std::function<DateTextConventions()> source;
    return source;
}

} // namespace

const DateTextConventions& DateTextConventions::current() {
    if (auto& source = pendingSource()) {
        // The source is emptied before it runs, so a call to current() from inside it returns the
        // values held so far and does not run it again.
        const auto taken = std::exchange(source, nullptr);
        theConventions() = taken();
    }
    return theConventions();
}

void DateTextConventions::setCurrent(DateTextConventions conventions) {
    pendingSource() = nullptr;
    theConventions() = std::move(conventions);
}

void DateTextConventions::setSource(std::function<DateTextConventions()> source) {
    pendingSource() = std::move(source);
}

} // namespace quorvel
