// A bank's advanced SEPA options ("Options avancées SEPA", from the bank card's details page):
// the templates of the message identification, of each payment's end-to-end identification and
// of the file name, whether the message identification names the file, the category purpose
// and the instruction priority. Each identifier template shows its expansion for today as it
// is typed ("IdPaiement" standing for the payment's identifier).
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Banque.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

class CSepaOptions : public GDialog {
    DECLARE_DYNAMIC(CSepaOptions)
public:
    enum : UINT {
        IDD = 7315,
        kModeleMessage = 54114,
        kModeleBout = 54109,
        kModeleFichier = 3151,
        kMessageCommeFichier = 3152,
        kCategorie = 3153,
        kPriorite = 3154,
        kExempleMessage = 3155,
        kExempleBout = 3156,
    };
    // Templates as the bank keeps them: message identification, end-to-end, file name.
    static constexpr int kModeles = 3;

    CSepaOptions(CWnd* parent, const tx::rec::Banque& banque);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The values chosen (after OK) written into `banque`.
    void CopieDans(tx::rec::Banque banque) const;

protected:
    void OnChangeModeleMessage();
    void OnChangeModeleBout();
    void OnMessageCommeFichier();
    DECLARE_MESSAGE_MAP()

private:
    // The template typed in `edit`, expanded for today (the day's count restarts on a new day).
    Chaine Exemple(UINT edit);

    const tx::rec::Banque m_banque;
    Chaine m_modeles[kModeles];
    bool m_messageCommeFichier = false;
    Chaine m_categorie;
    Chaine m_priorite;
    CEdit m_editModeles[kModeles];
    CEdit m_editCategorie;
    CButton m_boutonMessage;
    CComboBox m_priorites;
};
