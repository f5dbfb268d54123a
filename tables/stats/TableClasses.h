// The table factory's classes of the statistics library, with those of the tables below it.
#pragma once

namespace tx::stats {

// Gives the factory the statistics classes and those of the tables library.
void RegisterTableClasses();

} // namespace tx::stats
