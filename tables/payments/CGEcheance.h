// Due dates: one instalment of a commercial document per record, with what has been paid of it
// and in which currency, matched to payments through a matching number. Every write keeps the
// amount spread over its document's due dates and the due-date statistics in step, in the same
// transaction as the write itself.
#pragma once

#include "dictionary/rec/GEcheance.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"

#include <memory>

class CDevises;
class CWnd;

// What a due-date schedule print restricts the due dates to.
struct sFiltreEcheances {
    EDate pieceDu, pieceAu, echeanceDu, echeanceAu;
    char prefixeDebut[4] = {};
    int32_t numeroDebut = 0;
    char prefixeFin[4] = {};
    int32_t numeroFin = 0;
    // Turns on the due-date and document-range tests.
    uint8_t actif = 0;
};

class CGEcheance : public GDataTable {
public:
    CGEcheance();
    ~CGEcheance() override;

    tx::rec::GEcheance Rec() const { return tx::rec::GEcheance(GetBuffer()); }
    bool IsTemp() const { return m_temp; }

    int32_t Insert() override;
    // The insert of a due date built for `piece` (a document record's table), whose total due
    // goes into the due date.
    int32_t InsertPourPiece(GDataTable* piece);
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
    void CalcExtensions() override;
    bool IsInFilter() override;
    // The filter belongs to the caller, who keeps it alive while attached; null detaches it.
    void SetFiltre(const sFiltreEcheances* filtre) { m_filtre = filtre; }

    // Numbers the due date in the buffer after the last one of its document (kind `kind`) in
    // the table it is written to: a working copy among its own due dates (`temp` is kept for
    // the callers' sake: the object itself knows).
    void SetNextNumLigne(int kind, bool temp);
    // The document's total due (net to pay and payments received) into the due date.
    void SetTotalPiece(const GDataTable* piece);
    // Matching numbers of a party: the next positive one (from 10), and the one below the
    // lowest in use (-1 when it has none).
    int32_t GetNextPointage(const char* codeTiers, uint8_t cote);
    int32_t GetPrevPointage(const char* codeTiers, uint8_t cote);
    // Carries the remaining amount into the due-date total of `piece`, or of the stored
    // document (rewritten) when null; false when the stored document cannot be rewritten.
    bool MajResteDuPiece(GDataTable* piece, bool soustraire);
    // False after a warning when a due date of this invoice falls before its date.
    bool CheckDateEcheances(CWnd* parent, const GDataTable& piece);

    static constexpr int kTable = tx::rec::GEcheance::kTable;

protected:
    CGEcheance(int table, const char* file, int placement, int openMode, bool flag);

    bool m_temp = false;

private:
    // What every write does first: currency copies, statistics and the document's due-date
    // total. False when a record it must write cannot be.
    bool MajStatEcheances(GDataTable* piece, int32_t pos, bool insertion, bool suppression);
    bool MajStatistique(const EDate& ancienneDate, double ancien, const EDate& nouvelleDate,
                        double nouveau, bool insertion, bool suppression);
    void ArrondiMontants();
    // Runs `lecture` on the stored record at `pos` (the current one for -1), then puts the
    // buffer back as it was; false when the record cannot be read or `lecture` fails.
    template <class Lecture> bool SurStocke(int32_t pos, Lecture lecture);
    CDevises& Devises();

    const sFiltreEcheances* m_filtre = nullptr;
    std::unique_ptr<CDevises> m_devises;
};

class CGEcheanceTemp : public CGEcheance {
public:
    CGEcheanceTemp();
};
