// The engine on a PostgreSQL schema of a throwaway cluster reached over its local socket,
// against raw libpq on the best plain schema for the same four operations, in the same run.
#pragma once

#include "BenchTable.h"

namespace enginebench {

EngineWorld& PgEngine();
// Registers PgRawWalk, PgRawGetEqual, PgRawInsert and PgRawRangeCount.
void RegisterRawPgBenchmarks();
void ReleasePgWorld();

} // namespace enginebench
