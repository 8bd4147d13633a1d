/*
 * Runs the shared ProcessRunnerContract suite on the spawn-based runner, plus one check that a
 * program missing from disk reports started as false with the system's ENOENT text.
 */
#include "mirta7/adapters/posix/spawn_process_runner.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/adapters/process_runner_contract.h"

namespace mirta7 {
namespace testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Spawn, ProcessRunnerContract, SpawnProcessRunner);
}  // namespace testing

namespace {

TEST(SpawnProcessRunner, MissingProgramGivesTheSystemsErrorText) {
    SpawnProcessRunner runner;
    const ProcessOutcome outcome = runner.run({"/nonexistent/espeak-ng", {"--", "kato"}, {}, true});
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.error, std::strerror(ENOENT));
}

}  // namespace
}  // namespace mirta7
