#include "resize_rows.h"

#include "image_rows.h"
#include "resize_mapping.h"
#include "working_memory.h"

namespace vastrel {
namespace {

std::size_t Count(int n) { return static_cast<std::size_t>(n); }

const Ipp8u* SourceRow(const ResizeImages& images, std::int32_t row) {
    return RowAt(images.source, row, images.source_step);
}

Ipp8u* DestinationRow(const ResizeImages& images, int row) {
    return RowAt(images.destination, row, images.destination_step);
}

// The horizontal pass of at most two source rows at a time: each source row
// is filtered once and reused by every destination row that reads it, which
// is most of the work saved when enlarging.
class FilteredRows {
public:
    FilteredRows(const ResizeKernels& kernels, const ResizeImages& images, const std::int32_t* column_first,
                 const std::int16_t* column_weights, std::uint16_t* slot0, std::uint16_t* slot1)
        : kernels_(kernels), images_(images), column_first_(column_first), column_weights_(column_weights),
          slots_{slot0, slot1} {}

    // Filters rows `upper` and `lower` together, when neither is held, so
    // that the following Get calls find both.
    void Prepare(std::int32_t upper, std::int32_t lower) {
        if (Holds(upper) || Holds(lower)) return;
        kernels_.horizontal_two(SourceRow(images_, upper), SourceRow(images_, lower), column_first_, column_weights_,
                                images_.destination_size.width, slots_[0], slots_[1]);
        rows_[0] = upper;
        rows_[1] = lower;
    }

    // The filtered source row `row`, computed unless a slot holds it; the
    // slot holding `keep` is not reused.
    const std::uint16_t* Get(std::int32_t row, std::int32_t keep) {
        for (int i = 0; i < 2; ++i) {
            if (rows_[i] == row) return slots_[i];
        }
        // Rows are asked for top to bottom, so the lower-numbered row is the
        // one least likely to be asked for again.
        int victim = rows_[0] <= rows_[1] ? 0 : 1;
        if (rows_[victim] == keep) victim = 1 - victim;
        kernels_.horizontal(SourceRow(images_, row), column_first_, column_weights_, images_.destination_size.width,
                            slots_[victim]);
        rows_[victim] = row;
        return slots_[victim];
    }

private:
    bool Holds(std::int32_t row) const { return rows_[0] == row || rows_[1] == row; }

    const ResizeKernels& kernels_;
    const ResizeImages& images_;
    const std::int32_t* column_first_;
    const std::int16_t* column_weights_;
    std::uint16_t* slots_[2];
    std::int32_t rows_[2] = {-1, -1};
};

IppStatus RunLinear(const ResizeKernels& kernels, const ResizeImages& images) {
    const int width = images.destination_size.width;
    const int height = images.destination_size.height;
    WorkingMemory memory;
    const std::size_t column_first = memory.Reserve(Count(width), sizeof(std::int32_t));
    const std::size_t column_weights = memory.Reserve(Count(width), kResizeColumnWeightCopies * sizeof(std::int16_t));
    const std::size_t row_first = memory.Reserve(Count(height), sizeof(std::int32_t));
    const std::size_t row_weights = memory.Reserve(Count(height), sizeof(std::int16_t));
    const std::size_t slot0 = memory.Reserve(Count(width), 4 * sizeof(std::uint16_t));
    const std::size_t slot1 = memory.Reserve(Count(width), 4 * sizeof(std::uint16_t));
    if (!memory.Allocate()) return ippStsMemAllocErr;

    MapLinearAxis(images.source_size.width, width, memory.At<std::int32_t>(column_first),
                  memory.At<std::int16_t>(column_weights), kResizeColumnWeightScale, kResizeColumnWeightCopies);
    MapLinearAxis(images.source_size.height, height, memory.At<std::int32_t>(row_first),
                  memory.At<std::int16_t>(row_weights), 1, 1);
    FilteredRows rows(kernels, images, memory.At<std::int32_t>(column_first), memory.At<std::int16_t>(column_weights),
                      memory.At<std::uint16_t>(slot0), memory.At<std::uint16_t>(slot1));

    const std::int32_t* first = memory.At<std::int32_t>(row_first);
    const std::int16_t* weights = memory.At<std::int16_t>(row_weights);
    // Rows of both neighbours, with a weight strictly between.
    auto blends = [&](int y) { return weights[y] != 0 && weights[y] != kResizeWeightOne; };
    // Two rows are written together only when they cannot overlap: with a
    // stride shorter than a row, the later row must win, as row by row.
    const std::int64_t step = images.destination_step;
    const bool rows_apart = (step < 0 ? -step : step) >= 4 * static_cast<std::int64_t>(width);
    for (int y = 0; y < height;) {
        const int lower_weight = weights[y];
        const std::int32_t upper_row = first[y];
        const std::int32_t lower_row = upper_row + 1;
        if (rows_apart && y + 1 < height && first[y + 1] == upper_row && blends(y) && blends(y + 1)) {
            // Enlarging: two destination rows between the same source rows
            // share the loads and the difference of the filtered rows.
            rows.Prepare(upper_row, lower_row);
            const std::uint16_t* upper = rows.Get(upper_row, lower_row);
            const std::uint16_t* lower = rows.Get(lower_row, upper_row);
            kernels.vertical_two(upper, lower, lower_weight, weights[y + 1], width, DestinationRow(images, y),
                                 DestinationRow(images, y + 1));
            y += 2;
            continue;
        }
        // A row whose weight is 0 contributes nothing and is not filtered;
        // the other row stands in for it.
        const std::uint16_t* upper = nullptr;
        const std::uint16_t* lower = nullptr;
        if (lower_weight == 0) {
            upper = lower = rows.Get(upper_row, -1);
        } else if (lower_weight == kResizeWeightOne) {
            upper = lower = rows.Get(lower_row, -1);
        } else {
            rows.Prepare(upper_row, lower_row);
            upper = rows.Get(upper_row, lower_row);
            lower = rows.Get(lower_row, upper_row);
        }
        kernels.vertical(upper, lower, lower_weight, width, DestinationRow(images, y));
        ++y;
    }
    return ippStsNoErr;
}

IppStatus RunNearest(const ResizeKernels& kernels, const ResizeImages& images) {
    const int width = images.destination_size.width;
    const int height = images.destination_size.height;
    WorkingMemory memory;
    const std::size_t columns = memory.Reserve(Count(width), sizeof(std::int32_t));
    const std::size_t rows = memory.Reserve(Count(height), sizeof(std::int32_t));
    if (!memory.Allocate()) return ippStsMemAllocErr;

    MapNearestAxis(images.source_size.width, width, memory.At<std::int32_t>(columns));
    MapNearestAxis(images.source_size.height, height, memory.At<std::int32_t>(rows));
    const std::int32_t* source_rows = memory.At<std::int32_t>(rows);
    // The vector kernels gather several pixels before they store any: a
    // destination row that shares bytes with the source row it reads is
    // copied in the generic kernel's order, pixel by pixel.
    const ResizeNearestRow serial = ResizeKernelsFor(CpuPath::kGeneric).nearest;
    const std::uint64_t source_bytes = RowBytes(images.source_size.width, 4), destination_bytes = RowBytes(width, 4);
    for (int y = 0; y < height; ++y) {
        const Ipp8u* source = SourceRow(images, source_rows[y]);
        Ipp8u* destination = DestinationRow(images, y);
        const bool shared = RowsShareBytes(source, source_bytes, destination, destination_bytes);
        (shared ? serial : kernels.nearest)(source, memory.At<std::int32_t>(columns), width, destination);
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus RunResize(const ResizeKernels& kernels, const ResizeImages& images) {
    // Linear sampling needs two source pixels each way; a source one pixel
    // wide or high is sampled by nearest neighbour in both directions.
    if (images.source_size.width < 2 || images.source_size.height < 2) return RunNearest(kernels, images);
    return RunLinear(kernels, images);
}

}  // namespace vastrel
