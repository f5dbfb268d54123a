/*
 * Proposes the linked items of one document line and returns the line records to insert.
 * ProposeArticlesLies drives the work: it limits m_liens to the line's item, copies those records,
 * shows the dialog when needed, has the lines built and puts the copies back. The check marks live
 * in the linked-item records themselves, which the grid and the select-all buttons change
 * directly, so saving, building and restoring must stay in that order. The column layout and
 * window place are loaded when the dialog opens and stored when it is destroyed.
 */
#include "entry/selection/SelectArtLies.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "documents/LignesLiees.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CSelectArtLies, GDialog)

BEGIN_MESSAGE_MAP(CSelectArtLies, GDialog)
ON_BN_CLICKED(CSelectArtLies::kToutSelectionner, OnToutSelectionner)
ON_BN_CLICKED(CSelectArtLies::kToutDeselectionner, OnToutDeselectionner)
ON_COMMAND(CSelectArtLies::kCmdProprietes, OnProprietes)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace ids = tx::res::ids;

namespace {
// "Insertion automatique des articles liés", a byte of the company record that the dictionary
// does not name.
constexpr size_t kOptionInsertionAuto = 3371;
// The linked items' filter that hides the links to an item that is not active.
constexpr int kFiltreActifs = 1;
// Length of key 0. RestaureArtLies fills a buffer of this size with both item codes, so it must
// match their two widths together.
constexpr int kCleLien = 34;

bool InsertionAutomatique() {
    // A company record that cannot be read, or is too short to hold the byte, counts as off, and
    // the dialog is then shown.
    CSociete societe;
    return societe.ReadSociete() >= 0 && size_t(societe.GetSizeBuffer()) > kOptionInsertionAuto &&
           societe.GetBuffer()[kOptionInsertionAuto] != 0;
}
} // namespace

bool CGridMsgSelectArtLies::IsEditCol(uint32_t column) {
    // Nothing can be edited without a focused line, and the linked item's code stays locked on
    // every line.
    return GetGrid() != nullptr && GetGrid()->GetFocus() >= 0 &&
           column != CSelectArtLies::kColArticleLie;
}

bool CGridMsgSelectArtLies::BeforeWriteLine() {
    tx::rec::ArtLie lien(GetGrid()->GetData()->GetBuffer());
    // The sign is dropped before the line is written: -3 typed is stored as 3.
    lien.SetQteLiee(std::fabs(lien.QteLiee()));
    return true;
}

void CGridMsgSelectArtLies::OnMenu(int, CPoint point) {
    if (GetGrid() != nullptr)
        EGridLayout::ShowHeadingMenu(*GetGrid(), point, &m_owner);
}

CSelectArtLies::CSelectArtLies(const unsigned char* ligne, const unsigned char* piece, CWnd* parent)
    : GDialog(kTemplate, parent), m_parent(parent),
      m_ligne(ligne, ligne + CLigne().GetSizeBuffer()),
      m_piece(piece, piece + CPiece().GetSizeBuffer()), m_msg(*this) {
    // Set before the first walk, so the copies, the marks and the grid all cover the same links.
    m_liens.SetFilter(nullptr, kFiltreActifs);
}

void CSelectArtLies::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kArticle, m_article);
    DDX_Control(pDX, kDesignation, m_designation);
}

BOOL CSelectArtLies::OnInitDialog() {
    GDialog::OnInitDialog();
    const tx::rec::Ligne ligne(m_ligne.data());
    m_article.SetWindowText(std::string(ligne.CodeArticle()).c_str());
    m_designation.SetWindowText(std::string(ligne.Designation()).c_str());
    m_article.SetTitleFont();
    m_designation.SetTitleFont();
    if (CWnd* place = GetDlgItem(kGrille)) {
        // The grid is created inside the placeholder's widget and takes the next identifier, as
        // kGrille already belongs to the placeholder.
        m_grille.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kGrille + 1);
        auto* layout = new QVBoxLayout(place->GetWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_grille.GetWidget());
    }
    m_grille.AttachMsg(&m_msg);
    m_grille.AttachData(&m_liens);
    m_caption = GetWindowText().c_str();
    // The default columns are added only when no saved layout could be loaded.
    if (!m_layout.Load(m_grille, m_caption))
        for (uint32_t column :
             {kColSelection, kColArticleLie, kColQuantite, kColProportionnel, kColGratuit})
            m_grille.AddCol(column);
    EGridSettings(m_caption.c_str()).RestoreWindowPlacement(this, m_caption.c_str());
    m_grille.Reset();
    if (m_grille.GetRowCount() > 0)
        m_grille.SetFocusLine(0);
    return TRUE;
}

void CSelectArtLies::OnDestroy() {
    // Saved before the base class handles the destruction, while the grid and window can still be
    // read.
    m_layout.Save(m_grille);
    EGridSettings(m_caption.c_str()).SaveWindowPlacement(this, m_caption.c_str());
    GDialog::OnDestroy();
}

void CSelectArtLies::SelectionneTout(bool selection) {
    // The line being edited is saved first; if that is refused, no mark is changed.
    if (!m_grille.SaveCurrent())
        return;
    for (int32_t pos = m_liens.GetFirst(); pos >= 0; pos = m_liens.GetNext())
        if ((m_liens.Rec().bLienActif() != 0) != selection) {
            // Only records whose mark differs are written; the grid is reloaded once, after the
            // walk.
            m_liens.Rec().SetbLienActif(selection ? 1 : 0);
            m_liens.Update(pos);
        }
    m_grille.Reset();
}

void CSelectArtLies::SauveArtLies(bool explicite) {
    m_copies.clear();
    for (int32_t pos = m_liens.GetFirst(); pos >= 0; pos = m_liens.GetNext()) {
        // The copy is taken before the mark is cleared, so it holds the original state. Without an
        // explicit request the marks stay, and serve as the default choice.
        m_copies.emplace_back(m_liens.GetBuffer(), m_liens.GetBuffer() + m_liens.GetSizeBuffer());
        if (explicite && m_liens.Rec().bLienActif() != 0) {
            m_liens.Rec().SetbLienActif(0);
            m_liens.Update(pos);
        }
    }
}

void CSelectArtLies::RestaureArtLies() {
    // A separate table object is used, so the range and filter set on m_liens play no part in the
    // lookup.
    CArtLie liens;
    for (const std::vector<unsigned char>& copie : m_copies) {
        // Key 0: the main item's code, then the linked item's.
        using tx::rec::ArtLie;
        char cle[kCleLien];
        std::memcpy(cle, copie.data() + ArtLie::kCodeArticlePrincipalOffset,
                    ArtLie::kCodeArticlePrincipalWidth);
        std::memcpy(cle + ArtLie::kCodeArticlePrincipalWidth,
                    copie.data() + ArtLie::kCodeArticleLieOffset, ArtLie::kCodeArticleLieWidth);
        if (const int32_t pos = liens.GetEqual(0, cle, kCleLien); pos >= 0) {
            // The whole record is put back, quantities included, not just the mark. A link no
            // longer found is skipped rather than created again.
            std::memcpy(liens.GetBuffer(), copie.data(), copie.size());
            liens.Update(pos);
        }
    }
}

std::vector<std::vector<unsigned char>> CSelectArtLies::ProposeArticlesLies(bool explicite,
                                                                            bool inclureLigne) {
    const tx::rec::Ligne ligne(m_ligne.data());
    const std::string code(ligne.CodeArticle());
    m_liens.SetRangeArticle(code);
    SauveArtLies(explicite);
    std::vector<std::vector<unsigned char>> lignes;
    if (inclureLigne)
        lignes.push_back(m_ligne);
    // An item without links never opens the dialog. With links, an explicit request opens it even
    // under automatic insertion.
    const bool montre = !m_copies.empty() && (explicite || !InsertionAutomatique());
    const bool construit = montre ? DoModal() == IDOK : !m_copies.empty();
    // ConstruitLignesLiees receives the code, the document and the quantity but not the marks, so
    // it must run before RestaureArtLies puts the old ones back. After a cancel only the line
    // itself, if asked for, is returned.
    if (construit)
        for (std::vector<unsigned char>& liee :
             tx::documents::ConstruitLignesLiees(code, m_piece.data(), ligne.Quantite()))
            lignes.push_back(std::move(liee));
    // With neither a dialog nor an explicit request the table was not touched, so there is nothing
    // to put back.
    if (montre || explicite)
        RestaureArtLies();
    if (explicite && m_copies.empty())
        TaskMessageBox(m_parent, Chaine().FormatRes(ids::kAucunArticleLie, code.c_str()), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
    return lignes;
}
