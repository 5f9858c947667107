// Presses per second for the composition, at several lengths already
// composed: the cost of a press stays the same however long the text is.
#include "core/composition.h"
#include "core/key_map.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

void pressAfter(benchmark::State &state)
{
    const auto keys = tipor3::kKeyMap.all();
    tipor3::Composition composition;
    std::size_t seen = 0;
    composition.onKeystrokeTextChanged([&seen](std::string_view text) { seen = text.size(); });
    for (std::int64_t i = 0; i < state.range(0); ++i)
        composition.press(keys[static_cast<std::size_t>(i) % keys.size()]);

    std::size_t next = 0;
    for (auto _ : state) {
        composition.press(keys[next]);
        next = next + 1 == keys.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(seen);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(pressAfter)->Arg(10)->Arg(10'000)->Arg(1'000'000);

} // namespace

BENCHMARK_MAIN();
