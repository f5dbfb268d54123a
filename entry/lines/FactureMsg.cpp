// The lines grid's handler: a line's key at insertion, the work after a write or a deletion
// (totals, subtotals, kit components) and the line selector's images.
#include "entry/lines/FactureMsg.h"

#include "documents/CPiece.h"
#include "entry/FactureDoc.h"
#include "entry/kits/ComposantsForfaitDlg.h"
#include "entry/lines/FactureView.h"
#include "tables/items/CArticle.h"
#include "windows/controls/EGrid.h"

#include <algorithm>
#include <cstring>

using tx::rec::Ligne;
using tx::rec::Piece;

namespace {
// Ligne wants a writable pointer, hence the cast; callers must only read through the result, as
// the bytes may be const.
Ligne Vue(const unsigned char* line) {
    return Ligne(const_cast<unsigned char*>(line));
}
} // namespace

CFactureMsg::CFactureMsg() : m_articles(std::make_unique<CArticle>()) {}
CFactureMsg::~CFactureMsg() = default;

void CFactureMsg::AttachView(CFactureView* view) {
    m_view = view;
}

CLigne& CFactureMsg::Lignes() const {
    return *m_doc->Copie().Lignes();
}

bool CFactureMsg::IsVente() const {
    return tx::documents::IsVente(int8_t(m_doc->Copie().Rec().TypePiece()));
}

// Loads the item into m_articles as a side effect, so callers read its fields only after a true
// result.
bool CFactureMsg::LitArticle() {
    return m_articles->GetEqualCode(std::string(Lignes().Rec().CodeArticle())) >= 0;
}

void CFactureMsg::BeforeInsertLine(const unsigned char* previous, const unsigned char* next) {
    CPieceTemp& copie = m_doc->Copie();
    const Piece piece = copie.Rec();
    CLigne& lignes = Lignes();
    Ligne line = lignes.Rec();
    const uint8_t kind =
        m_view != nullptr ? m_view->TypeNouvelleLigne() : uint8_t(CLigne::kArticle);
    line.SetTypeLigne(kind);
    if (kind == CLigne::kArticle) {
        if (line.CodeDepot().empty())
            line.SetCodeDepot(piece.CodeDepot());
        line.SetCodeTiers(piece.CodeTiers());
        line.SetCodeDevise(piece.CodeDevise());
    }
    // A line's key starts with the document's key, so copying those bytes over the head of the
    // line ties it to its document.
    std::memcpy(lignes.GetBuffer(), copie.GetBuffer(), sizeof(sPieceKey));
    line.SetDateLigne(piece.DatePiece());
    lignes.SetHeader(copie.GetBuffer());
    CLigne::PlaceNouvelleLigne(line, previous, next);
    line.SetHauteurLigne(m_hauteurDefaut);
    m_descriptionSaisie.reset();
    m_doc->SetModifiedFlag(TRUE);
}

// The order counts: shipping is worked out on totals that already hold the line change, and the
// taxes come after it. When a line of 100 becomes 120, both buffers go in one call and the sum of
// the lines moves by 20.
void CFactureMsg::MajTotaux(unsigned char* nouvelle, unsigned char* ancienne) {
    CPieceTemp& copie = m_doc->Copie();
    TotauxPiece& totaux = copie.Totaux();
    totaux.MajLigne(nouvelle, ancienne);
    totaux.SetRechargePort(true);
    copie.CalcFraisPort();
    totaux.CalcTaxes();
    m_doc->Recalcule();
}

// Works on copies of the header and the line: TotauxPiece writes its results into the header bytes
// it is given, so a preview built on the document's own would change it. The running sums are
// copied over separately, then the typed line replaces the old one in them.
void CFactureMsg::AfficheTotauxEnSaisie() {
    CLigne& lignes = Lignes();
    if (m_view == nullptr || Vue(lignes.GetBuffer()).TypeLigne() == CLigne::kSousTotal)
        return;
    CPieceTemp& copie = m_doc->Copie();
    const int size = lignes.GetSizeBuffer();
    std::vector<unsigned char> entete(copie.GetBuffer(), copie.GetBuffer() + copie.GetSizeBuffer());
    std::vector<unsigned char> ligne(lignes.GetBuffer(), lignes.GetBuffer() + size);
    std::vector<unsigned char> avant(GetGrid()->GetOldBufferLine(),
                                     GetGrid()->GetOldBufferLine() + size);
    // A line number of 0 in the grid's old buffer marks a new line, which has nothing to take out
    // of the totals.
    const bool existait = Vue(avant.data()).NumLigne() != 0;
    TotauxPiece apercu(entete.data());
    copie.Totaux().CopieCumuls(apercu);
    apercu.MajLigne(ligne.data(), existait && !m_insertionMultiple ? avant.data() : nullptr);
    apercu.CalcTaxes();
    apercu.CalcNetAPayer();
    m_view->AfficheTotaux(tx::rec::Piece(entete.data()));
}

void CFactureMsg::AfterWriteLine() {
    m_descriptionSaisie.reset();
    m_doc->SetModifiedFlag(TRUE);
    CLigne& lignes = Lignes();
    const int32_t position = GetGrid()->GetRowPosition(GetGrid()->GetFocusRow());
    const int size = lignes.GetSizeBuffer();
    // Copied out because the steps below load other lines into the same buffer.
    std::vector<unsigned char> ecrite(lignes.GetBuffer(), lignes.GetBuffer() + size);
    std::vector<unsigned char> avant(GetGrid()->GetOldBufferLine(),
                                     GetGrid()->GetOldBufferLine() + size);
    const bool existait = Vue(avant.data()).NumLigne() != 0;
    if (Vue(ecrite.data()).TypeLigne() != CLigne::kSousTotal) {
        MajTotaux(ecrite.data(), existait && !m_insertionMultiple ? avant.data() : nullptr);
        if (m_doc->Copie().Rec().NbSousTotaux() > 0) {
            MajSousTotalSuivant(ecrite.data(), existait ? avant.data() : nullptr);
            // The search for the subtotal left the buffer on another line; GenereComposants reads
            // the written one from it, so it is loaded again.
            lignes.RePos(position);
        }
        GenereComposants(existait ? avant : std::vector<unsigned char>());
        m_doc->UpdateAllViews(nullptr, tx::entry::kHintMontants);
    }
    m_doc->CompleteEcheances(false);
    if (m_view != nullptr)
        m_view->TypeNouvelleLigne() = CLigne::kArticle;
    m_lignePricee = false;
}

// Walks down from the row after the focused one and stops at the first subtotal it can read; rows
// without a record are skipped. A subtotal of 300 whose line goes from 100 to 120 becomes 300 -
// 100 + 120 = 320. The buffer stays on the last line read, so the caller must reposition it.
void CFactureMsg::MajSousTotalSuivant(const unsigned char* nouvelle,
                                      const unsigned char* ancienne) {
    EGrid& grid = *GetGrid();
    CLigne& lignes = Lignes();
    for (int row = grid.GetFocusRow() + 1; row < grid.GetRowCount(); ++row) {
        const int32_t pos = grid.GetRowPosition(row);
        if (pos < 0 || lignes.RePos(pos) < 0 || lignes.Rec().TypeLigne() != CLigne::kSousTotal)
            continue;
        if (ancienne != nullptr)
            lignes.CumulSousTotal(ancienne, false);
        lignes.CumulSousTotal(nouvelle, true);
        lignes.Update(pos);
        grid.Reset();
        return;
    }
}

// An empty avant means a new line. The written line must be in the lines' buffer and already in
// the totals, which is why later changes go to MajTotaux as replacements of it.
void CFactureMsg::GenereComposants(const std::vector<unsigned char>& avant) {
    CPieceTemp& copie = m_doc->Copie();
    CLigne& lignes = Lignes();
    CLigneComp& composants = *copie.LignesComp();
    const bool articleChange =
        !avant.empty() && Vue(avant.data()).CodeArticle() != lignes.Rec().CodeArticle();
    if (articleChange) {
        // The first component is asked for again after each deletion until none is left. This
        // comes before the item tests below, so a kit replaced by a plain item still loses its
        // components.
        for (int32_t pos = composants.GetFirstForLigne(avant.data()); pos >= 0;
             pos = composants.GetFirstForLigne(avant.data()))
            composants.DeleteOne(pos);
    }
    if (!IsVente() || !LitArticle())
        return;
    const int type = m_articles->Rec().TypeArticle();
    if (type != kTypeCompose && type != kTypeForfait)
        return;
    // The kit's price may be spread again over its components, which rewrites the line.
    std::vector<unsigned char> ligne(lignes.GetBuffer(),
                                     lignes.GetBuffer() + lignes.GetSizeBuffer());
    // Kept to tell whether GenererComposants changed the line, and as the state the totals give up
    // if it did.
    const std::vector<unsigned char> ecrite = ligne;
    composants.SetHeader(copie.GetBuffer());
    if (!composants.GenererComposants(ligne.data(),
                                      articleChange || avant.empty() ? nullptr : avant.data(),
                                      copie.GetBuffer(), true, false))
        return;
    const int32_t pos = GetGrid()->GetRowPosition(GetGrid()->GetFocusRow());
    if (ligne != ecrite) {
        std::memcpy(lignes.GetBuffer(), ligne.data(), ligne.size());
        lignes.CalcLigne(false);
        if (lignes.Update(pos) < 0)
            return;
        std::vector<unsigned char> ajustee(lignes.GetBuffer(),
                                           lignes.GetBuffer() + lignes.GetSizeBuffer());
        std::vector<unsigned char> ancienne = ecrite;
        MajTotaux(ajustee.data(), ancienne.data());
    }
    // The dialog object only adds up the components here and isn't opened. The line is loaded
    // again first, as the dialog and AjusteLigneForfait both work from the buffer.
    if (type == kTypeForfait && m_view != nullptr && lignes.RePos(pos) >= 0) {
        // The kit's price is that of its components, as the components dialog would hand it
        // back.
        CComposantsForfaitDlg kit(*m_doc, lignes.GetBuffer(), m_view);
        kit.CalculeTotaux();
        m_view->AjusteLigneForfait(lignes, kit.TotalVente(), kit.TotalCout());
    }
    RecalculeLigneComposee(pos);
}

// Compares the line's bytes before and after: an unchanged line returns true with no write and no
// change to the totals.
bool CFactureMsg::RecalculeLigneComposee(int32_t pos) {
    CPieceTemp& copie = m_doc->Copie();
    CLigne& lignes = Lignes();
    if (lignes.RePos(pos) < 0)
        return false;
    std::vector<unsigned char> avant(lignes.GetBuffer(),
                                     lignes.GetBuffer() + lignes.GetSizeBuffer());
    lignes.SetEcoMobilier(copie.GetBuffer(), lignes.Rec().CodeEcoMobilier(), copie.LignesComp());
    lignes.CalcLigne(false);
    if (std::equal(avant.begin(), avant.end(), lignes.GetBuffer()))
        return true;
    if (lignes.Update(pos) < 0) {
        // A failed write must not leave the new amounts in the shared buffer, so the earlier bytes
        // are put back.
        std::copy(avant.begin(), avant.end(), lignes.GetBuffer());
        return false;
    }
    std::vector<unsigned char> apres(lignes.GetBuffer(),
                                     lignes.GetBuffer() + lignes.GetSizeBuffer());
    MajTotaux(apres.data(), avant.data());
    return true;
}

// Relies on the buffer still holding the deleted line, which serves to find its components and to
// take its amounts out of the totals.
void CFactureMsg::AfterDeleteLine() {
    m_doc->SetModifiedFlag(TRUE);
    CPieceTemp& copie = m_doc->Copie();
    CLigne& lignes = Lignes();
    std::vector<unsigned char> supprimee(lignes.GetBuffer(),
                                         lignes.GetBuffer() + lignes.GetSizeBuffer());
    const int kind = Vue(supprimee.data()).TypeLigne();
    if (kind == CLigne::kArticle) {
        CLigneComp& composants = *copie.LignesComp();
        for (int32_t pos = composants.GetFirstForLigne(supprimee.data()); pos >= 0;
             pos = composants.GetFirstForLigne(supprimee.data()))
            composants.DeleteOne(pos);
        MajTotaux(nullptr, supprimee.data());
        if (copie.Rec().NbSousTotaux() > 0)
            copie.MajLignes(CPiece::kMajSansPrix);
        m_doc->UpdateAllViews(nullptr, tx::entry::kHintMontants);
    } else if (kind == CLigne::kSousTotal) {
        Piece piece = copie.Rec();
        // The count decides whether later writes and deletions update subtotals. It stops at 0: 2
        // becomes 1, 0 stays 0.
        piece.SetNbSousTotaux(int16_t(std::max(0, piece.NbSousTotaux() - 1)));
    }
    m_doc->CompleteEcheances(false);
}

// The row is ignored: the answer is for the line now in the buffer.
int CFactureMsg::GetIDBitmapLine(int) {
    switch (Lignes().Rec().TypeLigne()) {
    case CLigne::kSousTotal:
        return kImageSousTotal;
    case CLigne::kTexte:
        return kImageTexte;
    default:
        return 0;
    }
}

// Also puts the default height into the buffer of a line that has none, without writing the
// record: with a default of 20, a height of 0 becomes 20.
int CFactureMsg::GetSizeLine(int) {
    Ligne line = Lignes().Rec();
    if (line.HauteurLigne() <= 0)
        line.SetHauteurLigne(m_hauteurDefaut);
    return line.HauteurLigne();
}

void CFactureMsg::SetSizeLine(int row, int height) {
    EGrid* grid = GetGrid();
    if (grid == nullptr || height <= 0)
        return;
    if (row < 0) {
        m_hauteurDefaut = height;
        grid->SetDefaultRowHeight(height);
        // A new line being typed is the empty row's.
        if (grid->GetFocus() == EGrid::kNewRow)
            Lignes().Rec().SetHauteurLigne(height);
        return;
    }
    if (row == grid->GetFocusRow()) {
        Lignes().Rec().SetHauteurLigne(height);
        grid->SetModifyLine(true);
        m_doc->SetModifiedFlag(TRUE);
        return;
    }
    // Another line is rewritten at once, leaving the line being edited as it is.
    CLigneTemp autre;
    const int32_t pos = grid->GetRowPosition(row);
    if (pos < 0 || autre.RePos(pos) < 0)
        return;
    autre.Rec().SetHauteurLigne(height);
    if (autre.Update(pos) >= 0)
        m_doc->SetModifiedFlag(TRUE);
}

// AfficheTotauxEnSaisie changes only what is displayed, so showing the document's own header again
// is enough to undo its preview.
void CFactureMsg::OnCancel(int) {
    m_descriptionSaisie.reset();
    if (m_view != nullptr) {
        m_view->TypeNouvelleLigne() = CLigne::kArticle;
        // The line given up leaves the totals as they were.
        m_view->AfficheTotaux(m_doc->Copie().Rec());
    }
}
