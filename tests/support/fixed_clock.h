#pragma once
// A clock for tests: it stands at t until the test moves it.

#include <ctime>

#include "shared/local_time.h"

namespace orvane::test_support {

class FixedClock : public Clock {
  public:
    explicit FixedClock(std::time_t at) : t(at) {}
    std::time_t now() const override { return t; }
    std::time_t t;
};

}  // namespace orvane::test_support
