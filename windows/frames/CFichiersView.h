// The card of one record of a master table, and the base of the table's list window. The card
// works on its own copy of the record, to which the form's bound controls are attached; saving
// copies it back into the document's table and writes it. While the user edits an existing
// record the card holds the engine's lock on it, and while it shows one it registers its use
// in the dossier's record-use table, which deletion consults. A card next to its list follows
// the list's current record while it is synchronised (the button in its top-left corner).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/LayoutFactory.h"
#include "windows/frames/EFormView.h"

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

class CFichiersDoc;
class EControl;
class EDataTable;
class QVX_Button;

// Commands of the cards.
enum : UINT {
    ID_CARD_RESTORE = 5735,
    ID_CARD_DELETE = 5580,
    ID_CARD_MODIFY = 5581,
    ID_CARD_NEW = 5582,
    ID_CARD_SAVE_AND_NEW = 5627,
    ID_CARD_DUPLICATE = 6171,
    ID_CARD_SAVE = 57603,
    ID_CARD_PRINT = 57607,
    ID_CARD_PREVIEW = 57609,
    ID_CARD_FIRST = 59648,
    ID_CARD_LAST = 59649,
    ID_CARD_NEXT = 59650,
    ID_CARD_PREV = 59651,
    ID_CARD_FOCUS_REQUEST = 2315,
};

class CFichiersView : public EFormView {
    DECLARE_DYNAMIC(CFichiersView)
public:
    explicit CFichiersView(UINT templateId);
    ~CFichiersView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    virtual void SetModified(BOOL bModified);
    virtual void UpdateTitle();
    // After a record was saved or discarded because the user leaves it.
    virtual BOOL OnLeaveRecord() { return TRUE; }
    // Shows the record copy; cards show it in their controls and call the base.
    virtual void RefreshControls() { UpdateTitle(); }
    virtual BOOL CanLeave() { return TRUE; }
    virtual BOOL CanDelete() { return TRUE; }
    virtual BOOL OnDeleted() { return TRUE; }
    virtual BOOL ConfirmDelete();
    // The save question when there are changes; FALSE on Cancel.
    virtual BOOL QuerySave(BOOL bLeaveHook);
    virtual BOOL AskSave();
    virtual void ReturnSelection() {}
    virtual BOOL ValidateRecord() { return TRUE; }
    // Writes or discards the changes as the save question decided; TRUE on success.
    virtual BOOL SaveRecord();
    virtual void OnRecordSaved() {}
    virtual void OnRecordChosen(long, CFichiersView*) {}
    virtual void RefreshChildren();
    // The user's right to modify.
    virtual BOOL CanModify() { return TRUE; }
    // Cards tie their controls to the form's edges here (GetLayoutFactory), at the initial
    // update; the controls then follow the card's size.
    virtual void InitLayout() {}
    CLayoutFactory& GetLayoutFactory() { return m_layoutFactory; }
    virtual void RestoreRecord();
    virtual void DeleteRecord();
    virtual void NewRecord();
    virtual void OnRecordFirst() { Navigate(ID_CARD_FIRST); }
    virtual void OnRecordLast() { Navigate(ID_CARD_LAST); }
    virtual void OnRecordNext() { Navigate(ID_CARD_NEXT); }
    virtual void OnRecordPrev() { Navigate(ID_CARD_PREV); }
    virtual void OnSave();
    virtual void OnModify() {}
    virtual void OnDuplicate() {}
    virtual void OnFilePrint() {}

    // Posts the closing of the card's frame and gives the focus back to the lookup edit that
    // had opened the list, when there is one.
    void CloseCard();
    // The focus to the first editable edit in tab order from `start` (nullptr: the first child).
    void GiveFirstFocus(CWnd* start);
    // The focus to the card's first field (its code), where a new record is typed.
    void FocusFirstField();
    // Releases the card's use of the record it shows.
    void ReleaseRecordUse();

    CFichiersDoc* GetDocument() const;
    EDataTable* GetTable() const;
    BOOL IsModified() const { return m_modified; }
    bool IsSynchronised() const { return m_synchronised; }
    void SetSynchronised(bool on) { m_synchronised = on; }
    long GetPosition() const { return m_position; }
    unsigned char* GetRecordBuffer() { return m_record.empty() ? nullptr : m_record.data(); }
    size_t GetRecordSize() const { return m_record.size(); }
    const Chaine& GetTitle() const { return m_title; }
    // The title without the record: the table's name (the key of the card's placement).
    const Chaine& GetBaseTitle() const { return m_baseTitle; }
    QVX_Button* GetSyncButton() const { return m_syncButton; }
    BOOL IsDuplicating() const { return m_duplicating; }
    // For a list view: the window its requester lives in.
    void SetRequestingWindow(CWnd* pWnd);
    // The commands the card leaves to the list of its document are run (and enabled) by that
    // list as its own; without a list they are disabled.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

protected:
    LRESULT OnOpenList(WPARAM, LPARAM lParam);
    // Keeps the frame's placement (after an initial update).
    void OnDestroy();
    // The controls follow the card's size.
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSaveRequest(WPARAM, LPARAM);
    LRESULT OnModification(WPARAM, LPARAM);
    LRESULT OnRestoreFocus(WPARAM wParam, LPARAM);
    void OnUpdateNew(CCmdUI* pCmdUI);
    void OnUpdateSave(CCmdUI* pCmdUI);
    void OnUpdateDelete(CCmdUI* pCmdUI);
    void OnUpdateDisabled(CCmdUI* pCmdUI);
    void OnUpdateFocusRequest(CCmdUI* pCmdUI);
    void OnSyncClicked();
    DECLARE_MESSAGE_MAP()

    // The record just inserted was taken back (its transaction rolled back): the card shows a
    // new record again, with what the user typed.
    void ForgetInsertedRecord();

    // The card is modified from the first key typed into one of its fields, before the field
    // is left; a card whose pages make their fields later watches them again (each field once).
    void WatchTyping();

    // A command of the card that its list window runs, under the list's own number.
    struct ListCommand {
        ListCommand(UINT both) : card(both), list(both) {}
        ListCommand(UINT card, UINT list) : card(card), list(list) {}
        UINT card;
        UINT list;
    };

    // Set by derived views.
    std::vector<ListCommand> m_listCommands;
    bool m_saveAndNewKey = true;
    bool m_lockRecords = true;
    // A card that checks its record's code itself, with its own message, turns this off.
    bool m_checkCode = true;
    UINT m_firstFieldId = 0;
    Chaine m_baseTitle;
    // The value the frame's placement is kept in (the template number), set by the initial
    // update.
    Chaine m_placementValueName;
    const char* m_keyText = nullptr;
    int m_saveMode = IDYES;
    CWnd* m_requestingWindow = nullptr;
    QPointer<QWidget> m_requesterHwnd; // gone with the requester's window

private:
    void Navigate(UINT command);
    // The table's freshly initialised record into the copy, the table's buffer left as it was.
    void LoadInitialisedRecord();
    // The stored record `pos` into the copy; false when it cannot be read.
    bool ReadStoredRecord(long pos);
    // Loads the stored record `pos` (-1: a new record) into the copy and shows it; a record
    // that cannot be read leaves the card as it was.
    void ShowRecord(long pos);
    // Shows the copy as the record `pos`.
    void Display(long pos);
    // Points every bound control of the form at the record copy.
    void SetControlsOrigin();
    void RegisterRecordUse();
    // Takes the engine's lock on the shown record for an edit, reading the record again under
    // it; false when another station holds it, or when the record was changed since it was
    // shown (the user has been told, the stored record is shown).
    bool LockForEdit();
    void UnlockEdit();
    // Before the save of an edited record: whether the card still holds its lock, taken again
    // when a cut server connection took it away; false when another station holds it now and
    // the user gave up (the card keeps its changes).
    bool KeepEditLock();
    // The record was changed (or removed: `read` is not kOk) since the card read it: the card
    // leaves edit mode on the latest stored values and tells the user with `changedText`,
    // naming the fields that changed.
    void TellStoredChange(int read, const std::string& stored, uint32_t changedText);
    // Writes the copy; false when refused (the user has been told).
    bool WriteRecord();
    // What every record must hold before it is written: each bound field within the bounds
    // the dictionary gives it, and a code for a table whose first key is a unique code. False
    // when not (the user has been told, the field has the focus).
    bool CheckFields();
    // Tells the user why the table refused to write the copy.
    void TellWriteRefused(bool inserting);
    // Whether `control` edits a field of the card's record (not a search box or the like).
    bool EditsRecord(const EControl& control) const;
    // Takes the text of the fields typed into and not yet left into the record, as leaving
    // them would; false when a field refuses it (the user has been told).
    bool CommitEditedFields();
    // The lookup the user is typing in is checked as leaving it checks it (its list, the
    // questions its value brings), whatever asked for the save: a key or a button. False when
    // the check opened the lookup's list: the user chooses there before anything is saved.
    bool CheckFocusedLookup();

    // The fields typed into since they were last taken into the record, in typing order.
    std::vector<QPointer<QWidget>> m_editedFields;
    QVX_Button* m_syncButton = nullptr;
    CLayoutFactory m_layoutFactory;
    BOOL m_listRequested = FALSE;
    std::vector<unsigned char> m_record;
    // The record as stored when the card read it (EDataTable::ReadStoredImage): a save never
    // writes over a change made since.
    std::string m_readImage;
    bool m_askingLock = false;
    long m_position = -1;
    long m_usedPosition = -1;   // the record whose use is registered, -1 for none
    long m_lockedPosition = -1; // the record locked for the edit, -1 for none
    BOOL m_active = FALSE;
    bool m_synchronised = false;
    BOOL m_modified = FALSE;
    BOOL m_duplicating = FALSE;
    Chaine m_title;
    bool m_focusDone = false;
    bool m_focusRequest = false;
};
