// The electrical eco-tax (DEEE) of sales documents counted in their net to pay or left out of
// it: set on one document of the sales list ("&Ecxlure la DEEE", "&Inclure la DEEE") or on every
// document of the list's kind dated within a period ("Correction par intervalle de dates..."),
// each document then recalculated and written again. Including it again gives back an
// adjustment that only absorbed the eco-tax of a document that had none before.
#pragma once

#include "documents/CPiece.h"
#include "platform/ui/Controls.h"
#include "windows/bound/EDateEdit.h"
#include "windows/frames/GDialog.h"

#include <cstdint>

class CCorrectionDEEE : public GDialog {
public:
    enum : UINT {
        kTemplate = 28021,
        kDu = 28081,
        kAu = 28082,
        kExclure = 28105,
        kCorrectionParDates = 20546,
        kExclureDEEE = 20547,
        kInclureDEEE = 20548,
    };
    static constexpr UINT kMenu = 20642;

    CCorrectionDEEE(uint8_t kind, uint8_t exclure, CWnd* parent = nullptr);

    void SetExclure(uint8_t exclure) { m_exclure = exclure; }
    // Sets the choice on the document at `position`, recalculates and writes it; `message` says
    // so at the end. A position that designates no document is skipped.
    void CorrigerPiece(int32_t position, bool message);

protected:
    BOOL OnInitDialog() override;
    // Corrects every document of the kind dated from the first date to the second.
    void OnOK() override;
    void OnExclure();
    DECLARE_MESSAGE_MAP()

private:
    uint8_t m_kind;
    uint8_t m_exclure;
    unsigned char m_debut[4] = {};
    unsigned char m_fin[4] = {};
    EDateEdit m_du;
    EDateEdit m_au;
    CPiece m_pieces;
};
