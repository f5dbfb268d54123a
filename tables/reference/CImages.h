// The pictures of the dossier: the complete bytes of an image file (BMP, JPEG, PCX or TGA), filed
// under an owner kind and the owner's code. The bytes are kept as they were read: the format is
// recognised from the file's own header and the file is taken only when that format's image
// reader decodes it; turning a picture into something to draw belongs to the window layer.
#pragma once

#include "dictionary/rec/Images.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CImages : public GDataTable {
public:
    static constexpr int kTable = tx::rec::Images::kTable;
    // Owner kinds used by name.
    static constexpr int kPlageGamme = 6, kValeurGamme = 7;
    enum Format { kInconnu = 0, kBmp = 1, kJpeg = 2, kPcx = 3, kTga = 4 };

    // With `exportTemp`, computing a record writes its picture to a temporary file.
    explicit CImages(bool exportTemp = false);
    tx::rec::Images Rec() const { return tx::rec::Images(GetBuffer()); }

    int32_t GetEqualImage(int kind, std::string_view code);
    // Replaces the owner's stored picture by the buffer's in one transaction: an empty buffer
    // leaves the owner without a picture; a failed insert keeps the old picture.
    int32_t ReplaceImage(int kind, std::string_view code);
    // Gives `to` a copy of the picture of `from` (same kind); true when `from` has none.
    bool CopieImage(int kind, std::string_view from, std::string_view to);
    // Deletes the owner's picture; true when it has none.
    bool SupprimeImage(int kind, std::string_view code);
    // Loads an image file of a known format into the buffer; false (buffer unchanged) when the
    // file cannot be read or does not decode as a picture of a known format.
    bool LoadFromFile(const Chaine& path);
    bool HasImage() const;
    std::string_view Bytes() const;
    // The owner's prefix, the code, the size word (the kind's default when empty) and the
    // format's extension, made a valid file name.
    Chaine GetNomFichier(const Chaine& sizeWord) const;
    // Writes the picture into the temporary folder; its path, empty when there is no picture or
    // the file cannot be written.
    Chaine ExportFichierTemp(const Chaine& sizeWord) const;
    void SetCheminTemp();
    void CalcExtensions() override;

private:
    bool m_exportTemp;
};

// The format of an image file from its first bytes; kInconnu for anything else.
CImages::Format FormatImage(std::string_view bytes);
