// The linked stack's push and pop at growing sizes: both work at the top
// only, so the cost is the same at each.

#include <benchmark/benchmark.h>

#include "stack.h"
#include "stackBench.h"

BENCHMARK_TEMPLATE(pushThenPop, stack)->RangeMultiplier(16)->Range(16, 1 << 16)->Complexity();

BENCHMARK_MAIN();
