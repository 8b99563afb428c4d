/*
 * Gives every test a wall-clock limit: the listener keeps the running test's name and deadline
 * under one mutex, and a watcher thread, started only for a positive limit, sleeps on the
 * condition variable until that deadline. Starting a test resets the deadline and wakes the
 * watcher, ending it clears the name, and program end sets done_ and joins the thread. A wait that
 * times out while the same test still runs ends the process with status 124.
 */
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testenv {
namespace {

using Clock = std::chrono::steady_clock;

// The running test and when its time is up, watched by a thread of its own.
class TestClock : public ::testing::EmptyTestEventListener {
 public:
  explicit TestClock(int seconds) : limit_(seconds) {}

  void OnTestProgramStart(const ::testing::UnitTest&) override {
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    if (limit_ > 0) watcher_ = std::thread([this] { watch(); });
  }
  void OnTestStart(const ::testing::TestInfo& test) override {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = std::string(test.test_suite_name()) + "." + test.name();
    deadline_ = Clock::now() + std::chrono::seconds(limit_);
    wake_.notify_all();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.clear();
  }
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
      wake_.notify_all();
    }
    if (watcher_.joinable()) watcher_.join();
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      if (running_.empty()) {
        wake_.wait(lock);
        continue;
      }
      const Clock::time_point deadline = deadline_;
      // The deadline is copied so that a test started during the wait is not timed out: with a 30
      // s limit, a test ending at 20 s and the next starting at 25 s moves deadline_ to 55 s, the
      // comparison fails and the loop waits again.
      if (wake_.wait_until(lock, deadline) == std::cv_status::timeout && !running_.empty() && deadline_ == deadline) {
        std::fprintf(stderr, "\n[  TIMEOUT ] %s ran longer than its limit of %d s (LMV_TEST_TIMEOUT)\n",
                     running_.c_str(), limit_);
        std::fflush(stdout);
        std::fflush(stderr);
        // _Exit runs no destructors or atexit handlers, so both streams are flushed first.
        std::_Exit(124);
      }
    }
  }

  const int limit_;
  std::thread watcher_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string running_;
  Clock::time_point deadline_{};
  bool done_ = false;
};

}  // namespace

void keepTestTimeLimits() {
  const char* value = std::getenv("LMV_TEST_TIMEOUT");
  // A missing or non-numeric value gives 0, so no watcher starts.
  const int seconds = value ? std::atoi(value) : 0;
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestClock(seconds));
}

}  // namespace testenv
