#include "platform/once/OnceEach.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using platform::once::OnceEach;

namespace {

// Threads asking for one entry at once get the one value its first asker
// derived; another entry is derived on its own.
TEST(OnceEach, derivesAnEntryOnceForEveryThreadThatAsks)
{
    OnceEach<int> values;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    std::vector<int> seen(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            seen[size_t(t)] = values.get("a", [&] {
                ++calls;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return 42;
            });
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(values.derivations(), 1);
    EXPECT_EQ(seen, std::vector<int>(8, 42));
    EXPECT_EQ(values.get("b", [] { return 7; }), 7);
    EXPECT_EQ(values.get("a", [] { return 0; }), 42);
    EXPECT_EQ(values.derivations(), 2);
}

// A derivation that fails keeps nothing: its thread gets the exception and
// the next asker derives again.
TEST(OnceEach, aFailedDerivationLeavesTheEntryToTheNextAsker)
{
    OnceEach<int> values;
    EXPECT_THROW(values.get("a", []() -> int { throw std::runtime_error("no source"); }), std::runtime_error);
    EXPECT_EQ(values.derivations(), 0);
    EXPECT_EQ(values.get("a", [] { return 5; }), 5);
    EXPECT_EQ(values.derivations(), 1);
}

} // namespace
