// The base of the periodic invoicing dialogs that list records with a check mark each: the
// marks checked or unchecked one by one or all at once (each record taking its line's mark),
// the highlighted line deleted once confirmed, and the buttons enabled as the marks allow.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

class CListeCocheeDlg : public GDialog {
    DECLARE_DYNAMIC(CListeCocheeDlg)
public:
    enum : UINT { kListe = 25675, kTout = 25693, kRien = 25696, kSupprimer = 25676 };

    CListeCocheeDlg(UINT templateId, CWnd* parent);

    CCheckListBox& List() { return m_list; }
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    // The record of a line takes its check mark.
    virtual void Ecrit(int line) = 0;
    // The record of a line goes, the user having confirmed.
    virtual void Supprime(int line) = 0;
    virtual void Remplit() = 0;
    // One line per record: its text, its record position, its mark.
    void AjouteLigne(const char* text, int32_t pos, bool checked);
    int Coches() const;
    void EnableButtons();

    void OnCheckChange();
    void OnTout() { Coche(true); }
    void OnRien() { Coche(false); }
    void OnSupprimer();
    DECLARE_MESSAGE_MAP()

    CCheckListBox m_list;
    // Set while the marks come from the records: nothing to write back.
    bool m_filling = false;

private:
    void Coche(bool on);
};
