#include "text/DateTextConventions.h"

#include <utility>

namespace quorvel {
namespace {

DateTextConventions& theConventions() {
    static DateTextConventions conventions;
    return conventions;
}

} // namespace

const DateTextConventions& DateTextConventions::current() {
    return theConventions();
}

void DateTextConventions::setCurrent(DateTextConventions conventions) {
    theConventions() = std::move(conventions);
}

} // namespace quorvel
