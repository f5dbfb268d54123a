// The new documents started from a list: for the customer or supplier selected in its list, the
// party's record, once its checks pass, is what the application's new document is filled from;
// the application's own command then opens the document.
#include "lists/program/ProgramList.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/ui/WinApp.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"

namespace {

enum : UINT { kNewDeliveryNote = 6213, kNewQuote = 6218 };

CBrowseViewTarlen::NewDocumentParty& InstalledNewDocumentParty() {
    static CBrowseViewTarlen::NewDocumentParty party;
    return party;
}

// The record of the party at `pos` of `parties` when its checks pass (a blocked account, an
// incomplete address, an exceeded credit limit the user does not accept: each told); empty
// otherwise.
template <class Parties, class Checks>
std::vector<unsigned char> CheckedParty(int32_t pos, Checks failed) {
    Parties parties;
    if (parties.RePos(pos) < 0 || failed(parties))
        return {};
    const unsigned char* record = parties.GetBuffer();
    return {record, record + parties.GetRubric()->GetRecordLength()};
}

} // namespace

void CBrowseViewTarlen::SetNewDocumentParty(NewDocumentParty party) {
    InstalledNewDocumentParty() = std::move(party);
}

bool CBrowseViewTarlen::SetTiersCourant() {
    const bool customers = m_tableId == tx::rec::Client::kTable;
    if (!customers && m_tableId != tx::rec::Fourn::kTable)
        return true;
    // Without a selection no party is given, and none is left from before.
    std::vector<unsigned char> record;
    bool passed = true;
    if (Grid().RefreshSelection() > 0 && !Grid().GetSelectedPositions().empty()) {
        const int32_t pos = Grid().GetSelectedPositions().front();
        record =
            customers
                ? CheckedParty<CClient>(pos,
                                        [this](CClient& c) {
                                            return c.CheckAvantPiece(this) || c.CheckEncours(true);
                                        })
                : CheckedParty<CFourn>(pos, [this](CFourn& f) { return f.CheckAvantPiece(this); });
        passed = !record.empty();
    }
    if (InstalledNewDocumentParty())
        InstalledNewDocumentParty()(customers, std::move(record));
    return passed;
}

void CBrowseViewTarlen::OnNewDocument(UINT id) {
    if (!IsReady())
        return;
    // A delivery note and a quote take the party of the customers' list only.
    const bool takesParty =
        (id != kNewDeliveryNote && id != kNewQuote) || m_tableId == tx::rec::Client::kTable;
    if (takesParty && !SetTiersCourant())
        return;
    if (CWinApp* app = AfxGetApp())
        app->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
}

void CBrowseViewTarlen::OnUpdateNewPurchaseDocument(CCmdUI* pCmdUI) {
    if (IsReady() && SelectionCount() > 0)
        pCmdUI->ContinueRouting();
    else
        pCmdUI->Enable(FALSE);
}
