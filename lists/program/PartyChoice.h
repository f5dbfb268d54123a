// What a customers or suppliers list opened to choose one third party is for: Enter, a double
// click or "Modifier" then open that window for the chosen one instead of its card.
#pragma once

#include <cstdint>

enum class PartyChoice : uint8_t { None, Payments, Relation };
