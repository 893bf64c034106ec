/*
 * Tests CommandProgress, whose Start sets a stage and resets its count, and whose Advance adds one
 * unit; each of these calls the callback given to the constructor. The free helpers take a pointer
 * that may be null and then do nothing. ProgressText names the unit in hand, one past the count
 * done, and shows the total as the last unit.
 */
#include "common/progress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace balka {

namespace {

TEST(CommandProgress, CountsTheUnitsOfItsStageFromEveryThread) {
    // The face's callback is called from every thread at once, as the program's own must bear.
    std::atomic<int> told = 0;
    CommandProgress progress([&told] { ++told; });
    progress.Start("Проверка балок", "балка", 400);
    {
        // The jthreads join when this block ends, so all 400 advances are counted before the state
        // is read.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&progress] {
                for (int i = 0; i < 100; ++i) {
                    progress.Advance();
                }
            });
        }
    }
    EXPECT_EQ(progress.State(), (ProgressState{"Проверка балок", "балка", 400, 400}));
    progress.Start("PDF", "страница", 10);
    EXPECT_EQ(progress.State(), (ProgressState{"PDF", "страница", 0, 10}))
        << "a new stage starts from nothing";
    // 402 calls: one for each of the two Starts and one for each of the 400 Advances.
    EXPECT_EQ(told.load(), 402);
}

TEST(CommandProgress, StopsTheWorkOnceCancelled) {
    CommandProgress progress;
    EXPECT_NO_THROW(StopIfCancelled(&progress));
    progress.Cancel();
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_THROW(StopIfCancelled(&progress), CommandCancelled);
    // Without a face, nothing is told and nothing stops.
    EXPECT_NO_THROW(StartStage(nullptr, "PDF", "страница", 3));
    EXPECT_NO_THROW(AdvanceStage(nullptr));
    EXPECT_NO_THROW(StopIfCancelled(nullptr));
}

TEST(CommandProgress, TextNamesTheUnitInHand) {
    EXPECT_EQ(ProgressText({"Проверка балок", "балка", 11, 36}), "Проверка балок: балка 12 из 36");
    EXPECT_EQ(ProgressText({"PDF", "страница", 495, 495}), "PDF: страница 495 из 495");
    // A total of zero shows only the stage name, and an empty state gives empty text.
    EXPECT_EQ(ProgressText({"Подбор", "сечение", 0, 0}), "Подбор");
    EXPECT_EQ(ProgressText({}), "");
}

}  // namespace

}  // namespace balka
