// A list restricted by one value of one variable of its table (a nature, a kind, a status, a
// country), chosen in the another combo: while the value is not the one that means "all", the
// variable leads every sort order and only the records holding the value are listed.
#pragma once

#include "lists/browse/BrowseGridMethod.h"

#include <climits>

class ChoiceList;

class CBrowseGridMethodOneValue : public CBrowseGridMethod {
public:
    // No value means "all": the restriction always holds.
    static constexpr int kNeverAll = INT_MIN;

    int GetValue() const { return m_value; }
    // The restriction the list starts with (the owner writes it before Init).
    void SetValue(int value) { m_value = value; }

    void BuildPrefix() override;
    void SetFixedSegments(CPrefixBounds& bounds) override;

protected:
    struct Restriction {
        const char* variable; // the table's variable holding the value
        int all;              // the value that lists every record
        bool firstOnly;       // after a change, only the searched segment of the order is kept
    };
    CBrowseGridMethodOneValue(CWnd* owner, Restriction restriction, int value);
    // The highest value listed with the current one; the value itself in the base.
    virtual int HighValue() const { return m_value; }
    // The selected entry's item data becomes the value (unchanged without a selection) and the
    // list follows it.
    void Restrict();
    // The another combo takes `choices`.
    void FillAnotherWith(const ChoiceList& choices);

private:
    Restriction m_restriction;
    int m_value;
};
