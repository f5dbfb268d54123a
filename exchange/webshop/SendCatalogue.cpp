// "Envoi des données": the send wizard's choices handed to the catalogue publication, and the
// send written to the dossier's event log.
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "exchange/webshop/OxaExportConfigUI.h"
#include "exchange/webshop/ProgramWebShop.h"
#include "exchange/webshop/WizXMLExport.h"
#include "resources/StringIds.h"

#include <cstring>
#include <string>

namespace tx::webshop {

namespace {

namespace ids = tx::res::ids;

template <size_t N> void SendBound(char (&field)[N], const std::string& code) {
    std::strncpy(field, code.c_str(), N - 1);
}

// The ranges of the wizard's item selection pages, and which of them are in force.
uint32_t SendItemSelection(const CWizXMLExport& wizard, COxaExportConfig::ItemSelection& sel) {
    const CWizXMLExport::Choix& c = wizard.m_choix;
    uint32_t kind = 0;
    sel.items.Statut = -1;
    if (c.selArticles) {
        SendBound(sel.items.CodeDe, wizard.m_articles.Bornes().De());
        SendBound(sel.items.CodeA, wizard.m_articles.Bornes().A());
        kind |= COxaExportConfig::kItemCodes;
    }
    if (c.selFamilles) {
        SendBound(sel.items.FamilleDe, wizard.m_familles.Bornes().De());
        SendBound(sel.items.FamilleA, wizard.m_familles.Bornes().A());
        kind |= COxaExportConfig::kItemFamilies;
    }
    if (c.selFournisseurs) {
        SendBound(sel.supplierFrom, wizard.m_fournisseurs.Bornes().De());
        SendBound(sel.supplierTo, wizard.m_fournisseurs.Bornes().A());
        kind |= COxaExportConfig::kItemSuppliers;
    }
    return kind;
}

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
    COxaExportConfigUI publication(parent, 0);
    COxaExportConfig::ItemSelection selection;
    if (const uint32_t kind = SendItemSelection(wizard, selection); kind != 0)
        publication.SetItemSelection(selection, kind, 0, 0);
    uint8_t flags = COxaExportConfig::kIncremental;
    if (c.envoiArticles)
        flags |= COxaExportConfig::kSendItems;
    if (c.envoiContacts)
        flags |= COxaExportConfig::kSendContacts;
    if (c.envoiCommerciaux)
        flags |= COxaExportConfig::kSendSalesReps;
    if (c.envoiRemises)
        flags |= COxaExportConfig::kSendDiscountGrids;
    publication.SetFlags(flags);
    publication.SetListMode(c.supprimerCatalogue);
    publication.SetSendAll(c.forcerEnvoi);
    publication.SetNoImages(c.sansImages);
    publication.SetNoResize(c.sansRedimension);
    publication.SetSkipEmptyDescriptions(c.sansLibellesVides);
    const bool sent = publication.Run();
    AddEventLog(Chaine("ENV"),
                sent ? SentWords(publication.GetCounts()) : publication.GetLastMessage(), Chaine(),
                false);
}

} // namespace tx::webshop
