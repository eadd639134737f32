// Run with a BXWDM.dll in the package's folder that has every entry point but RelOutPortDWord.
#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/llbxwdm.h"
#include "tests/driver/loaderspy.h"

TEST(DriverPartial, KeepsTheEntryPointsFoundButIsNotAvailable) {
    LLBXWDM::BindDriverLibrary();

    EXPECT_FALSE(LLBXWDM::DriverAvailable());
    std::vector<bool> expected(kEntryPointNames.size(), true);
    // The last name is RelOutPortDWord, the one this library lacks.
    expected.back() = false;
    EXPECT_EQ(FilledSlots(), expected);
    EXPECT_EQ(RecordedLoaderCalls().lookups, kEntryPointNames);
}

TEST(DriverPartial, EveryCallLoadsAndLooksUpAgain) {
    LLBXWDM::BindDriverLibrary();
    // Drops the first attempt's calls, so the expectations below describe the second alone.
    RecordedLoaderCalls() = {};

    LLBXWDM::BindDriverLibrary();

    // The bare name is not tried: the packaged file opens, and lacking an entry point does not
    // send the binding on to another library.
    EXPECT_EQ(RecordedLoaderCalls().opened, std::vector<std::string>{PackagedLibrary()});
    EXPECT_EQ(RecordedLoaderCalls().lookups, kEntryPointNames);
    EXPECT_FALSE(LLBXWDM::DriverAvailable());
}

TEST(DriverPartial, NoCardsWhileTheLibraryIsIncomplete) {
    // With 2 set, the 0 below cannot be a count that the library gave.
    setenv("BXWDM_CARDS", "2", 1);
    EXPECT_EQ(LLBXWDM::InstalledCards(), 0);
    // One entry only: InstalledCards makes a single attempt, and the record must hold nothing from
    // an earlier test.
    EXPECT_EQ(RecordedLoaderCalls().opened, std::vector<std::string>{PackagedLibrary()});
}
