/*
 * Runs the GoogleTest tests, with complaints that reach Stage::onUnexpected counted as failures.
 */
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

int main(int count, char** arguments) {
    testing::InitGoogleTest(&count, arguments);
    vortland::Stage::onUnexpected = [](const std::string& complaint) { ADD_FAILURE() << complaint; };
    return RUN_ALL_TESTS();
}
