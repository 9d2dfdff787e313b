#pragma once
// The seed source of every test: hands out the given seeds in turn, starting
// over after the last (an empty list gives 0), or counts up; and counts how
// many seeds were taken.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "shared/random.h"

namespace orvane::test_support {

class SeedList : public SeedSource {
  public:
    // Seeds counting up from 1.
    SeedList() = default;
    explicit SeedList(std::vector<std::uint32_t> seeds)
        : seeds_(std::move(seeds)), counting_(false) {}
    // Seeds counting up from after + 1: the seeds a counting list hands out
    // next, when given its last().
    static SeedList countingFrom(std::uint32_t after) {
        SeedList list;
        list.last_ = after;
        return list;
    }

    std::uint32_t next() override {
        if (counting_) {
            ++last_;
        } else {
            last_ = seeds_.empty() ? 0 : seeds_[taken_ % seeds_.size()];
        }
        ++taken_;
        return last_;
    }
    // The seeds handed out from now on, where the count of seeds taken
    // stands in the list.
    void setSeeds(std::vector<std::uint32_t> seeds) {
        seeds_ = std::move(seeds);
        counting_ = false;
    }
    std::size_t taken() const { return taken_; }
    std::uint32_t last() const { return last_; }  // 0 before the first

  private:
    std::vector<std::uint32_t> seeds_;
    bool counting_ = true;
    std::uint32_t last_ = 0;
    std::size_t taken_ = 0;
};

}  // namespace orvane::test_support
