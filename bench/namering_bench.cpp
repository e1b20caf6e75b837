// The ring's insert4 and delet at growing sizes: insert4 goes straight to
// rear; delet walks to the record it is given.

#include <benchmark/benchmark.h>

#include "endlessInput.h"
#include "linklist.h"

namespace {

linklist ring;

void build(int count, const char* name)
{
    EndlessInput names(name);
    for (int i = 0; i < count; ++i)
        first = ring.insert4(first);
}

void clear()
{
    while (first != nullptr) {
        rec* next = first == rear ? nullptr : first->link;
        delete first;
        first = next;
    }
    rear = nullptr;
}

// The first record matches at once, so the pair costs the same at any size.
void insert4ThenDeletTheFirst(benchmark::State& state)
{
    build(static_cast<int>(state.range(0)), "x\n");
    EndlessInput names("x\n");
    for (auto _ : state) {
        first = ring.insert4(first);
        first = ring.delet(first);
    }
    clear();
    state.SetComplexityN(state.range(0));
}

// delet of the last record compares every record before it; insert4 then
// puts the name back at the end.
void deletTheLastThenInsert4(benchmark::State& state)
{
    build(static_cast<int>(state.range(0)), "a\n");
    build(1, "z\n");
    EndlessInput names("z\n");
    for (auto _ : state) {
        first = ring.delet(first);
        first = ring.insert4(first);
    }
    clear();
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(insert4ThenDeletTheFirst)->RangeMultiplier(16)->Range(16, 1 << 16)->Complexity();
BENCHMARK(deletTheLastThenInsert4)->RangeMultiplier(16)->Range(16, 1 << 16)->Complexity();

BENCHMARK_MAIN();
