// The application's web-shop commands: the pages of the shop account ("&Créer un site" 6316,
// "C&onsulter votre site" 6317, "&Administrer votre site" 6318), opened in the browser, and the
// publication of items chosen in a list.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

class CWnd;
class COxaParams;

namespace tx::webshop {

inline constexpr unsigned kCommandeCreerSite = 6316;
inline constexpr unsigned kCommandeConsulterSite = 6317;
inline constexpr unsigned kCommandeAdministrerSite = 6318;
// The item list's "Envoi sur le site web...".
inline constexpr unsigned kCommandeEnvoiSiteWeb = 20128;

// Runs command `id`; false for a command the web shop does not handle.
bool RunWebShopCommand(unsigned id, CWnd* parent);

// The address of the account's page that command `id` opens. The password never travels in it.
Chaine WebShopPage(unsigned id, const COxaParams& params);

// Publishes the items at `positions` of the items table (those changed since their last
// publication) without the wizard; the account's dialog comes first when the account is
// incomplete.
void SendItemsToWebShop(const std::vector<int32_t>& positions, CWnd* parent);

} // namespace tx::webshop
