// Every unit-test process runs with configuration and runtime directories of
// its own, created before the first test and removed after the last.
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class PrivateXdgEnvironment : public testing::Environment {
public:
    void SetUp() override { directories = std::make_unique<PrivateXdgDirectories>(); }
    void TearDown() override { directories.reset(); }

private:
    std::unique_ptr<PrivateXdgDirectories> directories;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new PrivateXdgEnvironment);

} // namespace
