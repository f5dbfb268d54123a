// The main frame of the gallery's views opened beside the lists, with the master-file template:
// each view is opened on a record, pictured, then closed; the frame goes with the object.
#pragma once

#include <QSize>

#include <cstdint>

class CFichiersDocTemplate;
class CMDIFrameWnd;
class CWnd;
struct CRuntimeClass;

class GalleryMasterFiles {
public:
    GalleryMasterFiles();
    ~GalleryMasterFiles();
    GalleryMasterFiles(const GalleryMasterFiles&) = delete;
    GalleryMasterFiles& operator=(const GalleryMasterFiles&) = delete;

    // The view `view` of record `pos` of `table`, pictured as `name` in the frame, then closed.
    void SaveView(void (*save)(CWnd&, const char*, QSize), uint32_t table,
                  const CRuntimeClass* view, int32_t pos, const char* name, QSize size);
    // The frame with the windows opened in it, pictured as `name`, then the windows closed.
    void SaveFrame(void (*save)(CWnd&, const char*, QSize), const char* name, QSize size);

private:
    CMDIFrameWnd* m_main = nullptr;
    CFichiersDocTemplate* m_fichiers = nullptr;
};
