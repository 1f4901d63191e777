#include "platform/HelpFiles.h"

#include "QuorvelProcess.h"
#include "TempDir.h"
#include "res/HelpTopics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace quorvel::help {
namespace {

// The help file as the build put it beside the program.
std::string shippedHelp() {
    const char* binary = std::getenv("QUORVEL_BINARY");
    if (!binary) {
        ADD_FAILURE() << "QUORVEL_BINARY is not set";
        return {};
    }
    const auto found = findFile(FileName, std::filesystem::path(binary).parent_path());
    if (!found) {
        ADD_FAILURE() << FileName << " is not beside " << binary;
        return {};
    }
    return testing::slurp(found->string());
}

TEST(HelpFiles, LookedForBesideTheProgramThenInShareQuorvel) {
    testing::TempDir prefix;
    const auto bin = prefix.path() / "bin";
    const auto share = prefix.path() / "share" / "quorvel";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share);
    EXPECT_EQ(findFile(FileName, bin), std::nullopt);

    std::ofstream(share / FileName) << "installed";
    EXPECT_EQ(findFile(FileName, bin), share / FileName);

    // A folder of that name beside the program is no help file.
    std::filesystem::create_directory(bin / FileName);
    EXPECT_EQ(findFile(FileName, bin), share / FileName);
    std::filesystem::remove(bin / FileName);

    std::ofstream(bin / FileName) << "build tree";
    EXPECT_EQ(findFile(FileName, bin), bin / FileName);
    EXPECT_EQ(findFile(FileName, {}), std::nullopt);
}

TEST(HelpFiles, EveryContextTheDialogsPassHasATopic) {
    // clang-format off
    const int contexts[] = {
        256, 258, 259, 279,                                                   // Help buttons
        276, 277, 336, 280, 281, 288, 289, 290, 291, 292, 295, 293, 294, 296, // Count
        338, 297, 337,
        275, 274, 265, 273, 272, 262, 261, 263, 260, 278, 264,                // Other Options
        325, 328, 307, 308, 309, 310, 329, 311, 312, 313, 320, 321, 322, 323, // Mark Holiday
        324,
        HelpNoTopic,
    };
    // clang-format on
    for (const int context : contexts) {
        const HelpTopic* topic = helpTopic(context);
        ASSERT_NE(topic, nullptr) << context;
        EXPECT_GT(std::string(topic->popup).size(), 20u) << context;
    }
    EXPECT_EQ(helpTopic(HelpNoPopup), nullptr);
    EXPECT_EQ(helpTopic(257), nullptr);
}

TEST(HelpFiles, ShippedFileHoldsEachAnchorOnceAndNoBrokenLink) {
    const std::string html = shippedHelp();
    ASSERT_FALSE(html.empty());

    std::set<std::string> ids;
    const std::regex idPattern("\\bid=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), idPattern);
         it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(ids.insert((*it)[1]).second) << "id used twice: " << (*it)[1];

    std::set<std::string> anchors;
    for (const HelpTopic& topic : helpTopics()) {
        EXPECT_TRUE(anchors.insert(topic.anchor).second) << "anchor used twice: " << topic.anchor;
        EXPECT_TRUE(ids.count(topic.anchor)) << topic.context << " has no #" << topic.anchor;
    }

    const std::regex linkPattern("href=\"#([^\"]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), linkPattern);
         it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(ids.count((*it)[1])) << "link to missing #" << (*it)[1];
}

} // namespace
} // namespace quorvel::help
