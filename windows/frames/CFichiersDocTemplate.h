// The template of every master table's windows: it opens a card of a table on a record
// (OpenFiche) and opens, or brings forward, the list of a table for the lookup edit that asks
// for it (OpenListe). The frame of a card is made with the card's own view class.
#pragma once

#include "platform/ui/DocTemplate.h"

#include <cstdint>
#include <vector>

class CFichiersDoc;
class GEditCombo;

namespace tx::windows {

// A list window that serves lookup edits (the lists library's views take this part).
class IRequestedList {
public:
    virtual ~IRequestedList() = default;
    // The lookup edit the list now serves; nullptr for none.
    virtual void SetRequestingCombo(CWnd* combo) = 0;
    // The list was brought forward for its requester: it searches by its index and, when
    // `seekRequesterText` is set, seeks the requester's text and empties its search zone.
    virtual void ServeRequester(bool seekRequesterText) = 0;
};

// A lookup edit that takes several records at once: a list serving it copies the positions of
// the records picked into its chosen ids and posts kMsgRecordsChosen (wParam the chosen ids,
// lParam the edit) to the active view of the edit's frame.
class IChosenRecords {
public:
    virtual ~IChosenRecords() = default;
    virtual std::vector<int32_t>& ChosenIds() = 0;
};

enum : unsigned { kMsgRecordsChosen = 2136 };

} // namespace tx::windows

class CFichiersDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CFichiersDocTemplate)
public:
    CFichiersDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                         const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);

    CDocument* CreateNewDocument() override;
    // A card of view class `pViewClass` (null: the template's list) on the record at
    // `lPosition` of table `nTableId`; nullptr when nothing was opened.
    CFichiersDoc* OpenFiche(UINT nTableId, const CRuntimeClass* pViewClass, long lPosition);
    // The document showing the list of the table whose data file is `lpszDDFName`, made for
    // `pRequester` (a lookup edit); nullptr when none could be shown.
    CDocument* OpenListe(const char* lpszDDFName, CWnd* pRequester);
    // The same for the table `combo` looks its values up in; nullptr without one.
    CDocument* OpenListeFor(GEditCombo& combo);
    CFrameWnd* CreateFrameForView(CDocument* pDoc, CFrameWnd* pOther,
                                  const CRuntimeClass* pViewClass);
    // Message 61700: a card or list window could not be made.
    static void TellCannotOpen();

    BOOL notInOpenListe = TRUE;
    CWnd* requestingCombo = nullptr;
};
