#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace quorvel::testing {

// Runs `act` on the modal dialog of type Dialog once the modal loop that the next exec()
// starts is running; the test's call into exec() then returns when `act` closes it.
template <typename Dialog> void whenShown(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

} // namespace quorvel::testing
