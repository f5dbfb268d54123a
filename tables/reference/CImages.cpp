// Pictures.
#include "tables/reference/CImages.h"

#include "core/ChainePath.h"
#include "tables/base/ImageLecteurs.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"

#include <cstring>
#include <string>

using tx::rec::Images;

namespace {

// The position in the table is the owner kind, so entries can't be reordered without changing the
// file names of existing owners.
struct Proprietaire {
    const char* prefixe;
    const char* taille;
};
// Prefix and default size word of owner kinds 0 to 13.
constexpr Proprietaire kProprietaires[] = {
    {"Cli", ""},      {"Frn", ""},      {"Rep", ""},      {"Fam", "Big"},     {"Art", "Big"},
    {"Art", "Vign"},  {"PGam", ""},     {"Gam", ""},      {"ArtM", "Big"},    {"ArtM", "Vign"},
    {"Art", "Small"}, {"Fam", "Small"}, {"ArtM", "Vign"}, {"ComCuis", "Vign"}};
// Indexed by the Format value, so the order must follow that enum; entry 0 stands for an unknown
// format and is not used as an extension.
constexpr const char* kExtensions[] = {"", "bmp", "jpg", "pcx", "tga"};

// char may be signed: without the conversion a byte such as 0xFF would read as -1 and fail the
// comparisons below.
uint8_t Byte(std::string_view b, size_t i) {
    return uint8_t(b[i]);
}
// Low byte first: the bytes 34 12 give 0x1234. There is no bounds check, so each caller tests the
// size before reading.
uint32_t Le16(std::string_view b, size_t i) {
    return Byte(b, i) | uint32_t(Byte(b, i + 1)) << 8;
}
uint32_t Le32(std::string_view b, size_t i) {
    return Le16(b, i) | Le16(b, i + 2) << 16;
}

// The size at offset 14 is that of the information header following the 14-byte file header. The
// smallest accepted is 12, hence the minimum of 14 + 12 = 26 bytes; checking it against known
// sizes keeps out a text that merely starts with "BM".
bool IsBmp(std::string_view b) {
    if (b.size() < 26 || b.substr(0, 2) != "BM")
        return false;
    const uint32_t header = Le32(b, 14);
    return header == 12 || header == 40 || header == 52 || header == 56 || header == 64 ||
           header == 108 || header == 124;
}
bool IsJpeg(std::string_view b) {
    return b.size() >= 4 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8 && Byte(b, 2) == 0xFF;
}
bool IsPcx(std::string_view b) {
    if (b.size() < 128 || Byte(b, 0) != 0x0A || Byte(b, 2) != 1)
        return false;
    const uint8_t version = Byte(b, 1), bits = Byte(b, 3);
    const bool versionOk = version == 0 || (version >= 2 && version <= 5);
    const bool bitsOk = bits == 1 || bits == 2 || bits == 4 || bits == 8;
    // The picture's corners are inclusive, so equal minimum and maximum mean one pixel, not an
    // empty picture.
    return versionOk && bitsOk && Le16(b, 8) >= Le16(b, 4) && Le16(b, 10) >= Le16(b, 6);
}
// A TGA file has no signature: its 18-byte header must hold together.
bool IsTga(std::string_view b) {
    if (b.size() < 18)
        return false;
    const uint8_t mapType = Byte(b, 1), type = Byte(b, 2), depth = Byte(b, 16);
    const bool typeOk =
        type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
    const bool depthOk = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    // A colour map is accepted only with the colour-mapped types, 1 and its run-length form 9.
    const bool mapOk = mapType == 0 || (mapType == 1 && (type == 1 || type == 9));
    if (!typeOk || !depthOk || !mapOk || Le16(b, 12) == 0 || Le16(b, 14) == 0 ||
        (Byte(b, 17) & 0xC0) != 0)
        return false;
    // An uncompressed picture holds all its pixels after its identifier and colour map.
    if (type > 3)
        return true;
    // Bits are rounded up to whole bytes: a map of 256 entries of 15 bits takes 256 x 2 = 512
    // bytes.
    const uint64_t carte = mapType == 0 ? 0 : uint64_t(Le16(b, 5)) * ((Byte(b, 7) + 7) / 8);
    // Reached only for types 1 to 3, since the length of run-length data can't be foreseen from
    // the header. The product is taken in 64 bits because 65535 x 65535 x 4 overflows 32.
    const uint64_t pixels = uint64_t(Le16(b, 12)) * Le16(b, 14) * ((depth + 7) / 8);
    // A 100 x 50 picture at 24 bits, without identifier or map, needs at least 18 + 15000 = 15018
    // bytes; extra bytes at the end are allowed.
    return b.size() >= 18 + Byte(b, 0) + carte + pixels;
}

} // namespace

// TGA is tried last because its test is only a plausibility check; the formats with a recognisable
// start must have their chance first.
CImages::Format FormatImage(std::string_view bytes) {
    if (IsBmp(bytes))
        return CImages::kBmp;
    if (IsJpeg(bytes))
        return CImages::kJpeg;
    if (IsPcx(bytes))
        return CImages::kPcx;
    return IsTga(bytes) ? CImages::kTga : CImages::kInconnu;
}

CImages::CImages(bool exportTemp) : GDataTable(kTable), m_exportTemp(exportTemp) {
    ReadBlobs(true);
}

int32_t CImages::GetEqualImage(int kind, std::string_view code) {
    unsigned char key[1 + Images::kCodeProprietaireWidth] = {};
    key[0] = uint8_t(kind);
    // The copy stops one byte short of the code field, so the key always ends in a zero and a
    // longer code is cut.
    std::memcpy(key + 1, code.data(), std::min(code.size(), sizeof key - 2));
    return GetEqual(0, key, sizeof key);
}

bool CImages::HasImage() const {
    return GetBlob(0).GetSize() > 0;
}

// The view points into the table's own field, so it must be copied before anything that reads or
// replaces the picture, as ReplaceImage does.
std::string_view CImages::Bytes() const {
    const EBlobValue& blob = GetBlob(0);
    return blob.GetData() == nullptr ? std::string_view()
                                     : std::string_view(blob.GetData(), blob.GetSize());
}

int32_t CImages::ReplaceImage(int kind, std::string_view code) {
    // The lookup reads the stored picture over the new one: keep the new one aside.
    const std::string bytes(Bytes());
    SaveBuffer();
    TableTransaction transaction(*this);
    if (!transaction.Started()) {
        RestoreBuffer();
        return -1;
    }
    int32_t result = -1;
    const int32_t old = GetEqualImage(kind, code);
    if (old >= 0) {
        Lock(old, true);
        if (!DeleteOne(old)) {
            RestoreBuffer();
            return -1;
        }
        // Keeps the deleted position as the result, for the case where no new picture follows.
        result = old;
    }
    RestoreBuffer();
    if (!bytes.empty()) {
        Images rec = Rec();
        // The restored buffer may still name another owner, as when CopieImage has just read the
        // source, so the owner is set again before the insert.
        rec.SetCodeProprietaire(code);
        rec.SetTypeProprietaire(uint8_t(kind));
        SetBlob(0, bytes);
        result = Insert();
    }
    // An empty buffer is a success for the transaction even if the owner had no picture, but the
    // value returned is then -1.
    return transaction.Finish(result >= 0 || bytes.empty()) ? result : -1;
}

bool CImages::CopieImage(int kind, std::string_view from, std::string_view to) {
    // The lookup leaves the source picture in the buffer, which is what ReplaceImage stores. When
    // there is nothing to copy, the target keeps the picture it has.
    return GetEqualImage(kind, from) < 0 || !HasImage() || ReplaceImage(kind, to) >= 0;
}

bool CImages::SupprimeImage(int kind, std::string_view code) {
    return GetEqualImage(kind, code) < 0 || DeleteOne();
}

bool CImages::LoadFromFile(const Chaine& path) {
    Chaine read;
    if (!read.ReadFromFile(path))
        return false;
    // The length is passed explicitly because picture bytes contain zeros.
    const std::string bytes(read.c_str(), size_t(read.GetLength()));
    // The header names the format; the file is taken only when that format's reader decodes it.
    const Format format = FormatImage(bytes);
    // SetBlob stands last so that the buffer is touched only once the format and the decoding have
    // been accepted.
    if (format == kInconnu || !tx::tables::DecodeImage(bytes, format) || !SetBlob(0, bytes))
        return false;
    Images rec = Rec();
    rec.SetFormat(uint8_t(format));
    EDate today;
    today.Today();
    rec.SetDateChargement(today);
    rec.SetHeureChargement(HeureCourante());
    return true;
}

// For kind 4, code "A12", JPEG and no size word, the name built is "ArtA12Big.jpg"; with the size
// word "Small" it is "ArtA12Small.jpg". A kind above 13 gets neither prefix nor default size.
Chaine CImages::GetNomFichier(const Chaine& sizeWord) const {
    const Images rec = Rec();
    const int kind = rec.TypeProprietaire();
    const bool known = kind < int(std::size(kProprietaires));
    Chaine name(known ? kProprietaires[kind].prefixe : "");
    name += Chaine(std::string(rec.CodeProprietaire()).c_str());
    name += sizeWord.IsEmpty() && known ? Chaine(kProprietaires[kind].taille) : sizeWord;
    const int format = rec.Format();
    if (format > kInconnu && format <= kTga) {
        name += ".";
        name += kExtensions[format];
    }
    return name.MakeValidFileName(true);
}

Chaine CImages::ExportFichierTemp(const Chaine& sizeWord) const {
    if (!HasImage())
        return Chaine();
    Chaine path;
    // A picture not yet filed under an owner has no code to name it, so it gets a unique temporary
    // name. With an owner the name is the same at each export, and the file is written again in
    // place.
    if (Rec().CodeProprietaire().empty()) {
        if (path.MakeTempFile(Chaine("TMP")).IsEmpty())
            return Chaine();
    } else {
        path = CombinePath(GetTempDirectory(), GetNomFichier(sizeWord));
    }
    // Written under another name, then renamed: a reader never sees half a picture.
    const std::string_view bytes = Bytes();
    if (!Chaine(bytes.data(), int(bytes.size())).WriteToFile(path))
        return Chaine();
    return path;
}

void CImages::SetCheminTemp() {
    // The path is set even when the export gives none, so a record without a picture doesn't keep
    // an earlier path.
    Rec().SetCheminTemporaire(ExportFichierTemp(Chaine()).c_str());
}

void CImages::CalcExtensions() {
    GDataTable::CalcExtensions();
    if (m_exportTemp)
        SetCheminTemp();
}
