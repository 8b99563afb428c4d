#include "support/test_cpu.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testenv {
namespace {

// CPU seconds (user and system) of `who` (RUSAGE_SELF, RUSAGE_CHILDREN).
double cpuSecondsOf(int who) {
  struct rusage u {};
  if (::getrusage(who, &u) != 0) return 0.0;
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The CPU of the running test: the counts at its start, the difference at
// its end.
class TestCpu : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    self_ = cpuSecondsOf(RUSAGE_SELF);
    children_ = cpuSecondsOf(RUSAGE_CHILDREN);
  }
  void OnTestEnd(const ::testing::TestInfo& test) override {
    const double self = cpuSecondsOf(RUSAGE_SELF) - self_;
    const double children = cpuSecondsOf(RUSAGE_CHILDREN) - children_;
    std::printf("[ CPU      ] %s.%s %.2f s (this process %.2f s, its programs %.2f s)\n", test.test_suite_name(),
                test.name(), self + children, self, children);
    std::fflush(stdout);
  }

 private:
  double self_ = 0.0, children_ = 0.0;
};

}  // namespace

void reportTestCpu() {
  const char* value = std::getenv("LMV_TEST_CPU");
  if (!value || !*value || std::strcmp(value, "0") == 0) return;
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestCpu);
}

}  // namespace testenv
