// The question asked when a document is saved with down payments that call for a deposit
// invoice: the payments listed, all ticked, the user unticking those that get none.
#pragma once

#include "documents/EcritureReglements.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CGenererFA : public GDialog {
    DECLARE_DYNAMIC(CGenererFA)
public:
    static constexpr UINT kTemplate = 4491;
    enum : UINT { kListe = 26415 };

    explicit CGenererFA(CWnd* parent = nullptr);

    // Appends a payment (its record) to the list, ticked.
    void AddReglement(const std::vector<unsigned char>& paiement);
    // The answer for the i-th payment added: true generates its deposit invoice.
    bool GetFlag(size_t i) const { return i < m_flags.size() && m_flags[i]; }

    CCheckListBox& GetListe() { return m_liste; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CCheckListBox m_liste;
    std::vector<std::vector<unsigned char>> m_paiements;
    std::vector<bool> m_flags;
};

// The deposit-invoice question of the document's save, answered with the dialog.
class ChoixFacturesAcompteDlg final : public tx::documents::ChoixFacturesAcompte {
public:
    explicit ChoixFacturesAcompteDlg(CWnd* parent) : m_parent(parent) {}
    std::vector<bool> Choisit(const std::vector<std::vector<unsigned char>>& paiements) override;

private:
    CWnd* m_parent;
};
