// The array stack's push and pop, at sizes up to the most it holds before
// the pair: the cost is the same at each.

#include <benchmark/benchmark.h>

#include "stack.h"
#include "stackBench.h"

BENCHMARK_TEMPLATE(pushThenPop, stack)->DenseRange(1, 9, 4)->Complexity();

BENCHMARK_MAIN();
