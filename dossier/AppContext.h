// The application-wide state that the table layer reads and sets: the flags the table base and
// the compound writes share (transaction open, dossier open, accounting link, ...), the numbers
// of decimals, and the few workstation settings the schema needs. The application shell owns
// the one instance; until it exists, a default instance serves (tests, tools).
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class CStatusText;
class DDico;

// What a long engine operation shows while it runs: a status-bar text and the wait cursor,
// and whether the user asked to stop (Ctrl+Break). The window layer provides it.
class LongOperationUi {
public:
    virtual ~LongOperationUi() = default;
    virtual void ShowStatus(const Chaine& text) = 0;
    virtual void ClearStatus() = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // True when Ctrl+Break is down or was pressed since the last test.
    virtual bool StopRequested() = 0;
    // True while a cancellable operation with its own progress runs.
    virtual bool InCancellableOperation() = 0;
};

struct Precisions {
    uint8_t prix = 2;
    uint8_t montant = 2;
    uint8_t taux = 2;
    uint8_t quantite = 2;
    uint8_t poids = 3;
    uint8_t formules = 2;
    uint8_t devise = 2;
    uint8_t taxes = 2;
    uint8_t fraisPort = 2;
    uint8_t codesRemise = 2;
    uint8_t coefficient = 4;
};

class AppContext {
public:
    // The application's instance.
    static AppContext& Get();
    // Makes `context` the application's instance (the shell does so at start); null restores
    // the default one.
    static void Install(AppContext* context);

    uint8_t transactionOpen = 0;
    uint8_t dossierOpen = 0;
    int32_t LienCompta = 0;
    int closeAll = 0;
    uint8_t RecalculEnCours = 0;
    uint8_t RecalculEnCours2 = 0;
    // Set by internal batch updates around their writes (due-date assignment, repairs, upgrade
    // steps, line rewrites): descriptions, history and side effects are left as they are.
    uint8_t traitementLot = 0;
    uint8_t filesNotShared = 0;
    Precisions precisions;

    // Client-server mode: temporary tables go under the data folder rather than the
    // workstation's own temporary folder.
    bool modeClientServeur = false;
    // Owner name that protects the data files on an internal installation. A setting (machine
    // "Settings" key) whose default keeps the historical value.
    Chaine dataFilesOwnerName = "WZQN5820";
    bool interne = false;
    // Identifies this workstation's session among those working on one dossier: the host name
    // and the login session, at most 26 characters.
    Chaine StationId() const;
    // The code of the user logged in to the dossier.
    Chaine currentUser;

    LongOperationUi* longOperationUi = nullptr;

    // Reads the numbers of decimals from the dictionary's named precisions; a precision the
    // dictionary does not give (255) keeps the current value.
    void LoadPrecisions(const DDico& dico);

    // The owner name given to the engine when the data files are protected, else empty.
    Chaine GetDataFilesOwnerName() const { return interne ? dataFilesOwnerName : Chaine(); }
};
