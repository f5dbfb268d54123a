// How many times an item's computed fields were worked out in this process (never reset); the
// lists' timing measures read its increase over an operation.
#pragma once

long& ArticleCalcExtCount();
