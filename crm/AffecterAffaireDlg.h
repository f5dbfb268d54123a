// "Relation Client" deal assignment: a deal code and a subject written on the documents
// selected in a sales document list, each document's sale action following it. A document
// locked on another workstation keeps its sale action as it was; a refused distant operation
// or a failed save ends the run (the documents already done keep their new values) and the
// dialog stays open.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <vector>

class CPiece;

class CAffecterAffaireDlg : public GDialog {
public:
    enum : UINT { kTemplate = 4532, kCodeAffaire = 26361, kObjet = 26477 };
    // The width of a document's subject (its deal code is a deal's 7 bytes).
    static constexpr int kObjetPieceWidth = 71;

    CAffecterAffaireDlg(std::vector<int32_t> selection, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The document's sale action given the dialog's deal and subject; false when it could not
    // be written.
    bool MajActionVente(const CPiece& piece);

    std::vector<int32_t> m_selection;
    CComboBox m_objets;
    Chaine m_affaire, m_objet;
};
