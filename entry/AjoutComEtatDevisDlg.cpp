// The quote state comment dialog over the comments table.
#include "entry/AjoutComEtatDevisDlg.h"

#include "lists/browse/methods/AnotherChoices.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Text.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/CDetailsEtatDevis.h"

#include <QComboBox>
#include <QLineEdit>

IMPLEMENT_DYNAMIC(CAjoutComEtatDevisDlg, GDialog)

BEGIN_MESSAGE_MAP(CAjoutComEtatDevisDlg, GDialog)
ON_CBN_SELCHANGE(CAjoutComEtatDevisDlg::kCommentaires, OnSelChange)
END_MESSAGE_MAP()

namespace {
// A text of 40 characters keeps its first 32; one of 32 or fewer comes back unchanged.
Chaine Coupe(const Chaine& text) {
    return text.GetLength() > CAjoutComEtatDevisDlg::kLongueur
               ? text.Left(CAjoutComEtatDevisDlg::kLongueur)
               : text;
}
} // namespace

CAjoutComEtatDevisDlg::CAjoutComEtatDevisDlg(CWnd* parent) : GDialog(kTemplate, parent) {}

// Both members take the cut text, so that the starting comment can be restored after another
// choice.
void CAjoutComEtatDevisDlg::SetCommentaire(const Chaine& text) {
    m_commentaire = m_initial = Coupe(text);
}

void CAjoutComEtatDevisDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kCommentaires, m_combo);
}

BOOL CAjoutComEtatDevisDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    ChoiceList choix;
    CDetailsEtatDevis().FillComboDetails(choix, m_commentaire);
    FillSortedCombo(m_combo, choix);
    // The text is set after the list is filled, so the field shows the proposed comment whatever
    // the filling selected. textEdited fires for the user's typing only, so this setText does not
    // call OnEditChange.
    if (QLineEdit* edit = Edit()) {
        edit->setMaxLength(kLongueur);
        edit->setText(tx::ui::FromCp1252(m_commentaire.c_str()));
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { OnEditChange(); });
    }
    return TRUE;
}

// Null when the combo has no QComboBox behind it or when that box is not editable; callers must
// test it.
QLineEdit* CAjoutComEtatDevisDlg::Edit() const {
    auto* box = qobject_cast<QComboBox*>(m_combo.GetWidget());
    return box ? box->lineEdit() : nullptr;
}

void CAjoutComEtatDevisDlg::OnEditChange() {
    if (QLineEdit* edit = Edit())
        m_commentaire = Coupe(Chaine(tx::ui::ToCp1252(edit->text()).c_str()));
}

void CAjoutComEtatDevisDlg::OnSelChange() {
    const int selection = m_combo.GetCurSel();
    if (selection < 0)
        return;
    // The item data holds a record position in the comments table. The value -1 marks an entry
    // without a record: choosing it brings back the starting comment. A position that can no
    // longer be reached leaves the comment as it was.
    const auto position = int32_t(intptr_t(m_combo.GetItemData(selection)));
    if (position == -1) {
        m_commentaire = m_initial;
        return;
    }
    CDetailsEtatDevis commentaires;
    if (commentaires.RePos(position) >= 0)
        m_commentaire = Coupe(TexteChamp(commentaires.Rec().Detail()));
}

void CAjoutComEtatDevisDlg::OnOK() {
    // A comment joins the list once: choosing one already there adds nothing.
    if (!m_commentaire.IsEmpty()) {
        // The list is filled again around the final text, and its selection tells whether that
        // text is known. No selection, or one whose data is -1, means that no record holds it yet,
        // so it is added. An empty comment skips all this and the dialog still closes.
        CDetailsEtatDevis commentaires;
        ChoiceList connus;
        commentaires.FillComboDetails(connus, m_commentaire);
        const int choisi = connus.GetCurSel();
        if (choisi < 0 || connus.Items()[size_t(choisi)].data == -1)
            commentaires.AddDetail(m_commentaire);
    }
    GDialog::OnOK();
}
