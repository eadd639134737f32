// Run with the package's folder empty at first; the library is copied into it later.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/llbxwdm.h"
#include "tests/driver/loaderspy.h"

TEST(DriverLate, ACallAfterAFailureBindsTheLibraryThatHasAppeared) {
    const std::filesystem::path installed = PackagedLibrary();
    // A copy left by an earlier run would make the first bind succeed.
    std::filesystem::remove(installed);

    LLBXWDM::BindDriverLibrary();
    ASSERT_FALSE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(FilledSlots(), std::vector<bool>(kEntryPointNames.size(), false));

    std::filesystem::copy_file(BXO_FULL_DRIVER, installed);
    setenv("BXWDM_CARDS", "2", 1);
    LLBXWDM::BindDriverLibrary();
    // The library is mapped by now, so deleting its file does not disturb the calls below, and the
    // folder is empty again.
    std::filesystem::remove(installed);

    EXPECT_TRUE(LLBXWDM::DriverAvailable());
    // The failed attempt asks for two names and the second stops at the first, three in all. Names
    // are looked up once, since a failed open gives nothing to search.
    std::vector<std::string> opened = PackagedThenBareName();
    opened.push_back(PackagedLibrary());
    EXPECT_EQ(RecordedLoaderCalls().opened, opened);
    EXPECT_EQ(RecordedLoaderCalls().lookups, kEntryPointNames);
    EXPECT_EQ(LLBXWDM::GetNumCards(), 2);
    EXPECT_EQ(LLBXWDM::InstalledCards(), 2);
}
