// "Général" of the print of the goods declarations of a period: the period, the flow printed
// ("&Expédition" or "&Introduction") and the model of each kind of declaration, simplified and
// detailed (the detailed combo is hidden by the template but filled all the same). A model
// combo lists the models of its family again each time it is opened.
#pragma once

#include "print/options/OptionPeriode.h"
#include "windows/controls/IconCombo.h"

#include <cstdint>

namespace tx::print {

// The flows of a goods declaration, as its first byte holds them.
enum : uint8_t { kFluxIntroduction = 0, kFluxExpedition = 1 };

// What the page chooses: the flow printed and the model of each kind of declaration, named by
// its family.
struct DeclarationModels {
    uint8_t flow = kFluxExpedition;
    Chaine detailedFamily, simplifiedFamily;
    Chaine detailedModel, simplifiedModel;
};

} // namespace tx::print

class COptionDEB : public COptionPeriode {
    DECLARE_DYNAMIC(COptionDEB)
public:
    static constexpr UINT kTemplate = 4302;
    enum : UINT {
        IDC_EXPEDITION = 25753,
        IDC_INTRODUCTION = 25754,
        IDC_SIMPLIFIED_MODEL = 25815,
        IDC_DETAILED_MODEL = 27019,
    };
    COptionDEB() : COptionPeriode(kTemplate) {}

    // The choices the page shows and edits (not owned).
    void SetPrintJob(tx::print::DeclarationModels* job) { m_job = job; }
    CIconCombo& SimplifiedCombo() { return m_simplifiedCombo; }
    CIconCombo& DetailedCombo() { return m_detailedCombo; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnExpedition();
    void OnIntroduction();
    void OnSimplifiedDropDown();
    void OnDetailedDropDown();
    // Lists the models of `family` in `combo` and selects `model`, taken first from the last
    // one kept for the family when the job has none; the dialog's preview waits for a model.
    void FillModeles(CIconCombo& combo, const Chaine& family, Chaine& model);
    DECLARE_MESSAGE_MAP()

    CIconCombo m_simplifiedCombo;
    CIconCombo m_detailedCombo;
    tx::print::DeclarationModels* m_job = nullptr;
};
