#pragma once
// The attachment part of the entry editor: "Választ" (AttachFile), "Törlés"
// (ClearAttachment), "Beolvasás" (ScanPage) and the picture preview. The
// editor owns the row; it lends it through AttachmentHost. Texts are program
// texts (Windows-1250).
#include <QObject>
#include <filesystem>
#include <memory>
#include <string>

#include "AttachmentStore.h"

class QImage;
class QLabel;
class QWidget;
class ScanSession;

// What the attachment commands need from the editor.
class AttachmentHost {
public:
    virtual ~AttachmentHost() = default;
    // The invoice number as typed now (szamlaszam).
    virtual std::string InvoiceNumber() const = 0;
    // NewEntryFlag: the entry has not been saved yet.
    virtual bool IsNewEntry() const = 0;
    // The duplicate invoice-number question exactly as the editor's "OK"
    // asks it; false when the user said No.
    virtual bool ConfirmInvoiceNumber() = 0;
    // Saves the row now (a new entry receives its iktato here) and puts it
    // back into edit mode. With clearNewEntryFlag the entry stops being new;
    // without it (after a scan) NewEntryFlag stays set, and the editor's
    // duplicate test must then leave the entry's own, already saved row out.
    // Returns the row's iktato after re-reading it when needed; 0 when the
    // row has none. Server errors propagate.
    virtual long long SaveRowForAttachment(bool clearNewEntryFlag) = 0;
    // filenev and origfilenev of the row being edited.
    virtual std::string StoredName() const = 0;
    virtual void SetAttachment(const std::string& filenev, const std::string& origfilenev) = 0;
    // Makes the invoice number edit read-only, in the button-face colour,
    // for the rest of the editor window.
    virtual void LockInvoiceNumber() = 0;
};

class AttachmentPanel : public QObject {
    Q_OBJECT
public:
    // The preview label (210 x 297, stretching) belongs to the editor; the
    // host must outlive the panel.
    AttachmentPanel(AttachmentHost& host, QLabel* preview, QWidget* window);
    ~AttachmentPanel() override;

    // "Választ" and "Beolvasás" show an error that reaches them (a refused
    // save, a page that cannot be written) in the application-wide error
    // display themselves.
    // "Választ": the checks, the file dialog, the save, the copy into the
    // store (checked: a failed copy records nothing and says why), the FTP
    // upload when it is on, the invoice-number lock and the preview.
    void AttachFile();
    // The same after the file dialog: attaches this file, a path in the file
    // system's own encoding (any name the dialog offers). Returns true when
    // the attachment was recorded.
    bool AttachChosenFile(const std::filesystem::path& file);
    // "Törlés": empties both columns; the stored file and the preview stay.
    void ClearAttachment();
    // "Beolvasás": the scanner (SANE loaded at run time) is asked for one
    // page; the device is chosen once per editor window.
    void ScanPage();
    // Stores a delivered page as JPEG under the name rule and records it.
    // Throws std::runtime_error when the page cannot be written.
    void TwainAcquire(const QImage& page);
    // Shows the stored attachment when it is a picture (load errors leave the
    // preview empty). The editor calls it when it opens.
    void ShowStoredPicture();

    // The SANE library to load ("libsane.so.1"); tests name a missing one.
    void SetScannerLibrary(const std::string& libraryName);
    // What writes the copy into the store (CopyWholeFile); tests give one
    // that stops short.
    void SetCopyWriter(FileWriter writer) { copyWriter_ = std::move(writer); }

private:
    void AttachFileSteps();
    void ScanPageSteps();
    void ShowPicture(const std::string& path);

    AttachmentHost& host_;
    QLabel* preview_;
    QWidget* window_;
    std::string scannerLibrary_;
    std::unique_ptr<ScanSession> scanner_;
    FileWriter copyWriter_ = CopyWholeFile;
};
