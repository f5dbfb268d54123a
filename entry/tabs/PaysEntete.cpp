// The header's country combos.
#include "entry/tabs/PaysEntete.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Text.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/CPays.h"

#include <QComboBox>

namespace {
// Each item carries its country code as data, by which SelectPays finds it and PaysChoisi reads it
// back.
void RemplitPays(const CComboBox& combo, const ChoiceList& pays) {
    auto* box = qobject_cast<QComboBox*>(combo.GetWidget());
    if (box == nullptr)
        return;
    box->clear();
    for (const ChoiceList::Item& item : pays.Items())
        box->addItem(tx::ui::ImageResource(UINT(item.icon)), tx::ui::FromCp1252(item.text.c_str()),
                     item.data);
}

void SelectPays(const CComboBox& combo, int16_t code) {
    // findData gives -1 for a code that is not in the list, and the combo then shows no country.
    if (auto* box = qobject_cast<QComboBox*>(combo.GetWidget()))
        box->setCurrentIndex(box->findData(int(code)));
}

int16_t PaysChoisi(const CComboBox& combo) {
    const int selection = combo.GetCurSel();
    // No selection reads as code 0.
    return selection < 0 ? 0 : int16_t(intptr_t(combo.GetItemData(selection)));
}
} // namespace

bool PaysEntete::Lie(CWnd& form, UINT livraison) {
    // Both combos must be attached before either is filled; one list then serves the two.
    if (!m_facturation.SubclassDlgItem(kFacturation, &form) ||
        !m_livraison.SubclassDlgItem(livraison, &form))
        return false;
    ChoiceList pays;
    CPays::FillListePays(pays, 0);
    RemplitPays(m_facturation, pays);
    RemplitPays(m_livraison, pays);
    return true;
}

void PaysEntete::Relit(const tx::rec::Piece& p) {
    if (!m_facturation.IsWindow())
        return;
    SelectPays(m_facturation, p.TiersAdresse1CodePa());
    SelectPays(m_livraison, p.TiersAdresse2CodePa());
}

// `p` is passed by value but writes to the record it stands for. An id other than kFacturation is
// taken as the delivery combo.
bool PaysEntete::OnChoix(UINT id, tx::rec::Piece p) const {
    const bool facturation = id == kFacturation;
    const int16_t choisi = PaysChoisi(facturation ? m_facturation : m_livraison);
    // Choosing the same country again returns false, so the caller can tell it from a real change.
    if (choisi == (facturation ? p.TiersAdresse1CodePa() : p.TiersAdresse2CodePa()))
        return false;
    if (facturation)
        p.SetTiersAdresse1CodePa(choisi);
    else
        p.SetTiersAdresse2CodePa(choisi);
    return true;
}
