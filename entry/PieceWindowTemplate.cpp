// Opening a document and its window.
#include "entry/PieceWindowTemplate.h"

#include "platform/ui/Frame.h"

// Creates the document, initialises or loads it, and only then builds its frame and runs the first
// update; a step that fails gives up what exists so far and returns null.
IMPLEMENT_DYNAMIC(CPieceWindowTemplate, CMultiDocTemplate)

CDocument* CPieceWindowTemplate::OpenWindow(const char* key, BOOL bMakeVisible, CFrameWnd** frame) {
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr)
        return nullptr;
    if (key == nullptr)
        SetDefaultTitle(doc);
    if (!(key == nullptr ? doc->OnNewDocument() : doc->OnOpenDocument(key))) {
        delete doc;
        return nullptr;
    }
    if (key == nullptr)
        ++m_nUntitledCount;
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE; // a failed frame must not delete the document under us
    CFrameWnd* made = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (made == nullptr) {
        // No frame exists to close the document, so it is closed directly, with its own
        // auto-delete setting already restored.
        doc->OnCloseDocument();
        return nullptr;
    }
    InitialUpdateFrame(made, doc, bMakeVisible);
    if (frame != nullptr)
        *frame = made;
    return doc;
}
