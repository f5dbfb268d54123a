/*
 * Ties the reference tables to their cards, taking the pairs from ReferenceTableCards, and lets a
 * card start from a choice made in the list that opens it. The opener registered for a table first
 * looks for the list window holding that very table object, passes on its contact kind or its
 * country, and only then opens the card.
 */
#include "shell/app/InstallReferenceTableCards.h"

#include "cards/generic/NamedCards.h"
#include "cards/parties/CardLinks.h"
#include "cards/reference/CContactView.h"
#include "cards/reference/GeoCards.h"
#include "cards/reference/ReferenceTableCards.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Villes.h"
#include "lists/browse/methods/MethodContacts.h"
#include "lists/browse/methods/MethodCountry.h"
#include "lists/program/ProgramList.h"
#include "shell/app/TarlenApp.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"

namespace tx::shell {

namespace {

// The list window whose table is `table`, null when none shows it.
CBrowseViewTarlen* ListOf(const CFichiersDocTemplate& masterFiles, const EDataTable& table) {
    for (CDocument* doc : masterFiles.GetDocuments()) {
        auto* fichiers = dynamic_cast<CFichiersDoc*>(doc);
        // Compares addresses, not table numbers, so of two windows on the same table the one whose
        // own table object was passed is found. Documents without a view are skipped, since
        // front() below needs one.
        if (!fichiers || fichiers->GetTable() != &table || fichiers->GetViews().empty())
            continue;
        return dynamic_cast<CBrowseViewTarlen*>(fichiers->GetViews().front());
    }
    return nullptr;
}

// What the list opening a card passes on to it: the contacts' kind, the towns' country.
void PassOnListChoice(const CFichiersDocTemplate& masterFiles, uint32_t tableId,
                      const EDataTable& table) {
    CBrowseViewTarlen* list = ListOf(masterFiles, table);
    CBrowseGridMethod* method = list ? list->Method() : nullptr;
    if (tableId == tx::rec::Contacts::kTable) {
        const auto* contacts = dynamic_cast<CBrowseGridMethodContacts*>(method);
        // Set even when no contacts list is found: the kind is then the customer's, so the next
        // card does not depend on an earlier opening.
        CContactView::SetNextKind(contacts ? contacts->m_partyKind
                                           : uint8_t(CContactView::kCustomerContact));
    } else if (tableId == tx::rec::Villes::kTable) {
        const auto* towns = dynamic_cast<CBrowseGridMethodCountry*>(method);
        // Without a list by country, -1 is passed in place of a country's value.
        CCPView::SetListCountry(towns ? towns->GetValue() : -1);
    }
}

} // namespace

void RegisterReferenceTableCards(CDocTemplate& masterFiles,
                                 const tx::cards::CardRegistrar& registrar) {
    auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(&masterFiles);
    if (!fichiers)
        return;
    for (auto [table, cardClass] : tx::reference::ReferenceTableCards()) {
        tx::cards::SetCardClass(table, cardClass);
        registrar(table, [fichiers, table](EDataTable& listed, int32_t pos) {
            PassOnListChoice(*fichiers, table, listed);
            tx::cards::OpenCardFromList(*fichiers, table, pos);
        });
    }
    // Both openers answer false when there is no application.
    tx::parties::SetAddressOpeners(
        [](CWnd* parent, const Chaine& address) {
            return TarlenApp() && TarlenApp()->SendMailTo(parent, address);
        },
        [](CWnd* parent, const Chaine& address) {
            return TarlenApp() && TarlenApp()->OpenWebSite(parent, address);
        });
}

} // namespace tx::shell
