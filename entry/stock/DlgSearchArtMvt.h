// The search of a stock document's lines ("Rechercher"): the criterion, one of item code,
// designation, item family, location or bar code, and the text sought (at most 40 characters). Both
// are the caller's, shown when the dialog opens and taken back when it ends with OK.
#pragma once

#include "entry/stock/RechercheLigneStock.h"
#include "platform/ui/Dialog.h"

#include <string>

class CDlgSearchArtMvt : public CDialog {
public:
    static constexpr UINT kTemplate = 4082;
    enum : UINT {
        kCodeArticle = 25433,
        kDesignation = 25994,
        kFamille = 26114,
        kLocalisation = 28046,
        kCodeBarre = 28047,
        kTexte = 26115,
    };
    static constexpr int kTexteMax = 40;

    CDlgSearchArtMvt(tx::entry::RechercheLignes& critere, std::string& texte,
                     CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    tx::entry::RechercheLignes& m_critere;
    std::string& m_texte;
};
