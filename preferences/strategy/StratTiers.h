// The customer classification settings ("Classification des clients"): the parameter page and
// the statuses page over a working copy of the strategy record. OK checks the order of the
// periods and minima, then runs the customers' classification wizard, whose finish writes the
// mode and the strategy and classifies the customers. The customers list's update of the
// classification starts here too.
#pragma once

#include "dictionary/rec/Strat.h"
#include "platform/ui/PropertySheet.h"
#include "preferences/strategy/StratDef.h"
#include "preferences/strategy/StratStatut.h"

#include <array>

class CStratTiers : public CPropertySheet {
    DECLARE_DYNAMIC(CStratTiers)
public:
    explicit CStratTiers(CWnd* parent);
    ~CStratTiers() override;

    // The sheet; after a Cancel that followed a visit of the statuses page, the statuses are put
    // back as they were.
    static void Run();
    // The customers list's command and the dossier upgrade's step: once the classification has
    // run, a new run when the dossier asks for updates; the first time, the wizard's
    // introduction and then the sheet, whose OK classifies.
    static void MiseAJourClassement();

    // The classification wizard over every customer (`modeChange` or `premierClassement`: the
    // whole file, for real; `premierClassement`: after its introduction); its finish writes the
    // mode and the strategy and classifies, unless it was applied from the introduction. Whether
    // the wizard finished.
    bool ClasserClients(bool modeChange, bool premierClassement);

    tx::rec::Strat Strategie() { return tx::rec::Strat(m_strategie.data()); }
    // 0 none, 1 simplified, 2 advanced (3, the advanced mode carried over, shows as 2).
    int Mode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    // Whether the customers were classified once already.
    bool ClassementFait() const { return m_classementFait; }
    void EnableOk(bool enable);

    CStratDef m_def;
    CStratStatut m_statuts;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool OnOK();

    std::array<unsigned char, tx::rec::Strat::kBufferLength> m_strategie{};
    int m_mode = 0;
    int m_modeSociete = 0;
    bool m_classementFait = false;
};
