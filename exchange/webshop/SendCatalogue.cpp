// "Envoi des données": the send wizard's choices handed to the catalogue publication, and the
// send written to the dossier's event log.
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "exchange/webshop/OxaExportConfigUI.h"
#include "exchange/webshop/ProgramWebShop.h"
#include "exchange/webshop/WizXMLExport.h"
#include "resources/StringIds.h"

namespace tx::webshop {

namespace {

namespace ids = tx::res::ids;

// What a run sent, one word for each kind of record counted.
Chaine SentWords(const COxaExportConfig::Counts& counts) {
    Chaine text;
    if (counts.products != 0)
        text += tx::core::ResourceText(ids::kOxaJournalArticles);
    if (counts.categories != 0)
        text += tx::core::ResourceText(ids::kNiveauFamillesArticles) + " ";
    if (counts.grids != 0)
        text += tx::core::ResourceText(ids::kRemise) + " ";
    if (counts.users != 0)
        text += tx::core::ResourceText(ids::kOxaJournalContacts);
    if (counts.salesReps != 0)
        text += tx::core::ResourceText(ids::kOxaJournalCommerciaux);
    return text;
}

} // namespace

void SendCatalogue(CWnd* parent) {
    CWizXMLExport wizard(parent);
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    const CWizXMLExport::Choix& c = wizard.m_choix;
    const CWizXMLExport::ChoixSite& site = wizard.m_site;
    COxaExportConfigUI publication(parent, 0);
    wizard.PasseSelections(publication);
    uint8_t flags = COxaExportConfig::kIncremental;
    if (c.envoiArticles)
        flags |= COxaExportConfig::kSendItems;
    if (c.envoiContacts)
        flags |= COxaExportConfig::kSendContacts;
    if (site.envoiCommerciaux)
        flags |= COxaExportConfig::kSendSalesReps;
    if (site.envoiRemises)
        flags |= COxaExportConfig::kSendDiscountGrids;
    publication.SetFlags(flags);
    publication.SetListMode(site.supprimerCatalogue);
    publication.SetSendAll(site.forcerEnvoi);
    publication.SetNoImages(c.sansImages);
    publication.SetNoResize(site.sansRedimension);
    publication.SetSkipEmptyDescriptions(site.sansLibellesVides);
    const bool sent = publication.Run();
    AddEventLog(Chaine("ENV"),
                sent ? SentWords(publication.GetCounts()) : publication.GetLastMessage(), Chaine(),
                false);
}

} // namespace tx::webshop
