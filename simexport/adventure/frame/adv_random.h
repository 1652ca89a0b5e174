// The program's one sequence of random numbers, uniform over [0, 1). It is never seeded, so
// every start draws the same numbers in the same order; tests put their own numbers in.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace simexport {

class Adv_Random {
public:
    // The next number of the sequence.
    double Rnd() {
        if (fixed_) return fixed_();
        // 32 random bits over 2^32: never 1.
        return static_cast<double>(engine_()) / 4294967296.0;
    }
    // Draws from `numbers` instead (tests).
    void Replace(std::function<double()> numbers) { fixed_ = std::move(numbers); }

private:
    std::mt19937 engine_; // the default state: the same sequence at every start
    std::function<double()> fixed_;
};

} // namespace simexport
