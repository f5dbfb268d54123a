// The progress window of an import of received documents: the documents and the lines of the
// current one, with the title of the document and the designation of the line. While it is
// open its owner is disabled.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CImportPieces : public CDialog {
    DECLARE_DYNAMIC(CImportPieces)
public:
    static constexpr UINT kTemplate = 4504;
    enum : UINT { kPieces = 26468, kLignes = 25010, kPiece = 26157, kLigne = 25967 };

    CImportPieces() = default;
    ~CImportPieces() override;

    BOOL Create(CWnd* owner);
    BOOL DestroyWindow() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void SetPieces(int low, int high) { m_pieces.SetRange(short(low), short(high)); }
    void SetPiece(int pos) { m_pieces.SetPos(pos); }
    void SetLignes(int low, int high) { m_lignes.SetRange(short(low), short(high)); }
    void SetLigne(int pos) { m_lignes.SetPos(pos); }
    void SetTitrePiece(const Chaine& text) { SetDlgItemDataText(kPiece, text.c_str()); }
    void SetTitreLigne(const Chaine& text) { SetDlgItemDataText(kLigne, text.c_str()); }

private:
    CProgressCtrl m_pieces;
    CProgressCtrl m_lignes;
    CWnd* m_owner = nullptr;
};
