// The priority queue's insert at growing sizes: a new smallest value goes
// in front at once; a new largest value walks the whole queue.

#include <chrono>

#include <benchmark/benchmark.h>

#include "pri_queue.h"

namespace {

struct Queue {
    explicit Queue(int count)
    {
        for (int value = count; value > 0; --value)
            queues.insert(&q, value);
    }
    ~Queue()
    {
        while (!queues.empty(&q))
            queues.rem(&q);
    }
    pri_queue queues;
    priq q{nullptr};
};

void insertSmallestThenRemove(benchmark::State& state)
{
    Queue queue(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        queue.queues.insert(&queue.q, 0);
        benchmark::DoNotOptimize(queue.queues.rem(&queue.q));
    }
    state.SetComplexityN(state.range(0));
}

// Only the insert is timed, by hand: pausing the benchmark's own clock
// costs more than an insert into a short queue.  Taking the last node off
// again is the benchmark's own walk.
void insertLargest(benchmark::State& state)
{
    int count = static_cast<int>(state.range(0));
    Queue queue(count);
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        queue.queues.insert(&queue.q, count + 1);
        auto ended = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(ended - started).count());
        pnode* before = queue.q.headNode;
        while (before->link->link != nullptr)
            before = before->link;
        delete before->link;
        before->link = nullptr;
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(insertSmallestThenRemove)->RangeMultiplier(16)->Range(16, 1 << 16)->Complexity();
BENCHMARK(insertLargest)->RangeMultiplier(16)->Range(16, 1 << 16)->UseManualTime()->Complexity();

BENCHMARK_MAIN();
