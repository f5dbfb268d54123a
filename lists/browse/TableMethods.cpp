#include "lists/browse/TableMethods.h"

std::unique_ptr<CBrowseGridMethod> MakeBrowseGridMethod(uint32_t tableId, CWnd* owner) {
    switch (tableId) {
    default:
        return std::make_unique<CBrowseGridMethod>(owner);
    }
}
