/*
 * Converts the dossier's notes to and from a file holding an archive string, then a 4-byte hide
 * flag. LitNotes chooses the string's encoding from its first bytes, and the readers share one
 * position, so each starts where the previous one ended and the text must be read before the flag.
 */
#include "preferences/NotesDossier.h"

#include "core/ChaineArchive.h"
#include "core/Cp1252.h"

#include <string>
#include <string_view>

namespace tx::preferences {

namespace {

// The lowest byte comes first: 34 12 gives 0x1234. The size is checked before anything is read, so
// pos does not move when this throws.
uint32_t LitEntierNotes(std::string_view octets, size_t& pos, int largeur) {
    if (octets.size() - pos < size_t(largeur))
        throw tx::core::ArchiveEndOfFile();
    uint32_t valeur = 0;
    for (int i = 0; i < largeur; ++i)
        valeur |= uint32_t(static_cast<unsigned char>(octets[pos + size_t(i)])) << (8 * i);
    pos += size_t(largeur);
    return valeur;
}

// A text written in the archive's wide form (after its marker): the length in characters, then
// the UTF-16 characters, each brought to Windows-1252 ('?' for one the code page lacks).
Chaine LitTexteLarge(std::string_view octets, size_t& pos) {
    // A value of all ones announces a wider length: 300 characters are stored as FF 2C 01.
    uint32_t longueur = LitEntierNotes(octets, pos, 1);
    if (longueur == 0xFF) {
        longueur = LitEntierNotes(octets, pos, 2);
        if (longueur == 0xFFFF)
            longueur = LitEntierNotes(octets, pos, 4);
    }
    // Halving the bytes left, rather than doubling the length, cannot overflow.
    if ((octets.size() - pos) / 2 < longueur)
        throw tx::core::ArchiveEndOfFile();
    std::string texte;
    for (uint32_t i = 0; i < longueur; ++i) {
        const int octet = tx::core::UnicodeToCp1252(char32_t(LitEntierNotes(octets, pos, 2)));
        texte += octet < 0 ? '?' : char(octet);
    }
    return Chaine(texte.data(), int(texte.size()));
}

bool EstTexteLarge(std::string_view octets, size_t pos) {
    return octets.size() - pos >= 3 && static_cast<unsigned char>(octets[pos]) == 0xFF &&
           static_cast<unsigned char>(octets[pos + 1]) == 0xFE &&
           static_cast<unsigned char>(octets[pos + 2]) == 0xFF;
}

} // namespace

NotesDossier LitNotes(const Chaine& chemin) {
    Chaine contenu;
    if (!contenu.ReadFromFile(chemin))
        return {};
    const std::string_view octets(contenu.c_str(), size_t(contenu.GetLength()));
    try {
        NotesDossier notes;
        size_t pos = 0;
        if (EstTexteLarge(octets, pos)) {
            pos += 3;
            notes.texte = LitTexteLarge(octets, pos);
        } else {
            tx::core::ReadArchiveString(octets, pos, notes.texte);
        }
        notes.masquer = int32_t(LitEntierNotes(octets, pos, 4));
        return notes;
    } catch (const tx::core::ArchiveEndOfFile&) {
        // A file cut short inside the flag also loses the text already read: default notes are
        // returned.
        return {};
    }
}

bool EcritNotes(const Chaine& chemin, const NotesDossier& notes) {
    std::string archive;
    // An empty text is stored as a single space.
    tx::core::WriteArchiveString(archive, notes.texte.IsEmpty() ? Chaine(" ") : notes.texte);
    for (int i = 0; i < 4; ++i)
        archive += char((uint32_t(notes.masquer) >> (8 * i)) & 0xFF);
    return Chaine(archive.data(), int(archive.size())).WriteToFile(chemin);
}

} // namespace tx::preferences
