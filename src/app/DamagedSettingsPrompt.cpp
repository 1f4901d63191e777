/*
 * Turns the check of the settings store into one of three outcomes. A store that is not damaged
 * passes without a box. Yes releases the store and moves its file aside, while No, or a move that
 * fails, ends with the store set aside.
 */
#include "app/DamagedSettingsPrompt.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "settings/DamagedStore.h"

namespace quorvel {
namespace {

constexpr const char* Caption = "Damaged Settings";

} // namespace

DamagedSettingsChoice offerFreshSettings(Settings& settings) {
    std::string reason;
    if (settings.check(reason) != SettingsStatus::Damaged)
        return DamagedSettingsChoice::None;
    const std::filesystem::path file = settings.storeFile();
    // Read once, before the box opens, so the name shown and the later move use the same day even
    // if midnight passes while the user decides.
    const clock::LocalDate today = clock::today();
    const std::string text =
        "The settings file cannot be used:\n" + (reason.empty() ? file.string() : reason) +
        "\n\nStart afresh with the default settings? The damaged file is kept beside it as " +
        keptDamagedName(file, today).filename().string() +
        ".\n\nNo goes on with the default settings and saves nothing until Quorvel is started "
        "again.";
    if (showMessage(text, Caption, MbYesNo | MbIconExclamation) == MessageBoxAnswer::Yes) {
        settings.release();
        const KeptStore kept = keepDamagedStore(file, today);
        if (kept.moved)
            return DamagedSettingsChoice::StartedAfresh;
        showMessage("The damaged settings file could not be moved:\n" + file.string() + ": " +
                        kept.error +
                        "\n\nQuorvel goes on with the default settings and saves "
                        "nothing.",
                    Caption, MbOk | MbIconExclamation);
    }
    // Reached by No and also by a Yes whose move failed, in which case release has already run.
    settings.setAside();
    return DamagedSettingsChoice::DefaultsWithoutSaving;
}

} // namespace quorvel
