#pragma once
// A seed source for tests: hands out the given seeds in turn, starting over
// after the last, and counts how many were taken.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "shared/random.h"

namespace orvane::test_support {

class SeedList : public SeedSource {
  public:
    explicit SeedList(std::vector<std::uint32_t> seeds) : seeds_(std::move(seeds)) {}
    std::uint32_t next() override { return seeds_.at(taken_++ % seeds_.size()); }
    std::size_t taken() const { return taken_; }

  private:
    std::vector<std::uint32_t> seeds_;
    std::size_t taken_ = 0;
};

}  // namespace orvane::test_support
