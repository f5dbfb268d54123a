// The history of accounting transfers. Deleting a transfer deletes what it produced in the
// accounting tables (entries, analytical entries, due dates, payments) in the same
// transaction; when any part fails nothing is deleted and the failing part is reported.
#pragma once

#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dossier/GDataTable.h"

// The settings a transfer ran with, as its history keeps them.
struct sParamTransfert {
    int32_t parametre1 = 0;
    int32_t parametre2 = 0;
    uint8_t options[4] = {};
    int32_t parametre3 = 0;
    uint8_t options2[2] = {};
};

// The accounting tables that hold what a transfer produced; the accounting layer gives them.
class IComptaTransferee {
public:
    enum Table { kEcritures, kAnalytiques, kEcheances, kReglements };
    virtual ~IComptaTransferee() = default;
    // Deletes every record of the table that carries the transfer's identifier.
    virtual bool SupprimeTransfert(Table table, int32_t identifiant) = 0;
};

class CHistoTransfertsCompta : public GDataTable {
public:
    // What a delete could not do.
    enum Echec {
        kAucun,
        kCascadeInactive, // the table was opened without its cascade: nothing deleted
        kComptaAbsente,   // no accounting tables to delete from
        kHistorique,      // the transfer record itself
        kEcritures,
        kAnalytiques,
        kEcheances,
        kReglements,
    };

    // Without settings the cascade is off: the table can be read, not added to or deleted from.
    CHistoTransfertsCompta();
    explicit CHistoTransfertsCompta(const sParamTransfert& settings);

    tx::rec::HistoTransfertsCompta Rec() const {
        return tx::rec::HistoTransfertsCompta(GetBuffer());
    }
    void SetCompta(IComptaTransferee* compta) { m_compta = compta; }
    // Whether transfers are recorded (the table was opened with its settings).
    bool Enregistre() const { return m_cascade; }
    // The identifier of the current transfer: the first long of its record.
    int32_t IdentifiantCourant() const;

    // Records a transfer dated today with its settings; the insert's result, -1 with the
    // cascade off.
    int32_t AddTransfert(const sParamTransfert& settings);
    bool DeleteOne(int32_t pos = -1) override;
    Echec GetEchec() const { return m_echec; }
    // Whether the table was opened to add and delete transfers (with its settings).
    bool HasCascade() const { return m_cascade; }

    static constexpr int kTable = tx::rec::HistoTransfertsCompta::kTable;

private:
    void CopieParametres(const sParamTransfert& settings);

    bool m_cascade = false;
    IComptaTransferee* m_compta = nullptr;
    Echec m_echec = kAucun;
};
