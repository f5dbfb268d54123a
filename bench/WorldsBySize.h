// The data a benchmark runs on, one world per size (or a single one), built at its first use and
// kept for the whole run. The program's main clears them before the engine's own statics go.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace tx::bench {

// The sizes a benchmark runs at: 10,000 and 100,000, and 1,000,000 when TX_BENCH_MILLION is set
// (a world of a million takes minutes to make).
inline std::vector<long> SizesUpToAMillion() {
    std::vector<long> sizes = {10000, 100000};
    if (std::getenv("TX_BENCH_MILLION") != nullptr)
        sizes.push_back(1000000);
    return sizes;
}

template <class World> std::map<long, std::unique_ptr<World>>& Worlds() {
    static std::map<long, std::unique_ptr<World>> worlds;
    return worlds;
}

template <class World> World& WorldOf(long size) {
    auto& world = Worlds<World>()[size];
    if (!world)
        world = std::make_unique<World>(size);
    return *world;
}

// The single world of its kind, for benchmarks whose data do not depend on a size.
template <class World> std::unique_ptr<World>& OnlyWorld() {
    static std::unique_ptr<World> world;
    return world;
}

template <class World> World& TheOnlyWorld() {
    auto& world = OnlyWorld<World>();
    if (!world)
        world = std::make_unique<World>();
    return *world;
}

} // namespace tx::bench
