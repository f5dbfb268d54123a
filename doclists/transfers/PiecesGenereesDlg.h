// The documents a batch operation just generated, each with a check box: "&Modifier" opens the
// checked documents in their entry windows, "&Imprimer" prints them; both end the dialog (the
// print only once it ran). The window's placement is kept under the caption the caller gives.
#pragma once

#include "core/Chaine.h"
#include "doclists/transfers/ListeGenerees.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CPiecesGenereesDlg : public GDialog {
    DECLARE_DYNAMIC(CPiecesGenereesDlg)
public:
    static constexpr UINT kTemplate = 4296;
    enum : UINT { kListe = 25320, kImprimer = 27251, kModifier = 5543 };

    // `templateId`: a dialog of the same controls under another caption.
    explicit CPiecesGenereesDlg(CWnd* parent = nullptr, UINT templateId = kTemplate);

    // Set before DoModal: the caption (empty keeps the template's), the positions of the
    // documents in the documents table (read at set-up only), and whether they are stock
    // documents (listed by their title alone).
    Chaine m_caption;
    const std::vector<int32_t>* m_positions = nullptr;
    bool m_stock = false;
    // A double-click in the list opens the checked documents, as "&Modifier" does.
    bool m_ouvreAuDoubleClic = false;

    CCheckListBox& List() { return m_list; }
    int GetCheckedCount() const { return m_generees.Cochees(); }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

protected:
    void OnCheckChange();
    void OnDoubleClick();
    void OnModify();
    void OnPrint();
    // The placement is kept as the window goes.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    const char* PlacementName() const;

    CCheckListBox m_list;
    tx::doclists::ListeGenerees m_generees{*this, m_list, kModifier, kImprimer};
};
