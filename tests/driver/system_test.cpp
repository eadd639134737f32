// Run with a complete BXWDM.dll only on the loader's search path, none in the package's folder.
#include <gtest/gtest.h>

#include "driver/llbxwdm.h"
#include "tests/driver/loaderspy.h"

TEST(DriverSystem, WithoutOneInThePackagesFolderTheLoadersSearchFindsIt) {
    LLBXWDM::BindDriverLibrary();

    EXPECT_TRUE(LLBXWDM::DriverAvailable());
    EXPECT_EQ(RecordedLoaderCalls().opened, PackagedThenBareName());
    EXPECT_EQ(RecordedLoaderCalls().lookups, kEntryPointNames);
}
