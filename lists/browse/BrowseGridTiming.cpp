// The timing of a list's operations, kept with the lists' measures (`ListTiming.h`).
#include "lists/browse/BrowseGridMethod.h"
#include "lists/browse/ListTiming.h"

bool CBrowseGridMethod::TimeOperation(bool start, const char* name) {
    return CListTiming::Process().Measure(start, name, m_pTable, m_pGrid);
}

CTimedOperation::CTimedOperation(CBrowseGridMethod* method, const char* name)
    : m_method(method), m_started(method != nullptr && method->TimeOperation(true, name)) {}

CTimedOperation::~CTimedOperation() {
    if (m_started)
        m_method->TimeOperation(false, nullptr);
}
