// The data a benchmark runs on, one world per size (or a single one), built at its first use and
// kept for the whole run. The program's main clears them before the engine's own statics go.
#pragma once

#include <map>
#include <memory>

namespace tx::bench {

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
