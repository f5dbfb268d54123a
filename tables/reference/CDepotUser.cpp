// Users' default warehouses.
#include "tables/reference/CDepotUser.h"

#include "tables/base/AppTables.h"

#include <cstring>

using tx::rec::DepotUser;

CDepotUser::CDepotUser() : EDataTable(kTable) {}

int32_t CDepotUser::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

int32_t CDepotUser::FindUser(const char* user) {
    // The look-up passes the key's full width, so the bytes after the user code must be zero; the
    // last one stays zero however long the input is.
    char key[DepotUser::kCodeUtilisateurWidth] = {};
    std::strncpy(key, user, sizeof key - 1);
    return GetEqual(0, key, sizeof key);
}

Chaine CDepotUser::GetDepotUser(const char* user) {
    if (user != nullptr && FindUser(user) >= 0)
        return TexteChamp(Rec().CodeDepot());
    return AppTables::Get().DepotDefaut();
}

bool CDepotUser::SetDepotUser(const char* user, const char* depot) {
    if (user == nullptr || *user == '\0')
        return false;
    // FindUser loads the existing record, whose other fields the update then keeps; a new user
    // starts from a blank buffer instead. The position also chooses between Insert and Update
    // below.
    const int32_t pos = FindUser(user);
    if (pos < 0)
        InitBuffer();
    Rec().SetCodeDepot(std::string_view(depot, strnlen(depot, DepotUser::kCodeDepotWidth)));
    Rec().SetCodeUtilisateur(
        std::string_view(user, strnlen(user, DepotUser::kCodeUtilisateurWidth)));
    return (pos < 0 ? Insert() : Update(pos)) >= 0;
}

Chaine GetLibelleDepot(const char* code) {
    const AppTables& app = AppTables::Get();
    if (code != nullptr && *code != '\0')
        for (size_t i = 1; i < app.ListeDepots.size(); ++i)
            if (std::strncmp(app.ListeDepots[i].code.c_str(), code, 5) == 0)
                return app.ListeDepots[i].libelle;
    return app.NomDepotDefaut();
}
