#include <gtest/gtest.h>

#include "Clock.h"
#include "FakeTime.h"

namespace testing_support {
namespace {

using platform::Clock;
using platform::Installed;
using platform::ProgramClock;

// A test fixture may install one object for the whole test and a case
// another inside it: the inner one's end must give the outer one back.
TEST(ProgramSeamTest, AGuardGivesBackTheObjectInstalledBeforeIt) {
    Clock& system = ProgramClock();
    FakeClock outer, inner;
    {
        const Installed<Clock> outerInstalled(outer);
        {
            const Installed<Clock> innerInstalled(inner);
            EXPECT_EQ(&ProgramClock(), &inner);
        }
        EXPECT_EQ(&ProgramClock(), &outer);
    }
    EXPECT_EQ(&ProgramClock(), &system);
}

}  // namespace
}  // namespace testing_support
