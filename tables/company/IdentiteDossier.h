// The dossier's identity record (the single record of the information table): the company's
// name, legal identification, address and contact, each a zero-terminated Windows-1252 text in
// a fixed area, and the share capital. Written by the new-dossier wizard, edited later by the
// company record sheet; the bytes no field names stay zero.
#pragma once

#include "core/Chaine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

struct InfosField {
    uint16_t offset;
    uint16_t size;
};

namespace infos {
constexpr InfosField kMotDePasse{0, 32};
constexpr InfosField kTitre{32, 8};
constexpr InfosField kRaisonSociale{40, 32};
constexpr InfosField kAdresse{72, 100};
constexpr InfosField kCodePostal{172, 8};
constexpr InfosField kVille{180, 32};
constexpr InfosField kTelephone{216, 20};
constexpr InfosField kFax{236, 20};
constexpr InfosField kPays{256, 36};
constexpr InfosField kSiret{292, 20};
constexpr InfosField kTvaIntra{312, 32};
constexpr InfosField kNaf{344, 8};
constexpr InfosField kStatut{352, 64};
constexpr InfosField kActivites{416, 64};
constexpr InfosField kContactTitre{480, 8};
constexpr InfosField kContactNom{488, 32};
constexpr InfosField kContactFonction{520, 32};
constexpr InfosField kContactTelephone{552, 20};
constexpr InfosField kContactFax{572, 20};
constexpr InfosField kContactEmail{592, 128};
constexpr InfosField kNotes{720, 128};
constexpr uint16_t kCapitalOffset = 848;
constexpr InfosField kSiteWeb{856, 128};
// The town of the trade register's registry the company is entered at ("RCS Lyon").
constexpr InfosField kVilleRcs{984, 33};
} // namespace infos

struct sInfos {
    static constexpr size_t kSize = 1368;
    std::array<unsigned char, kSize> bytes{};

    Chaine Text(InfosField field) const {
        const char* start = reinterpret_cast<const char*>(bytes.data()) + field.offset;
        return Chaine(std::string(start, strnlen(start, field.size)).c_str());
    }
    // The text, cut to leave room for its terminating zero; the rest of the area is zeroed.
    void SetText(InfosField field, const Chaine& text) {
        unsigned char* start = bytes.data() + field.offset;
        std::memset(start, 0, field.size);
        std::memcpy(start, text.c_str(),
                    std::min<size_t>(size_t(text.GetLength()), field.size - 1u));
    }
    double Capital() const {
        double value = 0;
        std::memcpy(&value, bytes.data() + infos::kCapitalOffset, sizeof value);
        return value;
    }
    void SetCapital(double value) {
        std::memcpy(bytes.data() + infos::kCapitalOffset, &value, sizeof value);
    }
};
