#pragma once
// The programs' pseudo-random generator and where its seeds come from.

#include <cstdint>

namespace orvane {

// 32-bit linear congruential generator: state := state * 134775813 + 1
// (mod 2^32); a draw below n is the high 32 bits of state * n, taken after
// the state has been advanced.
class LcgRandom {
  public:
    explicit LcgRandom(std::uint32_t seed = 0) : state_(seed) {}
    void reseed(std::uint32_t seed) { state_ = seed; }
    std::uint32_t state() const { return state_; }

    std::uint32_t below(std::uint32_t n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{state_} * n) >> 32);
    }

  private:
    std::uint32_t state_;
};

// Seeds for re-seeding; the real one reads a high-resolution counter, tests
// pass a fixed sequence.
class SeedSource {
  public:
    virtual ~SeedSource() = default;
    virtual std::uint32_t next() = 0;
};

// Low 32 bits of the monotonic clock in nanoseconds.
class CounterSeedSource : public SeedSource {
  public:
    std::uint32_t next() override;
};

SeedSource& counterSeedSource();

}  // namespace orvane
