#pragma once

#include "app/QuorvelFrame.h"
#include "ui/QuorvelDlg.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quorvel::testing {

// The frame over a new main dialog of `dbDir`, set up and shown as the program starts it.
inline std::unique_ptr<QuorvelFrame> showFrame(const std::string& dbDir) {
    std::string failure;
    auto dialog = QuorvelDlg::create(nullptr, dbDir, failure);
    EXPECT_TRUE(dialog) << failure;
    auto frame = std::make_unique<QuorvelFrame>(std::move(dialog));
    frame->dialog().setUp();
    frame->setUp();
    frame->show();
    return frame;
}

} // namespace quorvel::testing
