// The measure of the lists' operations, kept per user under "GDataCount\<operation>\<table>":
// one key per run, the last 20 runs kept, numbered on from "RefreshCount". A run holds the
// program's version and the dossier's company, the table counters before and their increase
// over the operation (tables constructed, link readings, item computed fields), the rows shown
// and the table's records, the total time and the time per line.
//
// One measure runs at a time in the process: a start while one runs, or a stop while none
// runs, is refused (false, nothing written), so only the outermost of nested operations is
// measured, and whichever list started it completes it.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class CGridCtrl;
class EDataTable;

class CListTiming {
public:
    // Measures are written only when `on`; refused calls are refused all the same.
    explicit CListTiming(bool on) : m_on(on) {}

    // The process's measure, on when the environment's options have bit 0x4 or 0x400 (read
    // once, at the first call).
    static CListTiming& Process();

    // Start (`name`, null: "???") or stop the measure; true when accepted and written.
    bool Measure(bool start, const char* name, EDataTable* table, CGridCtrl* grid);

private:
    void Start(const char* name, EDataTable* table);
    void Stop(EDataTable* table, CGridCtrl* grid);

    bool m_on;
    bool m_running = false;
    long m_construct = 0;
    long m_readLinks = 0;
    long m_calcExt = 0;
    int64_t m_startMs = 0;
    Chaine m_listKey;
    int32_t m_run = 0;
};

class CBrowseGridMethod;

// Times one operation of a list through its controller for the life of the scope (nothing
// without a controller, nothing when another measure runs).
class CTimedOperation {
public:
    CTimedOperation(CBrowseGridMethod* method, const char* name);
    ~CTimedOperation();
    CTimedOperation(const CTimedOperation&) = delete;
    CTimedOperation& operator=(const CTimedOperation&) = delete;

private:
    CBrowseGridMethod* m_method;
    bool m_started;
};
