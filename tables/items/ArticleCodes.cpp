// Item codes: automatic codes from the designation, variant codes from the master item and its
// range values, and the reading of EAN-13 barcodes that carry a weight or a price.
#include "tables/items/CArticle.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The longest code the item's code field holds.
constexpr size_t kLongueurCode = tx::rec::Article::kCodeWidth - 1;

// Positions count from 0 in the 13 digits. For "020" the reference is digits 3 to 6 and the amount
// digits 7 to 11, which leaves digit 12, the check digit, outside both. converti matters only when
// prix is true; otherwise the amount is a weight. resultat is what AnalyseCodeBarre returns.
struct PrefixeCodeBarre {
    const char* prefixe;
    int debutRef, longueurRef;
    int debutMontant, longueurMontant, decimales;
    bool prix, converti;
    int resultat;
};

// Tried in this order; the first prefix that begins the code is taken.
const PrefixeCodeBarre kPrefixes[] = {
    {"020", 3, 4, 7, 5, 2, true, true, 2},  {"290", 3, 4, 7, 5, 0, false, false, 4},
    {"02", 2, 5, 7, 5, 2, true, true, 2},   {"22", 2, 5, 7, 5, 2, true, true, 2},
    {"24", 2, 5, 7, 5, 2, true, true, 2},   {"26", 2, 5, 7, 5, 2, true, true, 2},
    {"28", 2, 5, 7, 5, 2, true, true, 3},   {"21", 2, 5, 7, 5, 0, false, false, 4},
    {"23", 2, 5, 7, 5, 0, false, false, 4}, {"27", 2, 5, 7, 5, 0, false, false, 4},
    {"29", 2, 5, 7, 5, 0, false, false, 4}, {"25", 2, 5, 7, 5, 0, false, false, 5},
    {"378", 3, 5, 8, 4, 2, true, false, 1}, {"379", 3, 5, 8, 4, 2, true, false, 1},
    {"20", 2, 5, 7, 5, 2, true, false, 6},
};

// The former national currency per euro.
constexpr double kTauxConversion = 6.55957;

// "01234" with 2 decimals becomes 1234, then 12.34; the rounding removes what the binary divisions
// add. Only digits may come in, which IsEAN13Valide has checked beforehand.
double LitMontant(std::string_view digits, int decimales) {
    double value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    for (int i = 0; i < decimales; ++i)
        value /= 10;
    RoundDecimals(value, decimales);
    return value;
}

// Fills on the right and never cuts: "AB" at width 4 gives "AB00", while a longer text comes back
// whole, so callers check the final length.
std::string Complete(std::string_view text, size_t width) {
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), '0');
    return out;
}

// A caller that passes pourquoi gets the message back and no box opens, which is how the import
// collects it.
void SignaleCodeTropLong(const std::string& code, Chaine* pourquoi) {
    Chaine message;
    message.FormatRes(tx::res::ids::kCodeArticleTropLong, code.c_str());
    if (pourquoi != nullptr)
        *pourquoi = message;
    else
        TaskMessageBox(nullptr, message, kTaskOk, nullptr, TaskIcon::Error, 0);
}

} // namespace

bool CArticle::IsEAN13Valide(std::string_view code) {
    if (code.size() != 13)
        return false;
    int somme = 0;
    for (size_t i = 0; i < 13; ++i) {
        if (code[i] < '0' || code[i] > '9')
            return false;
        if (i < 12)
            somme += (code[i] - '0') * (i % 2 == 0 ? 1 : 3);
    }
    // Weights 1 and 3 alternate from the left. For 4006381333931 the sum is 89, so the check digit
    // is 1; the outer modulo turns 10 into 0 when the sum ends in 0.
    return code[12] - '0' == (10 - somme % 10) % 10;
}

int CArticle::AnalyseCodeBarre(std::string_view code, std::string& prefixe, std::string& reference,
                               double& prix, double& poids, char& dernier) {
    // Cleared before any test, so a refused code leaves nothing from an earlier call.
    prefixe.clear();
    reference.clear();
    prix = poids = 0;
    dernier = 0;
    if (!IsEAN13Valide(code))
        return 0;
    dernier = code[12];
    int resultat = 0;
    for (const PrefixeCodeBarre& p : kPrefixes) {
        // A longer prefix has to stand before the shorter one it begins with: if "02" came before
        // "020", it would take those codes with a five-digit reference.
        if (code.substr(0, std::string_view(p.prefixe).size()) != p.prefixe)
            continue;
        prefixe = p.prefixe;
        reference = code.substr(size_t(p.debutRef), size_t(p.longueurRef));
        double montant =
            LitMontant(code.substr(size_t(p.debutMontant), size_t(p.longueurMontant)), p.decimales);
        // Amount digits 06560 read as 65.60, which converts to 10.00.
        if (p.prix && p.converti)
            DivideRound(montant, prix, kTauxConversion, 2);
        else if (p.prix)
            prix = montant;
        else
            poids = montant;
        resultat = p.resultat;
        break;
    }
    // A zero amount counts as no match even when a prefix was found. This includes a tiny price
    // that the conversion rounds to 0.
    if (prix == 0 && poids == 0) {
        prefixe.clear();
        reference.clear();
        dernier = 0;
        return 0;
    }
    return resultat;
}

std::string CArticle::ChercheCodeBarre(std::string_view code, double& prix, double& poids) {
    std::string prefixe, reference;
    char dernier = 0;
    if (AnalyseCodeBarre(code, prefixe, reference, prix, poids, dernier) == 0)
        return {};
    // The key is compared over 17 bytes, so the rest is filled with zero bytes.
    reference.resize(17, '\0');
    if (GetEqual(5, reference.data(), 17) < 0) {
        prix = poids = 0;
        return {};
    }
    // Weight prefixes have no decimals: 01500 on an item kept in grams comes back as 1.5.
    if (poids != 0 && Rec().bPoidsEnGrammes() != 0)
        poids /= 1000;
    return std::string(Rec().Code());
}

bool CArticle::GenereCodeAuto(Chaine* pourquoi) {
    size_t n = ArticleSociete::Get().longueurCodeAuto;
    if (n == 0 || n > kLongueurCode)
        n = kLongueurCode;
    // The first half comes from the designation and the rest is a counter: length 8 gives 4 and 4,
    // length 7 gives 3 and 4.
    size_t h = n / 2;
    Chaine designation(std::string(Rec().Designation()).c_str());
    designation.MakeUpper();
    std::string prefixe;
    for (size_t i = 0; i < h && i < size_t(designation.GetLength()); ++i) {
        prefixe += CaractereCode(designation.c_str()[i]);
    }
    prefixe = Complete(prefixe, h);

    std::string borne(prefixe);
    borne.resize(n - 1, '9');
    borne.resize(17, '\0');
    // The searches below load other items into this buffer; the copy brings the new item back
    // before its code is set.
    std::vector<unsigned char> courant(GetBuffer(), GetBuffer() + GetSizeBuffer());
    long compteur = 1;
    if (GetLessEqual(0, borne.data(), 17) >= 0) {
        std::string_view trouve = Rec().Code();
        // Only a code of the same length and prefix that ends in digits continues the series:
        // ABCD0012 starts the counter at 13, anything else leaves it at 1.
        bool chiffres = trouve.size() == n && trouve.substr(0, h) == prefixe;
        for (size_t i = h; chiffres && i < n; ++i)
            chiffres = trouve[i] >= '0' && trouve[i] <= '9';
        if (chiffres)
            compteur = std::stol(std::string(trouve.substr(h))) + 1;
    }
    std::string code;
    // The count found is only a starting point, and codes still taken are stepped over. The width
    // is a minimum: after 9999 on four digits comes 10000, accepted while the code field can hold
    // it.
    for (;; ++compteur) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%0*ld", int(n - h), compteur);
        code = prefixe + digits;
        std::string key(code);
        key.resize(17, '\0');
        if (code.size() > kLongueurCode || GetEqual(0, key.data(), 17) < 0)
            break;
    }
    std::memcpy(GetBuffer(), courant.data(), courant.size());
    if (code.size() > kLongueurCode) {
        SignaleCodeTropLong(code, pourquoi);
        return false;
    }
    Rec().SetCode(code);
    return true;
}

// Master "ABC" with first range "M" of width 3 gives "ABC0000M00". Ranges beyond the company's
// number are appended without filling. A code that is too long is refused, not cut, and the record
// keeps its former code.
bool CArticle::GenereCodeVariante(Chaine* pourquoi) {
    const ArticleSociete& societe = ArticleSociete::Get();
    tx::rec::Article a = Rec();
    std::string code = Complete(a.CodeArtMaster(), 7);
    code += Complete(a.Gamme1(), size_t(societe.largeurGamme[0]));
    code += societe.nbGammes > 1 ? Complete(a.Gamme2(), size_t(societe.largeurGamme[1]))
                                 : std::string(a.Gamme2());
    code += societe.nbGammes > 2 ? Complete(a.Gamme3(), size_t(societe.largeurGamme[2]))
                                 : std::string(a.Gamme3());
    if (code.size() > kLongueurCode) {
        SignaleCodeTropLong(code, pourquoi);
        return false;
    }
    a.SetCode(code);
    return true;
}
