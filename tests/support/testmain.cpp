// Test entry point: a TApplication for the widgets, except when CTest only lists the cases.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<TApplication> app;
    if (!testing::GTEST_FLAG(list_tests)) app = std::make_unique<TApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
