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
        const std::string ftpError = DownloadStoredFile(stored);
        if (!ftpError.empty()) ShowError(ftpError, owner);
    }
    std::string error;
    const std::string copy = CopyForViewing(AppState.StorePath, stored, ownName, error);
    if (copy.empty()) {
        ShowError(error, owner);
        return false;
    }
    return ShellOpen(copy);
}
