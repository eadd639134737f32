// Run with an empty folder in the library search path, into which the library is copied later.
#include <gtest/gtest.h>

#include <filesystem>

#include "llbxwdm.h"
#include "loaderspy.h"

TEST(DriverLate, ACallAfterAFailureBindsTheLibraryThatHasAppeared) {
    const std::filesystem::path installed =
        std::filesystem::path(BXO_LATE_DRIVER_DIR) / "BXWDM.dll";
    std::filesystem::remove(installed);

    LLBXWDM::BindDriverLibrary();
    ASSERT_FALSE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(FilledSlots(), std::vector<bool>(kEntryPointNames.size(), false));

    std::filesystem::copy_file(BXO_FULL_DRIVER, installed);
    setenv("BXWDM_CARDS", "2", 1);
    LLBXWDM::BindDriverLibrary();
    std::filesystem::remove(installed);

    EXPECT_TRUE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(RecordedLoaderCalls().opened.size(), 2u);
    EXPECT_EQ(RecordedLoaderCalls().lookups, kEntryPointNames);
    EXPECT_EQ(LLBXWDM::GetNumCards(), 2);
    EXPECT_EQ(LLBXWDM::InstalledCards(), 2);
}
