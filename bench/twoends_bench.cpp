// The bounded double-ended queue's push and pop, at every size it can hold
// before the pair: the cost is the same at each.  Every end question is
// answered 1, the front.

#include <benchmark/benchmark.h>

#include "dqueue.h"
#include "endlessInput.h"

namespace {

void pushThenPopAtTheFront(benchmark::State& state)
{
    EndlessInput answers("1\n");
    dqueue queue;
    for (int held = 0; held < state.range(0); ++held)
        queue.push(held);
    for (auto _ : state) {
        queue.push(9);
        queue.pop();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(pushThenPopAtTheFront)->DenseRange(1, 4)->Complexity();

BENCHMARK_MAIN();
