// "Relation Client" deal assignment: a deal code and a subject written on the documents
// selected in a sales document list, each document's sale action following it, or on the line
// (or else the document) being entered, or on an action record (the actions a letter run
// files), whose caller saves it. A document
// locked on another workstation keeps its sale action as it was; a refused distant operation
// or a failed save ends the run (the documents already done keep their new values) and the
// dialog stays open.
#pragma once

#include "core/Chaine.h"
#include "crm/AffairePiece.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <vector>

class CPiece;

class CAffecterAffaireDlg : public GDialog {
public:
    enum : UINT { kTemplate = 4532, kCodeAffaire = 26361, kObjet = 26477 };
    // The width of a document's subject (its deal code is a deal's 7 bytes).
    static constexpr int kObjetPieceWidth = tx::crm::kObjetPieceWidth;

    CAffecterAffaireDlg(std::vector<int32_t> selection, CWnd* parent);
    // On a line record of the document being entered, or on the document record itself when
    // `line` is null; OK leaves the values in the record for the caller to save.
    CAffecterAffaireDlg(unsigned char* line, unsigned char* piece, CWnd* parent);
    // On an action record (`tx::rec::HistAction`): OK leaves the values in it.
    struct ActionRecord {
        unsigned char* record;
    };
    CAffecterAffaireDlg(ActionRecord action, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The record being entered that the dialog shows and sets (none for a selection), with
    // where it keeps its deal code and subject.
    struct Enregistrement {
        unsigned char* record;
        uint32_t affaire, objet;
        int objetWidth;
    };
    Enregistrement Cible() const;
    // The document's sale action given the dialog's deal and subject; false when it could not
    // be written.
    bool MajActionVente(const CPiece& piece);

    std::vector<int32_t> m_selection;
    unsigned char* m_ligne = nullptr;
    unsigned char* m_piece = nullptr;
    unsigned char* m_action = nullptr;
    CComboBox m_objets;
    Chaine m_affaire, m_objet;
};
