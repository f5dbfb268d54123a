// Internal: registers the compiled window resources on first use.
#pragma once

namespace tx::ui::detail {
// Defined by the generated resource tables.
void RegisterCompiledResources();
// Runs RegisterCompiledResources once.
void EnsureCompiledResources();
} // namespace tx::ui::detail
