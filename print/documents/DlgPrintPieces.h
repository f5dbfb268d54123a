// CDlgPrintPieces: the print dialog of commercial documents. Over the document print job it
// lets the user choose the copies, the model (with or without tax, or each document's default
// model), the print in euro and, for quotes, orders, delivery notes and invoices, a second
// document printed with another kind's model on its own printer, and the deposit invoices of
// the documents. Its choices are kept per user and per model family in the settings. Its print
// menu (drop-down of "Aperçu") ends it with print, PDF or preview.
#pragma once

#include "platform/report/PrintBase.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "print/framework/DlgPrintDefault.h"

#include <cstdint>
#include <vector>

namespace tx::print {
class PieceSource;
class SPrintPiece;
} // namespace tx::print

class CDlgPrintPieces : public CDlgPrintDefault {
    DECLARE_DYNAMIC(CDlgPrintPieces)
public:
    static constexpr UINT kTemplate = 4118;
    enum : UINT {
        IDC_COPIES = 25289,
        IDC_COPIES_SPIN = 26782,
        IDC_PRINT_AT_VALIDATION = 26065,
        IDC_MODELS_TTC = 25041,
        IDC_DEFAULT_MODEL = 27578,
        IDC_DEPOSIT_GROUP = 25924,
        IDC_DEPOSIT_CHECK = 26066,
        IDC_DEPOSIT_COPIES_LABEL = 26003,
        IDC_DEPOSIT_COPIES = 25298,
        IDC_DEPOSIT_COPIES_SPIN = 26789,
        IDC_DEPOSIT_MODEL = 27022,
        IDC_SECOND_GROUP = 25922,
        IDC_SECOND_CHECK = 26064,
        IDC_SECOND_COPIES_LABEL = 26001,
        IDC_SECOND_COPIES = 25294,
        IDC_SECOND_COPIES_SPIN = 26786,
        IDC_SECOND_KIND_LABEL = 26503,
        IDC_SECOND_KIND = 25664,
        IDC_SECOND_DEFAULT_MODEL = 26540,
        IDC_SECOND_TTC = 27331,
        IDC_SECOND_MODEL = 27021,
        IDC_SECOND_PRINTER_LABEL = 26502,
        IDC_SECOND_PRINTER = 26234,
        IDC_SEPARATOR = 26413,
    };

    // `source`: the document open in its window, or none (a list's selection).
    CDlgPrintPieces(tx::print::SPrintPiece* job, tx::print::PieceSource* source,
                    UINT templateId = 0, CWnd* parent = nullptr);

    bool ValidateOptions() override;

    // What the document print takes from the dialog once it has closed.
    bool PrintsSecond() const { return m_printSecond; }
    bool PrintsDeposits() const { return m_printDeposits; }
    int GetSecondKind() const { return m_secondKind; }
    int GetSecondPrinter() const { return m_secondPrinter; }
    const tx::report::SPrintBase& GetSecond() const { return m_second; }
    const tx::report::SPrintBase& GetDeposit() const { return m_deposit; }
    Chaine GetCaption() const { return m_caption; }
    bool IsSecondShown() const { return m_secondShown; }
    bool IsDepositShown() const { return m_depositShown; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void FillTypesPiece2(int kind);
    void FillImprimantesPiece2();
    void FillModelesPiece2(int entry);
    void FillModelesAcompte();
    void OnImprimerAutreModele();
    void OnInclureAcomptes();
    void OnModelesTTC();
    void OnChangeTypePiece2();
    void OnModeleDefaut();
    void OnModeleDefautPiece2();
    void OnDepositDropDown();
    void OnSpin(NMHDR* header, LRESULT* result);
    LRESULT OnCopiesChanged(WPARAM id, LPARAM);
    // Shows the second document's group (kinds 20 to 23) and the deposit group.
    void ShowSecondGroup();
    void ShowDepositGroup();
    void EnableSecondControls();
    // Closes the gap that a hidden group leaves.
    void CompactLayout();
    bool KeepsModelPerDocument() const;
    DECLARE_MESSAGE_MAP()

    tx::print::SPrintPiece* m_pieceJob;
    tx::print::PieceSource* m_source;
    tx::report::SPrintBase m_second;
    tx::report::SPrintBase m_deposit;
    Chaine m_key;
    Chaine m_caption;
    bool m_printSecond = false;
    bool m_printDeposits = false;
    bool m_taxIncluded = false;
    int m_kind = 0;
    int m_secondKind = 0;
    int m_secondPrinter = 0;
    bool m_secondShown = false;
    bool m_depositShown = false;
    int m_copies = 1, m_secondCopies = 1, m_depositCopies = 1;
    int m_defaultModel = 1, m_secondDefaultModel = 1;
    CIconCombo m_secondKindCombo;
    CIconCombo m_secondModelCombo;
    CIconCombo m_secondPrinterCombo;
    CIconCombo m_depositModelCombo;
    CSpinButtonCtrl m_copiesSpin, m_secondCopiesSpin, m_depositCopiesSpin;
};
