// The automatic replenishment wizard ("Réapprovisionnement au&tomatique..."): which items (all,
// or ranges of item codes, families, suppliers and collections) and, with several warehouses,
// which warehouse; the bounds of each range chosen; then the options of the computation, whose
// Finish runs the replenishment and lists the supplier orders it wrote. Over the items an
// assembly lacks, the wizard is the options page alone, in the assembly's warehouse.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "stock/replenishment/ReapproTraitement.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

#include <optional>
#include <string>
#include <vector>

class CWizReappro;

enum : UINT {
    IDD_REAPPRO_CHOIX = 4236,
    IDD_REAPPRO_OPTIONS = 4237,
    IDD_REAPPRO_ARTICLES = 4238,
    IDD_REAPPRO_FAMILLES = 4239,
    IDD_REAPPRO_FOURNISSEURS = 4240,
    IDD_REAPPRO_COLLECTIONS = 4712,
};

// The choice of the items and of the warehouse.
class CWizReappro1 : public CPageDeFeuille<CWizReappro> {
public:
    explicit CWizReappro1(CWizReappro& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    bool TousLesArticles() const { return Coche(kTous); }
    // The range pages whose boxes are checked, in page order (checked boxes count even while
    // "&Tous les articles" has disabled them).
    std::vector<UINT> PagesCochees() const;

    enum : unsigned { kTous = 25540, kSelection = 25532 };

private:
    void EnableSelection(bool on);
    // Next while forced or while a range box is checked.
    void UpdateNextButton(bool force);

    CComboBox m_depots;
};

// A page of bounds; where Next and Back lead follows the boxes of the choice page.
class CWizReapproBornes : public CPageDeFeuille<CWizReappro, CPageBornes> {
public:
    CWizReapproBornes(CWizReappro& sheet, UINT templateId, UINT subtitle,
                      const tx::windows::BornesPaire& bornes);
    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    // The range of codes the page gives.
    tx::stock::PlageCodes Plage() const;
};

// The options of the computation; Finish runs the replenishment.
class CWizReappro2 : public CPageDeFeuille<CWizReappro> {
public:
    explicit CWizReappro2(CWizReappro& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    tx::stock::OptionsReappro Options() const;

private:
    EComboDefaultMonth m_periode;
    MonthYearEdit m_du, m_au;
    CDateEdit m_dateCommandes;
    sDate m_debut{}, m_fin{}, m_date{};
    // Lives as long as the wizard: the items ordered by one Finish are not ordered again.
    tx::stock::CReapproTraitement m_traitement;
};

class CWizReappro : public CPropertySheet {
    DECLARE_DYNAMIC(CWizReappro)
public:
    // Without shortages, the command's wizard; with them, the options page alone over the
    // items an assembly lacks in `depot` (kept only where the dossier works per warehouse).
    explicit CWizReappro(std::optional<tx::stock::ManquesReappro> manques = std::nullopt,
                         const std::string& depot = {});

    // The ranges chosen (none with "&Tous les articles"), or the items lacking.
    tx::stock::SelectionReappro Selection() const;
    bool AvecSelection() const { return !m_manques.has_value(); }

    // The wizard over the open dossier.
    static void Run(std::optional<tx::stock::ManquesReappro> manques = std::nullopt,
                    const std::string& depot = {});

    std::string m_depot;
    EEditCodeArt m_articleDe, m_articleA;
    EEditCodeFam m_familleDe, m_familleA;
    EEditCodeFrn m_fournDe, m_fournA;
    EEditCollection m_collectionDe, m_collectionA;
    CWizReappro1 m_page1;
    CWizReapproBornes m_articles, m_familles, m_fournisseurs, m_collections;
    CWizReappro2 m_options;

private:
    std::optional<tx::stock::ManquesReappro> m_manques;
};
