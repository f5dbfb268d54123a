// The table factory's classes of this library: every table that has a class here is made of
// that class (with its defaults, computed fields, delete checks and cascades) wherever generic
// code asks the factory for it. The libraries above add theirs the same way.
#pragma once

namespace tx::tables {

// Gives the factory (DossierApp::AllocTable) the classes of the tables library.
void RegisterTableClasses();

} // namespace tx::tables
