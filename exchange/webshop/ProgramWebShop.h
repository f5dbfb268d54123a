// The application's web-shop commands: the pages of the shop account ("&Créer un site" 6316,
// "C&onsulter votre site" 6317, "&Administrer votre site" 6318), opened in the browser.
#pragma once

#include "core/Chaine.h"

class CWnd;
class COxaParams;

namespace tx::webshop {

inline constexpr unsigned kCommandeCreerSite = 6316;
inline constexpr unsigned kCommandeConsulterSite = 6317;
inline constexpr unsigned kCommandeAdministrerSite = 6318;

// Runs command `id`; false for a command the web shop does not handle.
bool RunWebShopCommand(unsigned id, CWnd* parent);

// The address of the account's page that command `id` opens. The password never travels in it.
Chaine WebShopPage(unsigned id, const COxaParams& params);

} // namespace tx::webshop
