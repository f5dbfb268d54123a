// A list window serving a lookup edit of a card: the edit's key and text choose what the list
// shows, and a pick goes back to the edit.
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
    // Ordered by what the edit holds: the first field of the edit's key.
    if (const DKey* key = m_table->GetRubric()->GetKey(m_requester->GetKey());
        key != nullptr && !key->GetSegments().empty())
        SortByVariable(key->GetSegments().front().variable->GetAccelerator());
    if (!EmptiesSearchForField())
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
    if (CWnd* parent = field->GetParent())
        parent->PostMessage(tx::windows::kMsgRestoreFocus, WPARAM(static_cast<CWnd*>(field)), 0);
    if (CFrameWnd* frame = GetParentFrame())
        frame->PostMessage(WM_CLOSE);
}
