// A root of Bishop's equation at which a slice base would have to carry
// tension is no safety of the circle. Generated wall 111 (tests/support/
// plausible_walls.h; slope method with partial factors, shown as
// utilisation; one element row 0.4 m high) has a whole-wall circle about
// (12.68, 12.32), r 1.64, that leaves the ground in front on a base
// inclined about -60 degrees: with tan phi_d = tan 25.5 / 1.25 = 0.38 its
// denominator m = cos a + sin a tan phi_d / F is negative for every F below
// about 0.66. The iteration settled on F = 0.015 there, and "<task>-c"
// printed a whole-wall utilisation of 65.397 (field 5 of the results line;
// driving 87.87 against resisting 1.344 kN/m over the radius) where the
// centres 0.1 m around it give 2.3 to 2.7.
// test-timeout: 300
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "support/plausible_walls.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

TEST(BaseInTension, NoRootWithATensionBaseGovernsTheWholeWall) {
  const fs::path folder = programrun::freshFolder("zugsohle-111");
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(111, folder.string());
  ASSERT_FALSE(task.empty());
  const programrun::ProgramRun run = programrun::calculate(task, folder, {}, 300000);
  ASSERT_TRUE(run.finished) << run.err;
  std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_GE(line.size(), 50u) << run.out << run.err;
  // Field 5: the whole wall's slope utilisation.
  const double eta = std::stod(line.substr(40, 10));
  EXPECT_GT(eta, 0.5) << line;
  EXPECT_LT(eta, 10.0) << line << "\n" << run.out;
  fs::remove_all(folder);
}
