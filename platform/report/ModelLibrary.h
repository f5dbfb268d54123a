// The library of report models of a dossier: the model files of its models folder, each
// naming its family (the report it serves, "Pieces de Vente!Facture HT") and its name, with an
// identifier by which documents remember the model they were printed with. The models the
// program ships are copied into the folder the first time a dossier's library is made, and
// never over a model the user changed.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tx::report {

struct ModelInfo {
    Chaine family, name; // Windows-1252
    Chaine path;         // the model's file
    uint64_t id = 0;
    bool label = false, preview = false;
};

class ObjLib {
public:
    // The library of the models in `folder` (Windows-1252 path); read at once.
    explicit ObjLib(const Chaine& folder);
    virtual ~ObjLib() = default;

    const Chaine& GetFolder() const { return m_folder; }
    // Reads the folder again.
    void Refresh();
    // The names of the family's models, by name; null when it has none.
    std::unique_ptr<std::vector<Chaine>> GetListeModele(const Chaine& family) const;
    // The model's file; empty when the library has no such model (names compared without case).
    Chaine GetPath(const Chaine& family, const Chaine& model) const;
    uint64_t GetMUID(const Chaine& family, const Chaine& model) const;
    bool MUIDExist(uint64_t id) const;
    // The family and name of the model with that identifier; false when none has it.
    bool GetModeleInfos(uint64_t id, Chaine& family, Chaine& model) const;
    bool IsEtiquette(const Chaine& family, const Chaine& model) const;
    bool IsForPreview(const Chaine& family, const Chaine& model) const;
    const std::vector<ModelInfo>& Models() const { return m_models; }

    // Copies the models the program ships into `folder` where no file of that name is yet;
    // the number of files written.
    static int InstallShippedModels(const Chaine& folder);
    // The identifier of a model whose file gives none: a hash of its family and name.
    static uint64_t DefaultId(const std::string& family, const std::string& name);

private:
    const ModelInfo* Find(const Chaine& family, const Chaine& model) const;
    Chaine m_folder;
    std::vector<ModelInfo> m_models;
};

// The application's library (the print framework makes it when a dossier opens); null when
// no dossier is open.
ObjLib* GetAppObjLib();
void SetAppObjLib(ObjLib* library);

// The models shipped with the program, compiled in.
struct ShippedModel {
    const char* fileName;
    const char* text; // UTF-8 XML
};
const ShippedModel* ShippedModelsBegin();
const ShippedModel* ShippedModelsEnd();

} // namespace tx::report
