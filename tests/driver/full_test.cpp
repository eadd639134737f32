// Run with a complete BXWDM.dll in the package's folder whose GetNumCards answers BXWDM_CARDS.
#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/llbxwdm.h"
#include "tests/driver/loaderspy.h"

// The checks before the first bind come first because a bind stays in the process: once bound,
// nothing could show whether the program had loaded the library by itself.
TEST(DriverFull, LoadsFromThePackagesFolderAtRunTimeAndBindsEveryEntryPointInOrder) {
    EXPECT_FALSE(DriverLibraryLoaded()) << "the program must not import the library at load time";
    EXPECT_FALSE(LLBXWDM::DriverAvailable());

    LLBXWDM::BindDriverLibrary();

    EXPECT_TRUE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(FilledSlots(), std::vector<bool>(kEntryPointNames.size(), true));
    EXPECT_EQ(RecordedLoaderCalls().opened, std::vector<std::string>{PackagedLibrary()});
    EXPECT_EQ(RecordedLoaderCalls().lookups, kEntryPointNames);
}

TEST(DriverFull, OnceAvailableLaterCallsNeitherLoadNorLookUp) {
    LLBXWDM::BindDriverLibrary();
    ASSERT_TRUE(LLBXWDM::DriverAvailable());
    // Keeps the slot's pointer, to show at the end that later calls leave it as it was.
    auto bound = LLBXWDM::GetNumCards;
    // Forgets what the first bind asked, so that anything recorded from here on comes from the two
    // repeated calls.
    RecordedLoaderCalls() = {};

    LLBXWDM::BindDriverLibrary();
    LLBXWDM::BindDriverLibrary();

    EXPECT_TRUE(RecordedLoaderCalls().opened.empty());
    EXPECT_TRUE(RecordedLoaderCalls().lookups.empty());
    EXPECT_TRUE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(LLBXWDM::GetNumCards, bound);
}

TEST(DriverFull, GetNumCardsAndInstalledCardsAnswerWhatTheLibraryCounts) {
    setenv("BXWDM_CARDS", "4", 1);
    EXPECT_EQ(LLBXWDM::InstalledCards(), 4) << "binds on first use";
    ASSERT_TRUE(LLBXWDM::DriverAvailable());
    // Zero, a negative count and the largest 32-bit int must come through both functions
    // unchanged, with no clamping and no value kept from an earlier turn.
    for (const char* count : {"0", "3", "-1", "2147483647"}) {
        setenv("BXWDM_CARDS", count, 1);
        EXPECT_EQ(LLBXWDM::GetNumCards(), std::strtol(count, nullptr, 10)) << count;
        EXPECT_EQ(LLBXWDM::InstalledCards(), std::strtol(count, nullptr, 10)) << count;
    }
}
