// The entry of the launcher's behaviour tests on Windows.
#include <windows.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A crash in a case fails the test run instead of waiting for someone to close a box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
