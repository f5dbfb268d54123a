// The table base of the program.
#include "dossier/GDataTable.h"

#include "dossier/AppContext.h"
#include "platform/engine/WalkResume.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

// Gives the program's tables their shared behaviour on top of the engine's table. The constructors
// end in SetUp, which puts filter, link reading and long-operation handling in a known state. The
// transaction methods mirror the engine's state into the application's flag. During a long
// operation the engine's callbacks work as a pair around StatusText: the first detection creates
// it and starts the wait cursor, and the end releases both. A missing user interface is accepted
// throughout, so the same tables work without one.
long GDataTable::NbGDataConstruct = 0;
long GDataTable::NbGDataReadLinks = 0;

namespace {}

CStatusText::CStatusText(const Chaine& text) {
    if (LongOperationUi* ui = AppContext::Get().longOperationUi)
        ui->ShowStatus(text);
}

CStatusText::~CStatusText() {
    if (LongOperationUi* ui = AppContext::Get().longOperationUi)
        ui->ClearStatus();
}

GDataTable::GDataTable(int tableNumber) : EDataTable(tableNumber) {
    SetUp();
}

GDataTable::GDataTable(int tableNumber, const char* fileName, int placement, int openMode,
                       bool flag)
    : EDataTable(tableNumber, fileName, placement, openMode, flag) {
    SetUp();
}

GDataTable::GDataTable(DRubric* rubric, const Chaine& path, int openMode, bool flag) {
    Open(rubric, path, openMode, flag, nullptr);
    SetUp();
}

GDataTable::~GDataTable() = default;

// Called last in the constructors, once the base is built or opened, so these settings replace
// whatever opening left behind.
void GDataTable::SetUp() {
    ++NbGDataConstruct;
    InitBufferOnAttach = 1;
    SetFilter(nullptr, 0);
    LongOperationMode = 1;
    StatusText.reset();
    SetReadLinks(false);
}

void GDataTable::AttachBuffer(void* buffer, int size) {
    EDataTable::AttachBuffer(buffer, size);
    if (InitBufferOnAttach != 0)
        InitBuffer();
}

void GDataTable::Unlock() {
    if (GetCurrent() != -1)
        EDataTable::Unlock();
}

int64_t GDataTable::GetNbDatas(bool exact) {
    if (!exact)
        return EDataTable::GetNbDatas(false);
    // Nothing to refuse: the range's count, read without reading a record. Otherwise the
    // records are walked through IsInFilter and the condition.
    if (!IsFilter() && PassesEveryRecord())
        return HasRange() ? GetNbRangeDatas() : EDataTable::GetNbDatas(false);
    // The exact count moves the table's own cursor: a caller that still needs its current record
    // must find it again afterwards.
    if (GetFirst() == -1)
        return 0;
    int64_t n = 1;
    while (GetNext() != -1)
        ++n;
    return n;
}

bool GDataTable::StartTransaction() {
    AppContext::Get().transactionOpen = 1;
    return EDataTable::StartTransaction();
}

// Closing a nested transaction leaves the outer one open: the flag follows the engine's depth,
// so that work done after it still knows it runs inside a transaction.
bool GDataTable::CloseTransaction() {
    const bool closed = EDataTable::CloseTransaction();
    AppContext::Get().transactionOpen = tx::engine::TransactionDepth() > 0;
    return closed;
}

bool GDataTable::AbortTransaction() {
    const bool aborted = EDataTable::AbortTransaction();
    AppContext::Get().transactionOpen = tx::engine::TransactionDepth() > 0;
    return aborted;
}

bool GDataTable::CanDeleteRecord(CWnd*, Chaine*) {
    return true;
}

void GDataTable::ReadLinks() {
    ++NbGDataReadLinks;
    // The linked tables are told to read their own links before the base reads this table's, so
    // that one read follows the chain further. The setting stays on in them afterwards.
    for (LinkDesc& link : Links())
        if (link.LinkedTable != nullptr)
            link.LinkedTable->SetReadLinks(true);
    EDataTable::ReadLinks();
}

// True lets the engine go on, false stops it. An operation that already has its own cancellable
// display is left to it.
bool GDataTable::OnLongOperationDetected(int) {
    if (LongOperationMode == 0)
        return true;
    LongOperationUi* ui = AppContext::Get().longOperationUi;
    if (ui != nullptr && ui->InCancellableOperation())
        return true;
    // StatusText also records that the wait cursor was begun: later detections of the same
    // operation skip this block, so one EndWaitCursor balances it.
    if (!StatusText) {
        const tx::res::StringEntry* text = tx::res::FindString(tx::res::ids::kLongOperationText);
        StatusText = std::make_unique<CStatusText>(text != nullptr ? Chaine(text->text) : Chaine());
        if (ui != nullptr)
            ui->BeginWaitCursor();
    }
    return ui == nullptr || !ui->StopRequested();
}

// Does nothing when no detection created the text, which keeps the wait cursor's begin and end
// calls paired.
void GDataTable::OnLongOperationEnded() {
    if (!StatusText)
        return;
    if (LongOperationUi* ui = AppContext::Get().longOperationUi)
        ui->EndWaitCursor();
    StatusText.reset();
}
