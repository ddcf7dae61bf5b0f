/*
 * Times laying out a short label in Latin and in Arabic letters, with a new TextLayout built in
 * each pass.
 */
#include "engine/text/text_layout.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

void LayOutLabel(benchmark::State& state, const char* text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout(text, {}, {200, 60}).Size());
}
BENCHMARK_CAPTURE(LayOutLabel, Latin, "NEXT LEAGUE 12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayOutLabel, Arabic, "الدوري التالي 12")->Unit(benchmark::kMicrosecond);

} // namespace
