// Sort keys of the controls: the engine's indexes (platform/engine/EIxIndex.h) under the names
// the controls use. A key is stronger than another when the other's segments begin it.
#pragma once

#include "platform/engine/EIxIndex.h"

using SortSegment = EIxSegment;
using SortKey = EIxIndex;
