// The table factory's classes of the documents library, with those of every library below it:
// what the running program registers so that every table it opens has its own rules.
#pragma once

namespace tx::documents {

// Gives the factory the document classes, the statistics classes and the tables library's.
void RegisterTableClasses();

} // namespace tx::documents
