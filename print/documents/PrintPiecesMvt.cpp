/*
 * Runs the sort part of a print dialog: clicks on the sort key, sub-total and grouping controls
 * are written at once into the print job that the caller passed in. The job is shared with the
 * base dialog and is not owned here, so it must outlive the dialog. Two flags decide what the user
 * can reach: whether sorting applies at all, and which sort key is active. Every change to either
 * one ends in EnableSortControls, which derives the enabled state of the radios and sub-total
 * boxes from the job rather than from the controls.
 */
#include "print/documents/PrintPiecesMvt.h"

#include "print/documents/PrintPieces.h"
#include "tables/base/AppTables.h"

using tx::print::SPrintPiece;

namespace {

// The clipboard and undo commands the dialog keeps from its parent window.
enum : UINT { kCmdCopy = 57634, kCmdCut = 57635, kCmdPaste = 57637, kCmdUndo = 57643 };

} // namespace

IMPLEMENT_DYNAMIC(CPrintPiecesMvt, CDlgPrintPieces)

BEGIN_MESSAGE_MAP(CPrintPiecesMvt, CDlgPrintPieces)
ON_BN_CLICKED(IDC_TRI_CODE_ARTICLE, OnTriCodeArticle)
ON_BN_CLICKED(IDC_TRI_DESIGNATION, OnTriDesignation)
ON_BN_CLICKED(IDC_TRI_FAMILLE, OnTriFamille)
ON_BN_CLICKED(IDC_TRI_LOCALISATION, OnTriLocalisation)
ON_BN_CLICKED(IDC_TRI_CODE_BARRE, OnTriCodeBarre)
ON_BN_CLICKED(IDC_SOUS_TOTAL_FAMILLE, OnSousTotalFamille)
ON_BN_CLICKED(IDC_SOUS_TOTAL_LOCALISATION, OnSousTotalLocalisation)
ON_BN_CLICKED(IDC_APPLIQUER_TRI, OnAppliquerTri)
ON_BN_CLICKED(IDC_TRI_DEPOT, OnTriDepot)
ON_COMMAND(kCmdCopy, OnEditCommand)
ON_COMMAND(kCmdCut, OnEditCommand)
ON_COMMAND(kCmdPaste, OnEditCommand)
ON_COMMAND(kCmdUndo, OnEditCommand)
ON_UPDATE_COMMAND_UI(kCmdCopy, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(kCmdCut, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(kCmdPaste, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(kCmdUndo, OnUpdateEditCommand)
END_MESSAGE_MAP()

CPrintPiecesMvt::CPrintPiecesMvt(SPrintPiece* job, tx::print::PieceSource* source, CWnd* parent)
    : CDlgPrintPieces(job, source, kTemplate, parent), m_mvtJob(job) {}

// Only attaches the controls to their members. No value travels through here, so a new option also
// needs its own click handler to reach the job.
void CPrintPiecesMvt::DoDataExchange(CDataExchange* pDX) {
    CDlgPrintPieces::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRI_DEPOT, m_triDepot);
    DDX_Control(pDX, IDC_APPLIQUER_TRI, m_appliquerTri);
    DDX_Control(pDX, IDC_TRI_CODE_ARTICLE, m_triCodeArticle);
    DDX_Control(pDX, IDC_TRI_DESIGNATION, m_triDesignation);
    DDX_Control(pDX, IDC_TRI_FAMILLE, m_triFamille);
    DDX_Control(pDX, IDC_TRI_LOCALISATION, m_triLocalisation);
    DDX_Control(pDX, IDC_TRI_CODE_BARRE, m_triCodeBarre);
    DDX_Control(pDX, IDC_SOUS_TOTAL_FAMILLE, m_sousTotalFamille);
    DDX_Control(pDX, IDC_SOUS_TOTAL_LOCALISATION, m_sousTotalLocalisation);
}

// The base call comes first because the button members can be used only once DoDataExchange has
// attached them to their windows.
BOOL CPrintPiecesMvt::OnInitDialog() {
    CDlgPrintPieces::OnInitDialog();
    m_triCodeArticle.SetCheck(m_mvtJob->TriCodeArticle ? 1 : 0);
    m_appliquerTri.EnableWindow(TRUE);
    // Grouping by warehouse means something only with more than the main warehouses.
    if (!AppTables::Get().PlusieursDepots())
        m_triDepot.ShowWindow(SW_HIDE);
    // Grouping starts off at each opening, whatever the job held before. The job and the box are
    // reset together so that they agree, even when the box is hidden and the user cannot change
    // it.
    m_mvtJob->TriDepot = false;
    m_triDepot.SetCheck(0);
    EnableSortControls();
    return TRUE;
}

// A sub-total needs both the sort and its own key: with AppliquerTri and TriFamille set, the
// family box is enabled and the location box is disabled.
void CPrintPiecesMvt::EnableSortControls() {
    const bool on = m_mvtJob->AppliquerTri;
    for (CButton* radio :
         {&m_triCodeArticle, &m_triDesignation, &m_triFamille, &m_triLocalisation, &m_triCodeBarre})
        radio->EnableWindow(on);
    m_sousTotalFamille.EnableWindow(on && m_mvtJob->TriFamille);
    m_sousTotalLocalisation.EnableWindow(on && m_mvtJob->TriLocalisation);
}

// Each flag receives the result of comparing its member pointer with `key`, so exactly one ends up
// true: for TriFamille, that one becomes true and the other four false. A new sort key must join
// this list, or it would stay set beside another.
void CPrintPiecesMvt::ChooseSortKey(bool SPrintPiece::*key) {
    for (bool SPrintPiece::*flag :
         {&SPrintPiece::TriCodeArticle, &SPrintPiece::TriDesignation, &SPrintPiece::TriFamille,
          &SPrintPiece::TriLocalisation, &SPrintPiece::TriCodeBarre})
        m_mvtJob->*flag = flag == key;
    EnableSortControls();
}

void CPrintPiecesMvt::OnTriCodeArticle() {
    ChooseSortKey(&SPrintPiece::TriCodeArticle);
}

void CPrintPiecesMvt::OnTriDesignation() {
    ChooseSortKey(&SPrintPiece::TriDesignation);
}

void CPrintPiecesMvt::OnTriFamille() {
    ChooseSortKey(&SPrintPiece::TriFamille);
}

void CPrintPiecesMvt::OnTriLocalisation() {
    ChooseSortKey(&SPrintPiece::TriLocalisation);
}

void CPrintPiecesMvt::OnTriCodeBarre() {
    ChooseSortKey(&SPrintPiece::TriCodeBarre);
}

void CPrintPiecesMvt::OnSousTotalFamille() {
    m_mvtJob->SousTotalFamille = m_sousTotalFamille.GetCheck() != 0;
}

void CPrintPiecesMvt::OnSousTotalLocalisation() {
    m_mvtJob->SousTotalLocalisation = m_sousTotalLocalisation.GetCheck() != 0;
}

// The chosen key stays in the job when the sort is switched off, so switching it on again finds
// the same radio in force.
void CPrintPiecesMvt::OnAppliquerTri() {
    m_mvtJob->AppliquerTri = m_appliquerTri.GetCheck() != 0;
    EnableSortControls();
}

void CPrintPiecesMvt::OnTriDepot() {
    m_mvtJob->TriDepot = m_triDepot.GetCheck() != 0;
}
