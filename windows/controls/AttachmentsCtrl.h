// CAttachementsCtrl: the files attached to an outgoing message. Each row shows the file's name
// and size with its icon and keeps the full path (shown as the row's tooltip); a double click
// opens the file with the desktop's opener, the Delete key drops the selected rows. The owner
// fills it with paths and reads back the paths that remain.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class QListWidget;

class CAttachementsCtrl : public CWnd {
    DECLARE_DYNAMIC(CAttachementsCtrl)
public:
    // "1023 o", "1 Ko", "1 Mo", "1 Go": the size rounded down in the largest unit that fits.
    static Chaine SizeText(uint64_t bytes);

    // A path to a missing file adds no row.
    void AddFile(const Chaine& path);
    void AddFiles(const std::vector<Chaine>& paths);
    std::vector<Chaine> GetFiles() const;

    int GetItemCount() const;
    Chaine GetItemText(int row) const;
    void SetSelected(int row, bool selected);
    // What the Delete key and a double click on a row do.
    void DeleteSelected();
    bool OpenRow(int row);

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    QPointer<QListWidget> m_list;
};
