// The sorted list's own operations at growing sizes: the head operations
// cost the same at any size; addNode and deleteNode walk to their place.

#include <benchmark/benchmark.h>

#include "LinkedList.h"

namespace {

void fill(LinkedList& list, int count)
{
    for (int value = count; value > 0; --value)
        list.addToHead(value);
}

void addToHeadThenRemove(benchmark::State& state)
{
    LinkedList list;
    fill(list, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        list.addToHead(0);
        list.removeFromHead();
    }
    state.SetComplexityN(state.range(0));
}

// addNode of a value greater than all walks the whole list; the node is
// then taken off again by deleteNode, which walks as far.
void addNodeAtTheEndThenDelete(benchmark::State& state)
{
    LinkedList list;
    int count = static_cast<int>(state.range(0));
    fill(list, count);
    for (auto _ : state) {
        list.addNode(count + 1);
        list.deleteNode(count + 1);
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(addToHeadThenRemove)->RangeMultiplier(16)->Range(16, 1 << 16)->Complexity();
BENCHMARK(addNodeAtTheEndThenDelete)->RangeMultiplier(16)->Range(16, 1 << 16)->Complexity();

BENCHMARK_MAIN();
