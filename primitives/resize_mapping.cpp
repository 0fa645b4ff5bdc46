#include "resize_mapping.h"

#include <cstddef>

namespace vastrel {
namespace {

// Positions within this distance below a whole number count as that number,
// so a quotient that lands a rounding error short of a pixel takes the pixel.
constexpr double kPositionSlack = 1e-7;

// The positions numerator(i) / denominator for i = 0, 1, 2, ..., where the
// numerator grows by a fixed step: the quotient and remainder are stepped in
// integers, so every position is exactly what dividing afresh would give (no
// drift, whatever the size), without a 64-bit division per pixel.
class Positions {
public:
    Positions(std::int64_t first_numerator, std::int64_t step, std::int64_t denominator)
        : whole_(first_numerator / denominator), remainder_(first_numerator % denominator),
          whole_step_(step / denominator), remainder_step_(step % denominator), denominator_(denominator) {}

    // The current position as a whole part and a fraction, with the slack
    // applied: the fraction may end a hair below zero when the slack carries.
    void Current(std::int64_t* whole, double* fraction) const {
        *whole = whole_;
        *fraction = static_cast<double>(remainder_) / static_cast<double>(denominator_);
        if (*fraction + kPositionSlack >= 1.0) {
            *whole += 1;
            *fraction -= 1.0;
        }
    }

    void Advance() {
        whole_ += whole_step_;
        remainder_ += remainder_step_;
        if (remainder_ >= denominator_) {
            remainder_ -= denominator_;
            whole_ += 1;
        }
    }

private:
    std::int64_t whole_, remainder_;
    const std::int64_t whole_step_, remainder_step_, denominator_;
};

}  // namespace

void MapLinearAxis(int source_size, int destination_size, std::int32_t* first, std::int16_t* weights, int scale,
                   int copies) {
    const std::int32_t last = source_size - 1;
    // i * last / (destination - 1); a destination of one pixel has the single position 0.
    Positions positions(0, last, destination_size > 1 ? destination_size - 1 : 1);
    for (int i = 0; i < destination_size; ++i, positions.Advance()) {
        std::int64_t whole;
        double fraction;
        positions.Current(&whole, &fraction);
        int weight;
        if (whole >= last) {
            // The last source pixel exactly, read as the second of a pair so
            // nothing beyond it is touched.
            first[i] = last - 1;
            weight = kResizeWeightOne;
        } else {
            first[i] = static_cast<std::int32_t>(whole);
            // Truncation toward zero: a fraction the slack pushed below zero gives 0.
            weight = static_cast<int>(fraction * kResizeWeightOne + kPositionSlack);
        }
        for (int c = 0; c < copies; ++c) {
            weights[static_cast<std::ptrdiff_t>(i) * copies + c] = static_cast<std::int16_t>(weight * scale);
        }
    }
}

void MapNearestAxis(int source_size, int destination_size, std::int32_t* index) {
    const std::int32_t last = source_size - 1;
    // (i + 0.5) * source / destination = (2i + 1) * source / (2 * destination).
    Positions positions(source_size, 2 * static_cast<std::int64_t>(source_size),
                        2 * static_cast<std::int64_t>(destination_size));
    for (int i = 0; i < destination_size; ++i, positions.Advance()) {
        std::int64_t whole;
        double fraction;
        positions.Current(&whole, &fraction);
        // With a destination millions of times larger than the source, the
        // slack alone would carry the last position one past the end.
        index[i] = whole > last ? last : static_cast<std::int32_t>(whole);
    }
}

}  // namespace vastrel
