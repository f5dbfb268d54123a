// The lines table of the line search: every line its key range holds is shown (no date filter
// of its own), purchase prices hidden. It keeps the range it was last given, so that a print
// reads the very lines the window shows.
#pragma once

#include "documents/CLigneVues.h"
#include "platform/engine/EDataTable.h"

class COpenLigne : public CLigneMasquePxAchat {
public:
    bool IsInFilter() override { return true; }
    bool SetKeyRange(int key, const void* low, int lowLength, const void* high,
                     int highLength) override;
    using CLigneMasquePxAchat::SetKeyRange;
    // The range last set (key -1: none).
    const sKeyRange& GetRange() const { return m_range; }

private:
    sKeyRange m_range{-1, {}, 0, {}, 0};
};
