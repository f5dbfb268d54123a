// What the two e-mail dialogs of the letters and the documents share about their joined files:
// the attachments control takes the place of the list of their template, and "Joindre" adds
// the file the user chooses.
#pragma once

class CAttachementsCtrl;
class CWnd;

namespace tx::crm {

void PlaceAttachments(CAttachementsCtrl& attachments, CWnd& dialog, unsigned listId);
void JoinChosenFile(CAttachementsCtrl& attachments, CWnd& dialog);

} // namespace tx::crm
