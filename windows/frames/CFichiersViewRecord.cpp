// The card view's work on its record: edit mode and the record's lock, the save question,
// saving, restoring, a new record, deletion and moving to another record.
#include "windows/frames/CFichiersView.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/Status.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "tables/company/CLockRecord.h"
#include "windows/bound/EControl.h"
#include "windows/frames/CFichiersDoc.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

int Ask(CWnd* parent, uint32_t id, unsigned buttons, TaskIcon icon, int defaultChoice = 0,
        const Chaine* content = nullptr) {
    const Chaine text = tx::core::ResourceText(id);
    return TaskMessageBox(parent, text, buttons, content, icon, defaultChoice);
}

// The headings of the stored fields whose bytes differ between two images of a record
// (EDataTable::ReadStoredImage: the stored record comes first), in the record's order.
Chaine ChangedFieldHeadings(const DRubric* rubric, const std::string& before,
                            const std::string& after) {
    Chaine names;
    const auto* table = dynamic_cast<const DRubricTable*>(rubric);
    if (table == nullptr)
        return names;
    const size_t length = std::min({size_t(table->GetRecordLength()), before.size(), after.size()});
    for (const auto& field : table->GetVariables()) {
        const size_t end = size_t(field->GetOffset()) + field->GetWidth();
        if (field->IsComputed() || end > length || field->GetHeader().IsEmpty() ||
            before.compare(field->GetOffset(), field->GetWidth(), after, field->GetOffset(),
                           field->GetWidth()) == 0)
            continue;
        if (!names.IsEmpty())
            names += ", ";
        names += field->GetHeader();
    }
    return names;
}

} // namespace

// ---- edit mode and lock ----

bool CFichiersView::LockForEdit() {
    // Keys typed while the question is open ask nothing more: one question at a time.
    if (m_askingLock)
        return false;
    EDataTable* table = GetTable();
    if (table->MultipleLock(int32_t(m_position), false)) {
        // The record is read again under the lock: an edit starts from what is stored now.
        std::string stored;
        const int read = table->ReadStoredImage(int32_t(m_position), stored);
        if (read == tx::engine::kOk && stored == m_readImage) {
            m_lockedPosition = m_position;
            return true;
        }
        table->UnlockMultiple(int32_t(m_position));
        TellStoredChange(read, stored, tx::res::ids::kCardChangedElsewhere);
        return false;
    }
    m_askingLock = true;
    const int answer = Ask(this, tx::res::ids::kCardInUseElsewhere, kTaskRetry | kTaskCancel,
                           TaskIcon::Information);
    m_askingLock = false;
    // Either way the latest stored values are shown and the card stays out of edit mode.
    const bool locked = answer == kResultRetry && table->MultipleLock(int32_t(m_position), true);
    ShowRecord(m_position);
    if (locked)
        table->UnlockMultiple(int32_t(m_position));
    return false;
}

void CFichiersView::TellStoredChange(int read, const std::string& stored, uint32_t changedText) {
    const std::string before = m_readImage;
    // Out of edit mode, on the latest stored values (a record deleted meanwhile stays shown).
    m_editedFields.clear();
    m_modified = FALSE;
    UnlockEdit();
    ShowRecord(m_position);
    UpdateTitle();
    m_askingLock = true;
    if (GetTable()->IsConnectionLost()) {
        Ask(this, tx::res::ids::kServerConnectionLost, kTaskOk, TaskIcon::Error);
    } else if (read != tx::engine::kOk) {
        Ask(this, tx::res::ids::kCardDeletedElsewhere, kTaskOk, TaskIcon::Information);
    } else {
        const Chaine fields = ChangedFieldHeadings(GetTable()->GetRubric(), before, stored);
        Chaine content;
        if (!fields.IsEmpty())
            content.FormatRes(tx::res::ids::kCardChangedFields, fields.c_str());
        Ask(this, changedText, kTaskOk, TaskIcon::Information, 0,
            fields.IsEmpty() ? nullptr : &content);
    }
    m_askingLock = false;
    // Keys typed behind the box are not an edit: the card shows the stored record again.
    m_editedFields.clear();
    ShowRecord(m_position);
}

bool CFichiersView::KeepEditLock() {
    if (m_lockedPosition == -1 || m_lockedPosition != m_position)
        return true;
    EDataTable* table = GetTable();
    // A lock that a cut server connection took with it is taken again, when nobody took it
    // meanwhile; the save then checks that the record is still as read.
    while (!table->KeepLock(int32_t(m_position))) {
        if (table->IsError() != tx::engine::kRecordLocked) {
            TellWriteRefused(false);
            return false;
        }
        if (Ask(this, tx::res::ids::kCardLockLost, kTaskRetry | kTaskCancel, TaskIcon::Warning) !=
            kResultRetry)
            return false;
    }
    return true;
}

void CFichiersView::UnlockEdit() {
    if (m_lockedPosition == -1)
        return;
    if (EDataTable* table = GetTable())
        table->UnlockMultiple(int32_t(m_lockedPosition));
    m_lockedPosition = -1;
}

void CFichiersView::SetModified(BOOL bModified) {
    if (!CanModify() || bModified == m_modified)
        return;
    if (bModified && m_position != -1 && m_lockRecords && !LockForEdit())
        return;
    m_modified = bModified;
    UpdateTitle();
}

// ---- the save question and saving ----

BOOL CFichiersView::QuerySave(BOOL bLeaveHook) {
    if (!m_modified)
        return TRUE;
    if (!CanLeave() || !AskSave())
        return FALSE;
    return bLeaveHook ? OnLeaveRecord() : TRUE;
}

BOOL CFichiersView::AskSave() {
    m_saveMode = CanModify() ? Ask(this, tx::res::ids::kCardAskSave,
                                   kTaskYes | kTaskNo | kTaskCancel, TaskIcon::Information)
                             : IDNO;
    if (m_saveMode == IDCANCEL) {
        m_saveMode = IDYES;
        return FALSE;
    }
    return TRUE;
}

bool CFichiersView::CheckFields() {
    for (QWidget* child : GetWidget()->findChildren<QWidget*>()) {
        CWnd* wnd = CWnd::FromHandlePermanent(child);
        auto* control = dynamic_cast<EControl*>(wnd);
        if (!control || !EditsRecord(*control) || control->IsInMinMax())
            continue;
        TaskMessageBox(this, ELoc::Instance().ValidationMessage(1), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        wnd->SetFocus();
        return false;
    }
    if (!m_checkCode)
        return true;
    const DRubric* rubric = GetTable()->GetRubric();
    const auto* table = dynamic_cast<const DRubricTable*>(rubric);
    const DKey* key = table ? table->GetKey(0) : nullptr;
    if (!key || !key->IsUnique() || key->GetSegments().empty())
        return true;
    const DVariable* code = key->GetSegments().front().variable;
    if (code->GetType() != tx::dico::FieldType::Text)
        return true;
    Chaine text(reinterpret_cast<const char*>(m_record.data() + code->GetOffset()));
    if (!text.TrimLeft(' ').IsEmpty())
        return true;
    Ask(this, tx::res::ids::kCardCodeRequired, kTaskOk, TaskIcon::Information);
    GiveFirstFocus(m_firstFieldId ? GetDlgItem(int(m_firstFieldId)) : nullptr);
    return false;
}

void CFichiersView::TellWriteRefused(bool inserting) {
    if (GetTable()->IsConnectionLost()) {
        Ask(this, tx::res::ids::kServerConnectionLost, kTaskOk, TaskIcon::Error);
        return;
    }
    if (GetTable()->IsError() == tx::engine::kDuplicateKey) {
        Chaine text;
        text.FormatRes(tx::res::ids::kCardAlreadyExists, m_keyText ? m_keyText : "");
        TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
        return;
    }
    Ask(this, inserting ? tx::res::ids::kCardInsertFailed : tx::res::ids::kCardUpdateFailed,
        kTaskOk, TaskIcon::Error);
}

bool CFichiersView::WriteRecord() {
    EDataTable* table = GetTable();
    if (m_position != -1) {
        if (!KeepEditLock())
            return false;
        table->RePos(int32_t(m_position), false);
        std::memcpy(table->GetBuffer(), m_record.data(), m_record.size());
        // Never over a change made since the record was read: the other's change is shown.
        if (table->UpdateUnchanged(int32_t(m_position), m_readImage) != m_position) {
            if (table->IsError() != tx::engine::kConflict) {
                TellWriteRefused(false);
                return false;
            }
            std::string stored;
            const int read = table->ReadStoredImage(int32_t(m_position), stored);
            TellStoredChange(read, stored, tx::res::ids::kCardSaveRefusedChanged);
            return false;
        }
        OnRecordSaved();
    } else {
        std::memcpy(table->GetBuffer(), m_record.data(), m_record.size());
        const int32_t pos = table->Insert();
        // The table may have completed the record (a generated number, for example).
        std::memcpy(m_record.data(), table->GetBuffer(), m_record.size());
        if (pos == -1) {
            TellWriteRefused(true);
            return false;
        }
        OnRecordSaved();
        m_position = pos;
        RefreshControls();
        RegisterRecordUse();
    }
    // What the card's own saving wrote after the record (its addresses, for example) is part of
    // what it has read.
    if (table->ReadStoredImage(int32_t(m_position), m_readImage) != tx::engine::kOk)
        m_readImage.clear();
    GetDocument()->UpdateAllViews(this, m_position, nullptr);
    return true;
}

BOOL CFichiersView::SaveRecord() {
    if (!CheckFocusedLookup())
        return FALSE;
    if (!m_modified)
        return TRUE;
    if (m_saveMode == IDYES) {
        if (!CommitEditedFields() || !CheckFields() || !ValidateRecord() || !WriteRecord())
            return FALSE;
    } else {
        m_editedFields.clear();
        m_modified = FALSE;
        ShowRecord(m_position);
        m_saveMode = IDYES;
    }
    m_modified = FALSE;
    UpdateTitle();
    UnlockEdit();
    return TRUE;
}

void CFichiersView::ForgetInsertedRecord() {
    ReleaseRecordUse();
    m_position = -1;
    UpdateTitle();
}

void CFichiersView::OnSave() {
    if (SaveRecord())
        m_focusRequest = true;
}

// ---- restore, new, delete, move ----

void CFichiersView::RestoreRecord() {
    if (m_position != -1) {
        UnlockEdit();
        ReadStoredRecord(m_position);
        m_modified = FALSE;
        UpdateTitle();
        Display(m_position);
    } else {
        m_modified = FALSE;
        ShowRecord(-1);
    }
    CWnd* firstField = m_firstFieldId ? GetDlgItem(int(m_firstFieldId)) : nullptr;
    GiveFirstFocus(firstField);
    m_focusRequest = true;
}

void CFichiersView::NewRecord() {
    if (!CanModify())
        return;
    // A refused save keeps the card on its changes.
    if (m_modified && (!AskSave() || !SaveRecord()))
        return;
    ReleaseRecordUse();
    ShowRecord(-1);
    FocusFirstField();
    UpdateTitle();
}

void CFichiersView::FocusFirstField() {
    if (CWnd* firstField = m_firstFieldId ? GetDlgItem(int(m_firstFieldId)) : nullptr)
        firstField->SetFocus();
    else
        GiveFirstFocus(nullptr);
}

BOOL CFichiersView::ConfirmDelete() {
    // The card's own use of the record does not count against it.
    const uint32_t ownUses = m_usedPosition == m_position ? 1 : 0;
    if (CLockRecord::IsRecordLocked(int32_t(GetTable()->GetTableNumber()), int32_t(m_position),
                                    ownUses)) {
        Ask(nullptr, tx::res::ids::kEnregistrementConsulte, kTaskOk, TaskIcon::Information);
        return FALSE;
    }
    return Ask(this, tx::res::ids::kConfirmeSuppression, kTaskYes | kTaskNo, TaskIcon::Information,
               4) == IDYES;
}

void CFichiersView::DeleteRecord() {
    if (m_position == -1) {
        RestoreRecord();
        return;
    }
    if (CanDelete() && ConfirmDelete() && GetTable()->DeleteOne(int32_t(m_position)))
        OnDeleted();
}

void CFichiersView::Navigate(UINT command) {
    if (m_modified && (!AskSave() || !SaveRecord()))
        return;
    m_saveMode = IDYES;
    const CDocument* doc = GetDocument();
    CView* first = doc && !doc->GetViews().empty() ? doc->GetViews().front() : nullptr;
    if (first && first != this)
        first->SendMessage(WM_COMMAND, command, 0);
}
