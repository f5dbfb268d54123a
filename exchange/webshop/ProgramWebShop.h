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
// "Envoi des données (Catalogue Articles,Contacts...)".
inline constexpr unsigned kCommandeEnvoiCatalogue = 6314;
// "Télécharger les commandes passées sur votre site".
inline constexpr unsigned kCommandeTelechargerCommandes = 6315;
// "Envoi des données vers le PDA", "Réception des commandes passées sur un PDA...".
inline constexpr unsigned kCommandeEnvoiPDA = 20379;
inline constexpr unsigned kCommandeReceptionPDA = 20380;
// The item list's "Envoi sur le site web...".
inline constexpr unsigned kCommandeEnvoiSiteWeb = 20128;

// Runs command `id`; false for a command the web shop does not handle.
bool RunWebShopCommand(unsigned id, CWnd* parent);

// The address of the account's page that command `id` opens. The password never travels in it.
Chaine WebShopPage(unsigned id, const COxaParams& params);

// The send wizard, then the publication of what it chose; the send goes to the dossier's event
// log whatever the outcome, unless the wizard was cancelled.
void SendCatalogue(CWnd* parent);

// The orders of a period chosen in the download wizard made documents; the period goes to the
// dossier's event log whatever the outcome.
void DownloadOrders(CWnd* parent);
// The same without the wizard, as the command line asks for it: the orders of yesterday and
// today (of today only in mode 257) in download mode `mode`, no summary shown.
inline constexpr int kModeServeurDuJour = 257;
void DownloadOrdersUnattended(int mode, CWnd* parent);

// The device send wizard, then the publication of what it chose to the representatives'
// devices, on the cradle or through the platform's server.
void SendToDevice(CWnd* parent);
// The orders taken on the devices made documents, after the reception wizard unless the
// companion program works on the cradle only. The dossier's currency needs a rate first (the
// program checks it before).
void ReceiveDeviceOrders(CWnd* parent);

// Publishes the items at `positions` of the items table (those changed since their last
// publication) without the wizard; the account's dialog comes first when the account is
// incomplete.
void SendItemsToWebShop(const std::vector<int32_t>& positions, CWnd* parent);

} // namespace tx::webshop
