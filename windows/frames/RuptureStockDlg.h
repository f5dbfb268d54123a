// The stock shortage question before sales documents are copied, transferred or grouped: the
// question with the items short of stock as details and, when offered, the check box asking to
// adjust the quantities to the warehouses' stock, ticked as the user last answered Yes with it.
// Yes and No answer; No is the default and closing the box answers No.
#pragma once

#include "core/Chaine.h"
#include "documents/RuptureStock.h"
#include "platform/ui/Dialog.h"

#include <functional>

enum : UINT {
    IDD_RUPTURE_STOCK = 4793,
    IDC_RUPTURE_TEXTE = 47932,
    IDC_RUPTURE_DETAILS = 47933,
    IDC_RUPTURE_DEPOTS = 47934
};

class CRuptureStockDlg : public CDialog {
public:
    CRuptureStockDlg(const Chaine& titre, const Chaine& texte, const Chaine& details,
                     bool caseDepots, CWnd* parent = nullptr);
    // The check box's state when the dialog ended (never ticked when it was not offered).
    bool CaseCochee() const { return m_caseCochee; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    void OnOui() { Termine(IDYES); }
    void OnNon() { Termine(IDNO); }
    void Termine(int reponse);

    Chaine m_titre, m_texte, m_details;
    bool m_caseDepots;
    bool m_caseCochee = false;
};

// The shortage check's dialogs in the program, in force for the object's lifetime: this
// question, titled with the application's title, and the stock-availability-by-warehouse
// dialog when one is given (without it the check box is not offered).
class RuptureStockFenetres final : public tx::documents::RuptureStockDialogues {
public:
    using DispoParDepotFn = std::function<bool(const tx::documents::ListesDepots&)>;

    explicit RuptureStockFenetres(Chaine titre, DispoParDepotFn dispoParDepot = {});
    ~RuptureStockFenetres() override;
    RuptureStockFenetres(const RuptureStockFenetres&) = delete;
    RuptureStockFenetres& operator=(const RuptureStockFenetres&) = delete;

    bool Question(const Chaine& texte, const Chaine& details, bool caseDepots,
                  bool& caseCochee) override;
    bool DispoParDepot(const tx::documents::ListesDepots& listes) override;

private:
    Chaine m_titre;
    DispoParDepotFn m_dispoParDepot;
    RuptureStockDialogues* m_precedents;
};
