// A list window serving a lookup edit of a card: the edit's key and text choose what the list
// shows, and a pick goes back to the edit: one record into its field, several (for an edit
// that takes several) into its chosen ids.
#include "lists/program/ProgramList.h"

#include "lists/browse/SearchControls.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "windows/CardView.h"
#include "windows/controls/GEditCombo.h"

#include <QWidget>

GEditCombo* CBrowseViewTarlen::GetRequester() const {
    return m_requesterWidget.isNull() ? nullptr : m_requester;
}

void CBrowseViewTarlen::SetRequestingCombo(CWnd* combo) {
    m_requester = dynamic_cast<GEditCombo*>(combo);
    m_requesterWidget = m_requester != nullptr ? m_requester->GetWidget() : nullptr;
    if (m_requester == nullptr) {
        SetPickHandler(nullptr);
        return;
    }
    SetPickHandler([this](int32_t pos) { GiveRequesterRecord(pos); });
    if (!IsReady() || Method() == nullptr)
        return;
    // Ordered as the edit asks, else by what it holds (the first field of its key the list's
    // restriction leaves free: a postcode after the country); in the user's own sort when
    // lookup lists keep it.
    const uint32_t rubric = m_requester->GetSortRubric();
    const bool sorted = rubric != 0 && SortByVariable(rubric);
    if (const DKey* key = m_table->GetRubric()->GetKey(m_requester->GetKey());
        !sorted && !GEditCombo::KeepsSortOfLookupLists() && key != nullptr)
        for (const auto& segment : key->GetSegments())
            if (const uint32_t id = segment.variable->GetAccelerator();
                !Method()->IsPrefixVariable(id)) {
                SortByVariable(id);
                break;
            }
    if (!EmptiesSearchForField() && !m_requester->m_noInitialSearchText)
        PrefillSearch(SearchBox(), Chaine(m_requester->GetWindowText().c_str()));
}

void CBrowseViewTarlen::ServeRequester(bool seekRequesterText) {
    if (seekRequesterText && GetRequester() != nullptr && Method() != nullptr)
        SeekRequesterText();
}

void CBrowseViewTarlen::SeekRequesterText() {
    ShowFromSearchText(*Method(), SearchBox(), *Grid().GetGridData(),
                       Chaine(GetRequester()->GetWindowText().c_str()));
}

void CBrowseViewTarlen::GiveRequesterRecord(int32_t pos) {
    GEditCombo* field = GetRequester();
    SetRequestingCombo(nullptr);
    if (field == nullptr) {
        // The edit went while the list was open: the list opens the record as usual.
        OnModify();
        return;
    }
    field->SetData(pos);
    GiveFocusBackAndClose(*field);
}

void CBrowseViewTarlen::ValidatePick() {
    GEditCombo* field = GetRequester();
    auto* chooser = dynamic_cast<tx::windows::IChosenRecords*>(field);
    if (chooser == nullptr || Grid().RefreshSelection() == 0 ||
        Grid().GetSelectedPositions().size() < 2) {
        CBrowseView::ValidatePick();
        return;
    }
    // Several records for an edit that takes them: their positions go to the edit's chosen
    // ids, announced to the view the edit belongs to.
    std::vector<int32_t>& ids = chooser->ChosenIds();
    ids.clear();
    for (int32_t pos : Grid().GetSelectedPositions())
        if (pos >= 0)
            ids.push_back(pos);
    SetRequestingCombo(nullptr);
    if (CFrameWnd* frame = field->GetParentFrame(); frame != nullptr)
        if (CView* view = frame->GetActiveView(); view != nullptr)
            view->PostMessage(tx::windows::kMsgRecordsChosen, WPARAM(&ids),
                              LPARAM(static_cast<CWnd*>(field)));
    GiveFocusBackAndClose(*field);
}

void CBrowseViewTarlen::GiveFocusBackAndClose(GEditCombo& field) {
    if (CWnd* parent = field.GetParent())
        parent->PostMessage(tx::windows::kMsgRestoreFocus, WPARAM(static_cast<CWnd*>(&field)), 0);
    if (CFrameWnd* frame = GetParentFrame())
        frame->PostMessage(WM_CLOSE);
}
