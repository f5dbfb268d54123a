/*
 * Lets the user set a deal code and a subject, either in one record held by the caller or on a
 * list of stored documents. Cible decides which: it returns the caller's record, or a null record
 * when the dialog was opened on a selection. OnInitDialog shows the current values, and OnOK
 * writes them back. For a selection, OnOK reads, locks, updates and unlocks one document at a
 * time, calling MajActionVente before it saves the document itself.
 */
#include "crm/AffecterAffaireDlg.h"

#include "crm/AffairePiece.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Ligne.h"
#include "documents/CPiece.h"
#include "tables/base/ChoiceList.h"
#include "tables/parties/CHistAction.h"
#include "tables/parties/CObjet.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using tx::rec::HistAction;

using tx::crm::kPieceAffaireOffset;
using tx::crm::kPieceObjetOffset;
// The same on a document line.
constexpr uint32_t kLigneAffaire = tx::rec::Ligne::kCodeAffaireOffset;
constexpr uint32_t kLigneObjet = tx::rec::Ligne::kObjetAffaireOffset;
constexpr int kObjetLigneWidth = int(tx::rec::Ligne::kObjetAffaireWidth);
constexpr int kAffaireWidth = int(tx::rec::Affaire::kCodeAffaireWidth);
constexpr int kObjetMax = 99;
// A document's key: its kind byte, prefix and number, as the actions' key 2 holds it.
constexpr int kCleActionsPiece = 2, kCleActionsPieceLength = 9;

Chaine LitChamp(const unsigned char* record, uint32_t offset, int width) {
    return Chaine(reinterpret_cast<const char*>(record + offset), width, true);
}

// Clears the field, then copies at most width - 1 bytes, so the text stays zero-terminated and no
// old characters remain after it.
void EcritChamp(unsigned char* record, uint32_t offset, int width, const Chaine& text) {
    std::memset(record + offset, 0, size_t(width));
    std::memcpy(record + offset, text.c_str(), size_t(std::min(text.GetLength(), width - 1)));
}

// The actions' table restricted to one document's actions.
class CActionsPiece : public CHistAction {
public:
    // The range is the first nine bytes of the document record, so that record must begin with its
    // kind, prefix and number in the key's layout.
    explicit CActionsPiece(const unsigned char* document) {
        SetCurKey(kCleActionsPiece);
        SetKeyRange(kCleActionsPiece, document, kCleActionsPieceLength, nullptr, 0);
    }
};

} // namespace

CAffecterAffaireDlg::CAffecterAffaireDlg(std::vector<int32_t> selection, CWnd* parent)
    : GDialog(kTemplate, parent), m_selection(std::move(selection)) {}

// The dialog keeps these pointers and copies nothing, so both records must outlive it.
CAffecterAffaireDlg::CAffecterAffaireDlg(unsigned char* line, unsigned char* piece, CWnd* parent)
    : GDialog(kTemplate, parent), m_ligne(line), m_piece(piece) {}

// The ActionRecord wrapper gives an action its own constructor, apart from the one taking line and
// document pointers.
CAffecterAffaireDlg::CAffecterAffaireDlg(ActionRecord action, CWnd* parent)
    : GDialog(kTemplate, parent), m_action(action.record) {}

// The action comes first, then the line, then the document. The selection constructor sets none of
// the three, so the last return gives a null record, which callers read as "use the selection".
CAffecterAffaireDlg::Enregistrement CAffecterAffaireDlg::Cible() const {
    if (m_action != nullptr)
        return {m_action, HistAction::kCodeAffaireOffset, HistAction::kObjetOffset,
                int(HistAction::kObjetWidth)};
    if (m_ligne != nullptr)
        return {m_ligne, kLigneAffaire, kLigneObjet, kObjetLigneWidth};
    return {m_piece, kPieceAffaireOffset, kPieceObjetOffset, kObjetPieceWidth};
}

BOOL CAffecterAffaireDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    if (m_objets.SubclassDlgItem(kObjet, this)) {
        ChoiceList objets;
        // The known subjects are offered as suggestions in the combo box.
        CObjet().FillCombo(0, objets);
        for (const ChoiceList::Item& item : objets.Items())
            m_objets.AddString(item.text.c_str());
    }
    if (const Enregistrement cible = Cible(); cible.record != nullptr) {
        m_affaire = LitChamp(cible.record, cible.affaire, kAffaireWidth);
        m_objet = LitChamp(cible.record, cible.objet, cible.objetWidth);
    } else if (m_selection.size() == 1) {
        // One document shows its own deal and subject.
        CPiece pieces;
        // A document that can't be read leaves both fields empty, as does a selection of several.
        // OK then writes whatever the fields hold, empty text included.
        if (pieces.RePos(m_selection.front()) >= 0) {
            m_affaire = tx::crm::AffaireDePiece(pieces.GetBuffer());
            m_objet = tx::crm::ObjetDePiece(pieces.GetBuffer());
        }
    }
    SetDlgItemText(kCodeAffaire, m_affaire.c_str());
    m_objets.SetWindowText(m_objet.c_str());
    return TRUE;
}

bool CAffecterAffaireDlg::MajActionVente(const CPiece& piece) {
    CActionsPiece actions(piece.GetBuffer());
    int32_t pos = -1;
    for (int32_t p = actions.GetFirst(); p >= 0 && pos < 0; p = actions.GetNext())
        if (actions.Rec().NumLigne() == 0 && actions.Rec().OrdreLigne() == 0)
            pos = p;
    if (pos < 0) {
        // The result has three meanings here: 0 for no sale action, negative for a failure,
        // otherwise the position of the action, which is read back before use.
        pos = actions.MajHistoPiece(piece.GetBuffer());
        // Not a sales document: it has no sale action.
        if (pos == 0)
            return true;
        if (pos < 0 || actions.RePos(pos) < 0)
            return false;
    }
    HistAction rec = actions.Rec();
    // Both texts are cut to their fields in the action record, whose subject may be longer than
    // the document's: 99 characters against 70.
    rec.SetObjet(std::string_view(m_objet.c_str()).substr(0, kObjetMax));
    rec.SetCodeAffaire(std::string_view(m_affaire.c_str()).substr(0, kAffaireWidth - 1));
    return actions.Update(pos) >= 0;
}

void CAffecterAffaireDlg::OnOK() {
    m_affaire = Chaine(GetDlgItemText(kCodeAffaire).c_str());
    m_objet = Chaine(m_objets.GetWindowText().c_str());
    // A caller's record is just filled in; nothing is saved or locked here.
    if (const Enregistrement cible = Cible(); cible.record != nullptr) {
        EcritChamp(cible.record, cible.objet, cible.objetWidth, m_objet);
        EcritChamp(cible.record, cible.affaire, kAffaireWidth, m_affaire);
        GDialog::OnOK();
        return;
    }
    CPiece pieces;
    for (int32_t position : m_selection) {
        // A document that can no longer be read is skipped, and the run goes on.
        if (pieces.RePos(position) < 0)
            continue;
        // A document held elsewhere keeps its sale action; its own save is still tried.
        if (!pieces.IsPieceLocked(this, position, true, true)) {
            if (!pieces.CheckOperationsDistantes(this, 0))
                return;
            // The action is handled before the document's buffer changes, so a failure here leaves
            // the document as stored. The lock is given back before leaving.
            if (!MajActionVente(pieces)) {
                pieces.Unlock();
                return;
            }
        }
        tx::crm::EcritAffaireObjet(pieces.GetBuffer(), m_affaire, m_objet);
        const bool saved = pieces.Update(position) >= 0;
        // The lock is released whether the save worked or not, before the result is looked at.
        pieces.Unlock();
        // Returning without GDialog::OnOK keeps the dialog open.
        if (!saved)
            return;
    }
    GDialog::OnOK();
}
