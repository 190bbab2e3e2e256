// Entry point of the tests that show no window: no QApplication, so a rule
// that needs one by accident fails here instead of hiding behind it.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
