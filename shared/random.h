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

// Seeds that repeat for the same start: start, start + 2654435761,
// start + 2 * 2654435761, ... (mod 2^32), well spread as a high-resolution
// counter's are. For runs that must be repeatable (orvane arrange --seed).
class SteppedSeedSource : public SeedSource {
  public:
    explicit SteppedSeedSource(std::uint32_t start) : next_(start) {}
    std::uint32_t next() override {
        const std::uint32_t seed = next_;
        next_ += 2654435761u;
        return seed;
    }

  private:
    std::uint32_t next_;
};

// Low 32 bits of the monotonic clock in nanoseconds.
class CounterSeedSource : public SeedSource {
  public:
    std::uint32_t next() override;
};

SeedSource& counterSeedSource();

}  // namespace orvane
