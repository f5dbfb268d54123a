// The assembly of composed items: one line of a manufacturing order per composed item, the item
// entering the warehouse (assembly) or leaving it (disassembly), with one component line per
// component moving the other way, each posted into its item's stock and statistics; and the
// check that the stock allows the movement before anything is written. The dialog does it for
// the composed items selected in the items list; the assembly wizard uses it unshown.
#pragma once

#include "platform/engine/EDate.h"
#include "platform/os/RegKey.h"
#include "stock/assembly/PrintComposants.h"
#include "stock/prices/PlageCodes.h"
#include "tables/items/CArticle.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CPiece;
class IProgressDlg;

// An item whose stock in the warehouse does not cover what the operation takes of it.
struct ManqueAssemblage {
    std::string article, designation;
    double stock = 0, besoin = 0;
};

// What the program offers beyond the print for the items an assembly lacks.
class SuiteManques {
public:
    virtual ~SuiteManques() = default;
    virtual void Reappro(const std::vector<tx::stock::ComposantIndisponible>& manques) = 0;
    virtual void BonEntree(const std::vector<tx::stock::ComposantIndisponible>& manques) = 0;
};

class CAssemblageDlg : public GDialog {
    DECLARE_DYNAMIC(CAssemblageDlg)
public:
    enum : UINT {
        IDD = 4011,
        kDepots = 26241,
        kDepotsLibelle = 28073,
        kControle = 26084,
        kAssemblage = 25327,
        kDesassemblage = 25328,
        kQuantite = 25329,
        kCommentaire = 25330,
        kCode = 25331,
        kDesignation = 25332,
        kDate = 26841,
    };
    // The icon of the progress windows of an assembly.
    static constexpr UINT kIconeProgression = 4027;

    // The service alone, never shown.
    CAssemblageDlg();
    // The dialog over the items at `positions` (kept by the caller while it runs).
    CAssemblageDlg(const std::vector<int32_t>& positions, CWnd* parent);
    // Installed by the program at start-up.
    static void SetSuiteManques(SuiteManques* suite);

    // The date no earlier than the last inventory, the operation and the check remembered.
    BOOL OnInitDialog() override;
    // The date checked against the warehouse's last inventory and the operation confirmed;
    // then, after the stock check when asked, one manufacturing order for the composed items
    // selected. A check that finds the stock short ends the dialog with Cancel.
    void OnOK() override;

    // Writes into the manufacturing order whose header `ordre` holds (key, date, currency) the
    // line of the current item of m_articles numbered `numLigne`, then its component lines, all
    // posted; `numLigne` advances once the item's line is written. False when a write failed.
    bool AssembleArticle(bool assemblage, CPiece& ordre, int32_t& numLigne,
                         const std::string& depot);

    // The header of a new manufacturing order of the warehouse `depot`, dated m_date, under a
    // number reserved now; false when none was.
    bool PrepareOrdre(CPiece& ordre, const std::string& depot, CWnd* parent);

    // What the operation lacks over the items of `articles` within its range, or at
    // `positions` when given: for an assembly the components short of quantity x their
    // quantity per unit (rounded to the quantity decimals; with `positions`, components that do
    // not move stock left out), for a disassembly the composed items short of the quantity.
    std::vector<ManqueAssemblage> Manques(bool assemblage, double quantite, CArticle& articles,
                                          const std::string& depot, IProgressDlg* progress,
                                          const std::vector<int32_t>* positions = nullptr);
    // Manques; true when nothing is missing. Otherwise the user chooses what to do with them
    // (an assembly: print their list, replenish or enter them into stock; a disassembly: print
    // the list or not) and nothing is to be done now.
    bool CheckDisponibilite(bool assemblage, double quantite, CArticle& articles,
                            const std::string& depot, IProgressDlg* progress,
                            const std::vector<int32_t>* positions = nullptr);

    // A composed item whose supplier code lies in m_fournisseurs.
    bool Retenu(const tx::rec::Article& article) const;

    // The selection by supplier; every supplier when not active.
    tx::stock::PlageCodes m_fournisseurs;
    // The request of the current composed item.
    float m_quantite = 0;
    std::string m_commentaire;
    EDate m_date;
    CArticle m_articles;

protected:
    // OK only with a quantity.
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    void OnAssemblage();
    void OnDesassemblage();
    void OnControle();
    DECLARE_MESSAGE_MAP()

private:
    // The operation checked, and the check box's text that goes with it.
    void ChoisitOperation(bool assemblage);
    // The order of the composed items selected; false when it could not be written (nothing
    // is kept).
    bool EcritOrdre();
    // The stock of `article` in `depot` (the item's own stock in a single warehouse).
    double Stock(CArticle& article, const std::string& depot);
    bool EcritComposants(bool assemblage, CPiece& ordre, int32_t numLigne,
                         const std::string& depot);

    // The dialog's own request.
    const std::vector<int32_t>* m_positions = nullptr;
    bool m_assemblage = true;
    bool m_controle = false;
    std::string m_depot;
    char m_saisieCommentaire[101] = {};
    ERegKey m_cle;
    CComboBox m_depots;
    EEdit m_quantiteEdit, m_commentaireEdit;
    CDateEdit m_dateEdit;
};
