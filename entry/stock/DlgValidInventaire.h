// The confirmation of an inventory's validation ("Validation de l'inventaire"): the document
// and its date, and whether the stock movements dated before it go. OK holds the lock files
// of the kinds whose entry would move the stock under the validation; when one is held
// elsewhere the dialog says so and stays open, else the user confirms. The lock files are let
// go with the dialog.
#pragma once

#include "documents/MarkerFile.h"
#include "platform/ui/Dialog.h"

#include <memory>
#include <vector>

class CPiece;

class CDlgValidInventaire : public CDialog {
public:
    static constexpr UINT kTemplate = 4051;
    enum : UINT { kTitre = 25825, kDate = 25234, kSupprimeAnterieurs = 25826 };

    // `supprimeAnterieurs` takes the check box's state on OK.
    CDlgValidInventaire(CPiece& inventaire, bool& supprimeAnterieurs, CWnd* parent = nullptr);
    ~CDlgValidInventaire() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool TientVerrous();

    CPiece& m_inventaire;
    bool& m_supprimeAnterieurs;
    std::vector<std::unique_ptr<MarkerFile>> m_verrous;
};
