// The base of every table class: the engine's table plus what every table of the program does
// the same way. Link reading is off by default; attaching an outside buffer re-initialises it
// (unless told not to); Unlock without a current record does nothing; GetNbDatas(true) counts
// the records a walk through the range and the filter gives (without reading them when nothing
// can be refused); transactions set the application's flag; long
// engine operations show a status text and the wait cursor and stop on Ctrl+Break.
#pragma once

#include "platform/engine/EDataTable.h"

#include <memory>
#include <typeinfo>
#include <vector>

class CWnd;
class EAuxImport;
class ErFieldComposite;

// The status-bar text shown while a long operation runs; removed when destroyed.
class CStatusText {
public:
    explicit CStatusText(const Chaine& text);
    ~CStatusText();
    CStatusText(const CStatusText&) = delete;
    CStatusText& operator=(const CStatusText&) = delete;
};

class GDataTable : public EDataTable {
public:
    explicit GDataTable(int tableNumber);
    GDataTable(int tableNumber, const char* fileName, int placement, int openMode, bool flag);
    GDataTable(DRubric* rubric, const Chaine& path, int openMode, bool flag);
    ~GDataTable() override;

    void AttachBuffer(void* buffer, int size) override;
    void SetInitBufferOnAttach(int on) { InitBufferOnAttach = on; }
    void Unlock() override;
    int64_t GetNbDatas(bool exact) override;
    // Whether IsInFilter passes every record while no filter value or condition is set, so that
    // an exact count is the range's. A table class that filters on its own answers true only
    // while its criteria are off, and only for itself (IsExactly): a class derived from it may
    // refuse records of its own.
    virtual bool PassesEveryRecord() const { return IsExactly<GDataTable>(); }
    bool StartTransaction() override;
    bool CloseTransaction() override;
    bool AbortTransaction() override;
    void ReadLinks() override;
    bool OnLongOperationDetected(int) override;
    void OnLongOperationEnded() override;

    // Import of one source file, called by the import driver: InitImporte once, then for each
    // source record OnImporte (OnImporteSeek, OnImporteFieldsInBuffer with whether a stored
    // record was found, OnVerifyImporte, then the insert or update), then EndImporte once.
    // The auxiliary record is attached to this table's buffer before InitImporte. A false
    // result of the fill or the check refuses the record: nothing of it is written, and the
    // reason is left in the auxiliary record's text. The auxiliary record's first four
    // counters count the records created, updated, refused and failed to write.
    virtual bool InitImporte(ErFieldComposite& fields, EAuxImport& aux);
    virtual bool OnVerifyImporte() { return true; }
    virtual bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists);
    virtual bool OnImporte(ErFieldComposite& record, EAuxImport& aux);
    virtual int32_t OnImporteSeek(ErFieldComposite& record, EAuxImport& aux);
    virtual void EndImporte(EAuxImport&) {}

    // Whether the current record may be deleted: the table's own check of what still uses it
    // (its IsSupprimable), which every deletion asks before DeleteOne, from a list or a card.
    // When it refuses it has told the user under `parent`, or, when `reason` is given and the
    // check can say it in a line, left its reason there for a deletion of several records to
    // list at the end. True for a table that has no check.
    virtual bool CanDeleteRecord(CWnd* parent, Chaine* reason);

    static long NbGDataConstruct;
    static long NbGDataReadLinks;

protected:
    template <class Table> bool IsExactly() const { return typeid(*this) == typeid(Table); }

    // The value of the import's seek key taken from the imported record (the key's length);
    // empty without a seek key.
    std::vector<unsigned char> ImporteSeekValue(ErFieldComposite& record, EAuxImport& aux);

    std::unique_ptr<CStatusText> StatusText;
    int LongOperationMode = 1;
    int InitBufferOnAttach = 1;

private:
    void SetUp();
};

// Brackets a deletion run: BeginDelete now, EndDelete when the scope is left, however it is.
class EDeleteGuard {
public:
    explicit EDeleteGuard(EDataTable* table) : m_table(table) { m_table->BeginDelete(); }
    ~EDeleteGuard() { m_table->EndDelete(); }
    EDeleteGuard(const EDeleteGuard&) = delete;
    EDeleteGuard& operator=(const EDeleteGuard&) = delete;

private:
    EDataTable* m_table;
};
