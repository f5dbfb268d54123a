// The document grouping wizard: the period of the documents to group, the bounds of their
// customers or suppliers, then the kind and date of the documents to generate with the
// options of the run; Finish checks the right of that kind, the date and the user's
// confirmation, and the command then groups the documents. The grouping commands of the menus
// and the choice of the kind to group.
#pragma once

#include "core/Chaine.h"
#include "documents/CPieceOrigine.h"
#include "documents/RegroupementPieces.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TaskDialog.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

#include <cstdint>
#include <memory>
#include <string>

class CWizRegroupementBL;

// The period of realisation dates.
class CWizRegroupementBL1 : public CPageDeFeuille<CWizRegroupementBL> {
public:
    explicit CWizRegroupementBL1(CWizRegroupementBL& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    enum : UINT { IDD = 4045, kConsigne = 25922, kPeriode = 25379, kDu = 25265, kAu = 25267 };

private:
    EComboDefaultDate m_periode;
    CDateEdit m_du, m_au;
};

// The bounds of the customers' (sales) or suppliers' (purchases) codes.
class CWizRegroupementBL2 : public CPageDeFeuille<CWizRegroupementBL, CPageBornes> {
public:
    CWizRegroupementBL2(CWizRegroupementBL& sheet, const tx::windows::BornesPaire& bornes);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    enum : UINT {
        IDD = 4314,
        kConsigne = 25922,
        kGroupeClientDe = 25977,
        kGroupeClientA = 25978,
        kGroupeFournDe = 25981,
        kGroupeFournA = 25983,
        kClientDe = 25070,
        kClientA = 25073,
        kFournDe = 25526,
        kFournA = 25527,
        kNomDe = 25714,
        kNomA = 25716
    };
};

// The kind and date of the documents to generate and the options.
class CWizRegroupementBL3 : public CPageDeFeuille<CWizRegroupementBL> {
public:
    explicit CWizRegroupementBL3(CWizRegroupementBL& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    enum : UINT {
        IDD = 4315,
        kGroupeNature = 28094,
        kLibelleNature = 28092,
        kNature = 26079,
        kLibelleDate = 25234,
        kDate = 25254,
        kFusion = 25318,
        kTextes = 25319,
        kSousTotaux = 25321,
        kNouvelleLivraison = 26101
    };

private:
    // "&Regrouper les articles" is offered for these source kinds only.
    bool FusionPermise() const;

    CComboBox m_natures;
    CDateEdit m_date;
};

class CWizRegroupementBL : public CPropertySheet {
    DECLARE_DYNAMIC(CWizRegroupementBL)
public:
    // With `selection`, the documents are those a list puts into Selection(): the kind and
    // date page alone is shown, and no period or party bounds apply.
    CWizRegroupementBL(uint8_t source, uint8_t cible, bool selection = false);
    ~CWizRegroupementBL() override;

    // "Regroupement de " and the plural name of the source kind.
    const Chaine& Titre() const { return m_titre; }
    bool IsVente() const;
    bool IsSelection() const { return m_selection != nullptr; }
    // The documents to group in selection mode (null otherwise): a working copy of their
    // headers.
    tx::documents::CPieceOrigineTemp* Selection() const { return m_selection.get(); }
    // Groups the documents chosen, then offers the documents generated or says none was.
    void Regrouper();

    tx::documents::OptionsRegroupement m_options;
    // The test of the documents listed: the kind generated and the period.
    tx::documents::ProprietaireRegroupement m_proprietaire;
    // The bounds of the parties' codes, as page 2 left them.
    std::string m_tiersDe, m_tiersA;
    EEditCodeCli m_clientDe, m_clientA;
    EEditCodeFrn m_fournDe, m_fournA;
    CWizRegroupementBL1 m_page1;
    CWizRegroupementBL2 m_page2;
    CWizRegroupementBL3 m_page3;

private:
    // The documents of the source kind of the parties in the bounds.
    void InitRangeOrigine(tx::documents::CPieceOrigine& sources) const;
    // The run over the dossier's documents of the pages' period and parties.
    bool RegroupeDossier(tx::documents::RegroupementPieces& run);
    // The run over the documents of the selection, found again in the dossier.
    bool RegroupeSelection(tx::documents::RegroupementPieces& run);

    Chaine m_titre;
    std::unique_ptr<tx::documents::CPieceOrigineTemp> m_selection;
};

// Which kind of sales or purchase documents to group.
class CChoixTypePieceRegroupement : public CXTPTaskDialog {
public:
    CChoixTypePieceRegroupement(CWnd* parent, bool ventes);
};

namespace tx::doclists {

// The grouping commands of the menus: 6320, 20133, 20132 (quotes, orders, delivery notes),
// 20135, 20134 (supplier orders, receptions) and the kind choices 6167 (sales) and 6308
// (purchases). False for another command.
bool RunGroupingCommand(unsigned id);

} // namespace tx::doclists
