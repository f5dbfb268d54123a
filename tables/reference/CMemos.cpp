// Memos.
#include "tables/reference/CMemos.h"

#include <cstring>
#include <string>

using tx::rec::Memos;

CMemos::CMemos() : GDataTable(kTable) {
    ReadBlobs(true);
}

int32_t CMemos::GetEqualMemo(int32_t kind, const Chaine& code) {
    unsigned char key[Memos::kCodeWidth + Memos::kTypeWidth] = {};
    // The key is the kind followed by the code.
    std::memcpy(key, &kind, sizeof kind);
    // The code is cut to one byte less than its field and padded with zeros, so the key ends in a
    // zero.
    code.CopyPadded(reinterpret_cast<char*>(key + sizeof kind), Memos::kCodeWidth - 1, '\0');
    return GetEqual(0, key, sizeof key);
}

int32_t CMemos::WriteMemo(int32_t kind, const Chaine& code, bool deleteFlag) {
    // The lookup reads the stored memo over the caller's: keep the caller's text aside.
    const EBlobValue& value = GetBlob(0);
    const std::string text(value.GetData() ? value.GetData() : "", value.GetSize());
    SaveBuffer();
    const int32_t pos = GetEqualMemo(kind, code);
    if (pos >= 0)
        Lock(pos, true);
    // Has to follow the lookup, which filled the buffer with the stored memo.
    RestoreBuffer();
    SetBlob(0, text);
    // Code and kind are set after the restore because the caller's buffer may belong to another
    // owner: CopieMemo arrives here with the source memo loaded.
    Rec().SetCode(code.c_str());
    Rec().SetType(kind);
    if (pos >= 0)
        return deleteFlag ? (DeleteOne(pos) ? pos : -1) : Update(pos);
    return deleteFlag ? -1 : Insert();
}

bool CMemos::CopieMemo(int32_t kind, const Chaine& from, const Chaine& to) {
    // A memo the target already has is overwritten, but it is left alone when the source has none.
    return GetEqualMemo(kind, from) < 0 || WriteMemo(kind, to, false) >= 0;
}

bool CMemos::SupprimeMemo(int32_t kind, const Chaine& code) {
    return GetEqualMemo(kind, code) < 0 || DeleteOne();
}

void CMemos::CalcExtensions() {
    GDataTable::CalcExtensions();
    char* plain = reinterpret_cast<char*>(GetBuffer() + Memos::kTexteMemoOffset);
    const EBlobValue& value = GetBlob(0);
    if (value.GetSize() == 0 || value.GetData() == nullptr) {
        // Clears the text field so that the previous record's text can't show under an empty memo.
        std::memset(plain, 0, Memos::kTexteMemoWidth);
        return;
    }
    Chaine text(value.GetData(), int(value.GetSize()));
    text.RtfToText();
    // The plain text goes into a fixed-width field of the record: a longer memo is cut there,
    // while the rich text keeps its full length.
    text.CopyPadded(plain, Memos::kTexteMemoWidth - 1, '\0');
    plain[Memos::kTexteMemoWidth - 1] = '\0';
}
