// Run where no BXWDM.dll can be found: neither in the package's folder nor on the loader's
// search path. A complete one lies in the folder the test runs in, and must not be taken.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "driver/llbxwdm.h"
#include "tests/driver/loaderspy.h"

TEST(DriverAbsent, LeavesEverySlotEmptyAndTriesAgainNextTime) {
    const std::filesystem::path current = BXO_DRIVER_TREE "/current";
    ASSERT_TRUE(std::filesystem::exists(current / "BXWDM.dll"));
    ASSERT_EQ(chdir(current.c_str()), 0);

    LLBXWDM::BindDriverLibrary();
    EXPECT_FALSE(LLBXWDM::DriverAvailable());
    EXPECT_FALSE(DriverLibraryLoaded()) << "taken from the current folder";
    EXPECT_EQ(FilledSlots(), std::vector<bool>(kEntryPointNames.size(), false));
    EXPECT_EQ(RecordedLoaderCalls().opened, PackagedThenBareName());
    EXPECT_TRUE(RecordedLoaderCalls().lookups.empty());

    EXPECT_EQ(LLBXWDM::InstalledCards(), 0);
    EXPECT_FALSE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(RecordedLoaderCalls().opened.size(), 4u) << "InstalledCards tries again";
}
