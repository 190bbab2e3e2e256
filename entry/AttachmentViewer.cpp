/*
 * Opens an entry's attachment for viewing. It checks that there is one, fetches the stored file
 * from FTP when that is on, makes a viewing copy and hands the copy to the desktop opener, showing
 * each failure with ShowError. Only a copy the desktop took returns true.
 */
#include "AttachmentViewer.h"

#include "AppState.h"
#include "AttachmentFtp.h"
#include "AttachmentStore.h"
#include "CodePage.h"
#include "MessageBoxes.h"
#include "ShellOpen.h"

bool ViewAttachment(const std::string& stored, const std::string& ownName, QWidget* owner) {
    if (stored.empty()) {
        ShowError(Utf8ToCp1250("Nincs melléklet létrehozva"), owner);
        return false;
    }
    if (AppState.FtpStore) {
        // A failed download is shown but does not stop the view: the copy is still tried from the
        // local store.
        const std::string ftpError = DownloadStoredFile(stored);
        if (!ftpError.empty()) ShowError(ftpError, owner);
    }
    std::string error;
    const std::string copy = CopyForViewing(AppState.StorePath, stored, ownName, error);
    if (copy.empty()) {
        ShowError(error, owner);
        return false;
    }
    // Always through the desktop's opener: an attachment is a document, even
    // when its file says it may be run.
    if (OpenDocument(copy)) return true;
    ShowError(
        Utf8ToCp1250("A csatolt állomány nem nyitható meg: \"") + copy +
            Utf8ToCp1250("\"\r\nAz asztali megnyitó (xdg-open) nem indítható, vagy nincs a file-hoz rendelt program."),
        owner);
    return false;
}
