// Opening the dictionary-built cards from the lists and from other windows.
#include "cards/generic/ProgramCards.h"

#include "cards/generic/NamedCards.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Representant.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <algorithm>

namespace tx::cards {

namespace {

// The tables whose lists open a card, in the order they are registered.
constexpr uint32_t kCardTables[] = {tx::rec::Client::kTable,       tx::rec::Fourn::kTable,
                                    tx::rec::Article::kTable,      tx::rec::ArtMaster::kTable,
                                    tx::rec::Representant::kTable, tx::rec::Famille::kTable,
                                    tx::rec::Devises::kTable};

bool IsListOf(const CDocument* doc, uint32_t table) {
    const auto* fichiers = dynamic_cast<const CFichiersDoc*>(doc);
    return fichiers && !fichiers->openedAsCard && fichiers->GetTable() &&
           fichiers->GetTable()->GetTableNumber() == table;
}

// The document of the open list of `table`: the active window's when it shows one.
CFichiersDoc* FindListDocument(const CFichiersDocTemplate& masterFiles, uint32_t table) {
    CDocument* active = nullptr;
    if (auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd()))
        if (CMDIChildWnd* child = main->MDIGetActive())
            active = child->GetActiveDocument();
    const std::vector<CDocument*>& docs = masterFiles.GetDocuments();
    if (active && IsListOf(active, table) &&
        std::find(docs.begin(), docs.end(), active) != docs.end())
        return static_cast<CFichiersDoc*>(active);
    for (CDocument* doc : docs)
        if (IsListOf(doc, table))
            return static_cast<CFichiersDoc*>(doc);
    return nullptr;
}

// The table's named card, else the card built from the dictionary under no other name.
const CRuntimeClass* CardClassFor(uint32_t table) {
    const CRuntimeClass* named = CardClassOf(table);
    return named ? named : RUNTIME_CLASS(CDicoCardView);
}

CFichiersView* CardOf(CFichiersDoc* doc) {
    const std::vector<CView*> views = doc ? doc->GetViews() : std::vector<CView*>{};
    return views.empty() ? nullptr : dynamic_cast<CFichiersView*>(views.back());
}

// A new record's card takes the keyboard where the record is typed, also when it opened on a
// new record already (its list was empty): its window's activation keeps that field.
CFichiersView* OnNewRecord(CFichiersView* card, long pos) {
    if (card && pos == -1) {
        if (card->GetPosition() != -1)
            card->NewRecord();
        else
            card->FocusFirstField();
    }
    return card;
}

} // namespace

bool HasDictionaryCard(uint32_t table) {
    return CardClassOf(table) != nullptr;
}

CFichiersView* OpenViewFromList(CFichiersDocTemplate& masterFiles, uint32_t table, int32_t pos,
                                const CRuntimeClass* viewClass) {
    CFichiersDoc* doc = FindListDocument(masterFiles, table);
    if (!doc)
        return CardOf(masterFiles.OpenFiche(table, viewClass, pos));
    // The view shows the document's current record: the list's row, or none for a new one.
    EDataTable* records = doc->GetTable();
    if (pos != -1 && records->RePos(pos) < 0)
        return nullptr;
    CFrameWnd* frame = masterFiles.CreateFrameForView(doc, nullptr, viewClass);
    if (!frame) {
        CFichiersDocTemplate::TellCannotOpen();
        return nullptr;
    }
    masterFiles.InitialUpdateFrame(frame, doc, TRUE);
    return CardOf(doc);
}

CFichiersView* OpenCardFromList(CFichiersDocTemplate& masterFiles, uint32_t table, int32_t pos) {
    return OnNewRecord(OpenViewFromList(masterFiles, table, pos, CardClassFor(table)), pos);
}

CFichiersView* OpenRecordCard(CFichiersDocTemplate& masterFiles, uint32_t table, long pos) {
    return OnNewRecord(CardOf(masterFiles.OpenFiche(table, CardClassFor(table), pos)), pos);
}

void RegisterDictionaryCards(CDocTemplate& masterFiles, const CardRegistrar& registrar) {
    auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(&masterFiles);
    if (!fichiers)
        return;
    for (uint32_t table : kCardTables)
        registrar(table, [fichiers, table](EDataTable&, int32_t pos) {
            OpenCardFromList(*fichiers, table, pos);
        });
}

} // namespace tx::cards
