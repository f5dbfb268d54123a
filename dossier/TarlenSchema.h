// The dossier's schema: places the temporary copies of tables, the saved-filters file and the
// record-lock table, and gives each process a temporary folder of its own.
//
// In client-server mode temporary tables live under "<placement folder>/temp/<station>/<process>":
// no two users, nor two programs of one workstation, ever share a fixed-name temporary file,
// and closing the dossier deletes only this process's folder (and the station's, once empty),
// never the shared "temp". Otherwise they live in the process's own folder of the user's
// temporary folder.
//
// When a placement's folder is a server location, every table of it lies on the server: the
// saved filters and the lock table in schemas of their own beside the dossier's (ServerPlace);
// only the temporary tables, which are the workstation's own, stay on the workstation.
#pragma once

#include "platform/engine/ESchema.h"

class TarlenSchema : public ESchema {
public:
    explicit TarlenSchema(DDicoHandler* dico = nullptr) : ESchema(dico) {}
    ~TarlenSchema() override;

    Chaine PlaceTableFile(const DRubricTable& table, const Chaine& requestedName,
                          int placement) override;
    Chaine GetTempFolder(int placement) override;

    // The tables whose temporary copy keeps a fixed name.
    static bool IsFixedNameTemp(uint32_t tableNumber);

    // The dossier's data folder beside its dossier file, where its own files lie (the marker
    // files of long operations among them) even when its tables lie on a server; empty when the
    // schema was not made for an opened dossier.
    void SetFilesFolder(const Chaine& folder) { m_filesFolder = folder; }
    const Chaine& GetFilesFolder() const { return m_filesFolder; }

    // The saved filters' own placement and file, apart from the dossier's database.
    static constexpr int kFiltersPlacement = 3;
    static constexpr const char* kFiltersFile = "FilterAc.btr";
    static constexpr uint32_t kFlagCut8 = 0x200000;
    static constexpr uint32_t kFlagCut7 = 0x100000;

private:
    Chaine m_filesFolder;
};
