/*
 * Installs an MDI frame as the application's main window for the lifetime of an object and adds a
 * list template to the application. SaveView opens a record through that template, then relies on
 * SaveFrame, which takes the picture and closes the application's documents. The application
 * object must exist first. As the main window pointer is shared, the lifetimes of two such objects
 * must not overlap: the first one destroyed would clear it for the other.
 */
#include "gallery/GalleryFrame.h"

#include "lists/program/ListWindow.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <QApplication>

GalleryMasterFiles::GalleryMasterFiles() {
    CWinApp& app = *AfxGetApp();
    m_main = new CMDIFrameWnd;
    m_main->LoadFrame(128, 0, nullptr, nullptr);
    app.m_pMainWnd = m_main;
    // The cast is unchecked and relies on NewListTemplate building a CFichiersDocTemplate.
    m_fichiers = static_cast<CFichiersDocTemplate*>(NewListTemplate());
    app.AddDocTemplate(m_fichiers);
}

GalleryMasterFiles::~GalleryMasterFiles() {
    m_main->DestroyWindow();
    // Cleared so that later windows do not find a destroyed frame as the main window.
    AfxGetApp()->m_pMainWnd = nullptr;
    QApplication::processEvents();
}

void GalleryMasterFiles::SaveView(void (*save)(CWnd&, const char*, QSize), uint32_t table,
                                  const CRuntimeClass* view, int32_t pos, const char* name,
                                  QSize size) {
    m_fichiers->OpenFiche(table, view, pos);
    QApplication::processEvents();
    SaveFrame(save, name, size);
}

void GalleryMasterFiles::SaveFrame(void (*save)(CWnd&, const char*, QSize), const char* name,
                                   QSize size) {
    save(*m_main, name, size);
    AfxGetApp()->CloseAllDocuments(TRUE);
}
