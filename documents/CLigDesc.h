// The rich-text descriptions of document lines, one record per line under the line's 21-byte
// key, kept apart from the line record so that lines stay fixed-length.
#pragma once

#include "dossier/GDataTable.h"

#include <string>
#include <string_view>

class CLigDesc : public GDataTable {
public:
    CLigDesc();
    // Over a working copy: temporary file -1, or -2 for the second instance.
    explicit CLigDesc(int temporary);

    // Reads the description of `line` (a line record); its position or -1.
    int32_t GetEqualLigne(const unsigned char* line);
    // The description text of the current record.
    std::string Text() const;
    // Deletes the description of `line`: the delete's result, or -1 when it has none.
    int32_t DeleteLigne(const unsigned char* line);
    // Replaces the description of `line` by `text`; an empty text leaves none. The insert's
    // result, -1 when nothing was written.
    int32_t WriteLigne(const unsigned char* line, std::string_view text);
    int32_t UpdateLigne(const unsigned char* line, std::string_view text) {
        DeleteLigne(line);
        return WriteLigne(line, text);
    }

private:
    static constexpr int kKeyLength = 21;
};
