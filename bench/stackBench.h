// Push and pop on a stack already holding state.range(0) values, for both
// stack programs; push reads its value, answered 7 each time.
#pragma once

#include <benchmark/benchmark.h>

#include "endlessInput.h"

template <typename Stack>
void pushThenPop(benchmark::State& state)
{
    EndlessInput answers("7\n");
    Stack s;
    for (int held = 0; held < state.range(0); ++held)
        s.push();
    for (auto _ : state) {
        s.push();
        benchmark::DoNotOptimize(s.pop());
    }
    for (int held = 0; held < state.range(0); ++held)
        s.pop();
    state.SetComplexityN(state.range(0));
}
