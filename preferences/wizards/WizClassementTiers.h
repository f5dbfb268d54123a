// The supplier and representative classification wizards: the whole table or a range (supplier
// codes or supplier families; representative codes) and the date since which documents count.
// The lists of suppliers and of representatives run them, then tell how many records changed.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "preferences/wizards/ClasserTiers.h"
#include "preferences/wizards/PageChoixClassement.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/frames/CPageBornesDerniere.h"

#include <functional>

enum : UINT {
    IDD_CLASSEMENT_FOURN_CHOIX = 4789,
    IDD_CLASSEMENT_FOURN_CODES = 4787,
    IDD_CLASSEMENT_FOURN_FAMILLES = 4788,
    IDD_CLASSEMENT_REPR_CHOIX = 4805,
    IDD_CLASSEMENT_REPR_CODES = 4804,
};

namespace tx::preferences {

// Runs `classer` under the classification's progress window (its icon `icon`, owned by
// `parent`), then tells the count with the message `compteMessage`, or that no record was found;
// the count.
int32_t ClasseEtMontre(CWnd* parent, UINT icon, UINT compteMessage,
                       const std::function<BilanLots(IProgressDlg*)>& classer);

} // namespace tx::preferences

class CWizFournSommeil : public CPropertySheet {
    DECLARE_DYNAMIC(CWizFournSommeil)
public:
    // `selectionVerrouillee`: only the whole table may be chosen.
    CWizFournSommeil(CWnd* parent, bool selectionVerrouillee);
    tx::preferences::ChoixClassement Choix() const;
    // The run over the chosen suppliers; leaves the count in the sheet.
    void Classer();
    // The suppliers list's command: the wizard, its run and its count.
    static void Run();

    EEditCodeFrn m_codeDe, m_codeA;
    EEditFamFrnCode m_familleDe, m_familleA;
    CPageChoixSommeil m_page1;
    CPageBornesDerniere m_codes, m_familles;
    int32_t m_compte = 0;

private:
    CWnd* m_parent;
};

class CWizRepresentantSommeil : public CPropertySheet {
    DECLARE_DYNAMIC(CWizRepresentantSommeil)
public:
    explicit CWizRepresentantSommeil(CWnd* parent);
    tx::preferences::ChoixClassement Choix() const;
    void Classer();
    // The representatives list's command.
    static void Run();

    EEditCodeRepr m_codeDe, m_codeA;
    CPageChoixSommeil m_page1;
    CPageBornesDerniere m_codes;
    int32_t m_compte = 0;

private:
    CWnd* m_parent;
};
