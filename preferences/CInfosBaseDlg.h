// What the open dossier's database holds: the version of its database engine and, for ten main
// tables, the table's title, its number of records and the format of its records. A table's
// records are in the format of the dossier's dictionary version (an upgrade rewrites them all
// to it), so that version is the format shown for each table the database holds. A table the
// database does not hold yet shows no records and no format; one the dictionary does not know
// keeps its row as the template has it. Read-only.
#pragma once

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Villes.h"
#include "windows/frames/GDialog.h"

#include <cstdint>

class EDataTable;

class CInfosBaseDlg : public GDialog {
    DECLARE_DYNAMIC(CInfosBaseDlg)
public:
    enum : UINT { IDD = 4053, kVersionMoteur = 26762, kPremiereLigne = 25840 };
    // The tables shown, in order; row r shows title, count and format in the controls
    // kPremiereLigne + 3r, +1 and +2.
    static constexpr uint32_t kTables[] = {tx::rec::Article::kTable, tx::rec::Client::kTable,
                                           tx::rec::Piece::kTable,   tx::rec::Ligne::kTable,
                                           tx::rec::Famille::kTable, tx::rec::Representant::kTable,
                                           tx::rec::Villes::kTable,  tx::rec::GEcheance::kTable,
                                           tx::rec::Fourn::kTable,   tx::rec::Paiement::kTable};

    explicit CInfosBaseDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

private:
    void FillRow(size_t row, uint32_t table);
    void ShowEngineVersion(EDataTable& data);

    bool m_versionShown = false;
};
