// Run where no BXWDM.dll can be found.
#include <gtest/gtest.h>

#include "llbxwdm.h"
#include "loaderspy.h"

TEST(DriverAbsent, LeavesEverySlotEmptyAndTriesAgainNextTime) {
    LLBXWDM::BindDriverLibrary();
    EXPECT_FALSE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(FilledSlots(), std::vector<bool>(kEntryPointNames.size(), false));
    EXPECT_EQ(RecordedLoaderCalls().opened, std::vector<std::string>{"BXWDM.dll"});
    EXPECT_TRUE(RecordedLoaderCalls().lookups.empty());

    EXPECT_EQ(LLBXWDM::InstalledCards(), 0);
    EXPECT_FALSE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(RecordedLoaderCalls().opened.size(), 2u) << "InstalledCards tries again";
}
