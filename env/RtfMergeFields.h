// RTF merge fields: turns the typed placeholders «$\{name\}» of an RTF letter template into
// locked REF fields marked "$QVX$" whose instruction names the variable and whose result shows
// the placeholder again, and keeps existing merge fields in that one canonical shape. The merge
// engine then replaces the placeholder inside the field result by the value.
#pragma once

#include "core/Chaine.h"

#include <vector>

// Scans an RTF text group by group and rewrites the program's locked merge fields.
class RtfFieldConverter {
public:
    // resultPlaceholder: the canonical result shows «$\{name\}» (else the "not yet determined"
    // text of the string table).
    explicit RtfFieldConverter(bool resultPlaceholder) : m_resultPlaceholder(resultPlaceholder) {}

    // False when the text ends with a lone backslash or leaves groups open.
    bool Run(const Chaine& text);
    const Chaine& Output() const { return m_output; }

private:
    struct State {
        int mode = 2; // 2 copy to the output, 0 collect the current field
    };

    void Emit(const Chaine& piece, bool control);
    void EmitText(const Chaine& piece);
    void HandleWord(const Chaine& word, const Chaine& parameter);
    Chaine FinishField();

    Chaine m_output;
    std::vector<State> m_stack;
    State m_state;
    bool m_blankOwed = false;
    bool m_resultPlaceholder;
    // The field being collected.
    Chaine m_raw;
    Chaine m_instruction;
    int m_part = 0; // 0 outside, 1 instruction, 2 result
    std::vector<int> m_partStack;
    bool m_locked = false;
};

Chaine NormaliseRtfMergeFields(const Chaine& text);
Chaine ConvertRtfPlaceholdersToFields(const Chaine& text);
