// The exchanges with the sales representatives' handheld devices: the data sent to them after
// the device send wizard, and the orders received from them after the reception wizard.
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Representant.h"
#include "dossier/GDataTable.h"
#include "exchange/webshop/DeviceCompanion.h"
#include "exchange/webshop/OxaExportConfigUI.h"
#include "exchange/webshop/OxaImportPiecesUI.h"
#include "exchange/webshop/ProgramWebShop.h"
#include "exchange/webshop/WizXMLExportPDA.h"
#include "exchange/webshop/WizXMLImportPDA.h"
#include "resources/StringIds.h"

#include <cstring>

namespace tx::webshop {

namespace {

namespace ids = tx::res::ids;

// Whether some representative is available on the devices (key 2 leads with that flag).
bool HasDeviceSalesRep() {
    GDataTable reps{int(tx::rec::Representant::kTable)};
    const char available = 1;
    return reps.GetEqual(2, &available, 1) >= 0;
}

void SetRepRange(COxaExportConfig& publication, const std::string& from, const std::string& to) {
    COxaExportConfig::SalesRepSelection reps;
    std::strncpy(reps.codeFrom, from.c_str(), sizeof reps.codeFrom - 1);
    std::strncpy(reps.codeTo, to.c_str(), sizeof reps.codeTo - 1);
    publication.SetSalesRepSelection(reps, 1);
}

} // namespace

void SendToDevice(CWnd* parent) {
    if (!HasDeviceSalesRep()) {
        TaskMessageBox(parent, tx::core::ResourceText(ids::kOxaAucunCommercialPDA), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        return;
    }
    CWizXMLExportPDA wizard(parent);
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    const bool mobile = wizard.m_modeAppareil == CWizXMLExportPDA::kModeMobile;
    COxaExportConfigUI publication(parent, 0);
    publication.InitSession(wizard.m_modeAppareil);
    publication.SetDestination(
        tx::core::ResourceText(mobile ? ids::kOxaPDAModeMobile : ids::kOxaPDAModeSocle));
    if (mobile)
        publication.SetDeviceAddress(wizard.m_adresseAppareil);
    // The cradle's device belongs to one representative; the mobile mode reaches them all, or
    // those of a range.
    if (!mobile)
        SetRepRange(publication, wizard.m_envoi.Commercial(), wizard.m_envoi.Commercial());
    else if (!wizard.m_tousCommerciaux)
        SetRepRange(publication, wizard.m_commerciaux.Bornes().De(),
                    wizard.m_commerciaux.Bornes().A());
    const bool ofOneRep = !mobile && !wizard.m_tousVoientTous;
    wizard.PasseSelections(publication, ofOneRep ? COxaExportConfig::kCustomersOfSalesRep : 0u);
    const CWizEnvoiCatalogue::Choix& c = wizard.m_choix;
    publication.SetNoImages(c.sansImages);
    uint8_t flags = COxaExportConfig::kSendSalesReps | COxaExportConfig::kSendDiscountGrids;
    if (c.envoiArticles)
        flags |= COxaExportConfig::kSendItems;
    if (c.envoiContacts)
        flags |= COxaExportConfig::kSendContacts;
    publication.SetFlags(flags);
    publication.Run();
}

void ReceiveDeviceOrders(CWnd* parent) {
    CWizXMLImportPDA wizard(parent);
    // With the companion installed in the cradle mode only there is nothing to ask.
    const DeviceCompanionOptions companion = ReadDeviceCompanionOptions();
    if (!(companion.installed && !companion.mobileMode) && wizard.DoModal() != ID_WIZFINISH)
        return;
    COxaImportPiecesUI download(parent);
    download.PeriodFrom = wizard.m_from;
    download.PeriodTo = wizard.m_to;
    download.LockId = COxaImportPieces::kOrderImportLock;
    download.DateFilter = 0;
    download.Mode = wizard.m_modeAppareil;
    download.Run();
}

} // namespace tx::webshop
