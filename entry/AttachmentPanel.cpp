#include "AttachmentPanel.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <filesystem>
#include <stdexcept>

#include "AppState.h"
#include "AttachmentFtp.h"
#include "AttachmentStore.h"
#include "CodePage.h"
#include "CommandRunner.h"
#include "DialogSeam.h"
#include "MessageBoxes.h"
#include "PathText.h"
#include "ProgramFolders.h"
#include "ScanImage.h"
#include "ScanSession.h"
#include "Tfrm_Scan.h"
#include "UiText.h"

namespace {

// The "no scanner manager" box: a plain box with the application's title.
void ShowScannerMissing(QWidget* owner) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velmora.Sz Számla iktatás"),
                    QStringLiteral("Twain is not installed."), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    DialogSeam::Exec(box);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(ToFsPath(path), ec);
}

}  // namespace

AttachmentPanel::AttachmentPanel(AttachmentHost& host, QLabel* preview, QWidget* window)
    : QObject(window), host_(host), preview_(preview), window_(window), scannerLibrary_(SaneLibrary::DefaultLibrary) {
    if (preview_) {
        preview_->setFixedSize(210, 297);
        preview_->setScaledContents(true);
    }
}

AttachmentPanel::~AttachmentPanel() = default;

void AttachmentPanel::SetScannerLibrary(const std::string& libraryName) {
    scannerLibrary_ = libraryName;
    scanner_.reset();
}

// The commands end, when a server or file error reaches them, in the
// application-wide error display, whatever the button wiring does.
void AttachmentPanel::AttachFile() {
    RunCommand([this] { AttachFileSteps(); }, window_);
}

void AttachmentPanel::ScanPage() {
    RunCommand([this] { ScanPageSteps(); }, window_);
}

void AttachmentPanel::AttachFileSteps() {
    const std::string storeError = EnsureStoreFolder(AppState.StorePath);
    if (!storeError.empty()) {
        ShowError(storeError, window_);
        return;
    }
    if (host_.InvoiceNumber().empty()) {
        ShowError(Utf8ToCp1250("Számlaszámot kötelező megadni a csatolás előtt."), window_);
        return;
    }
    if (host_.IsNewEntry() && !host_.ConfirmInvoiceNumber()) return;

    // "*" rather than "*.*": here a name without a dot would not match "*.*".
    QFileDialog dialog(window_, QStringLiteral("Csatolás"), QString(), QStringLiteral("Minden file (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (DialogSeam::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The path stays in the file system's encoding: a name Windows-1250
    // cannot hold must still reach the file.
    const QByteArray local = QFile::encodeName(dialog.selectedFiles().constFirst());
    AttachChosenFile(std::filesystem::path(local.toStdString()));
}

bool AttachmentPanel::AttachChosenFile(const std::filesystem::path& file) {
    // A file that went away meanwhile is told before anything is saved.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        ShowError(Utf8ToCp1250("Nem létező állomány: \"") + FromFsPath(file) + "\"", window_);
        return false;
    }
    const long long id = host_.SaveRowForAttachment(true);
    if (id <= 0) {
        ShowError(Utf8ToCp1250("Hiba a mentés közben, indítsa újra a programot."), window_);
        return false;
    }
    const std::string ownName = DisplayFileName(file);
    const std::string stored = AttachmentName(id, ownName);
    // The copy is checked: when it fails or comes out short the row keeps its
    // former attachment and the user is told why.
    const std::string copyError = CopyIntoStore(file, AppState.StorePath, stored, copyWriter_);
    if (!copyError.empty()) {
        ShowError(copyError, window_);
        return false;
    }
    host_.SetAttachment(stored, ownName);
    const std::string storedPath = StoreFilePath(AppState.StorePath, stored);
    if (AppState.FtpStore) {
        const std::string ftpError = UploadStoredFile(storedPath);
        if (!ftpError.empty()) ShowError(ftpError, window_);
    }
    host_.LockInvoiceNumber();
    if (IsImageFile(storedPath)) ShowPicture(storedPath);
    return true;
}

void AttachmentPanel::ClearAttachment() { host_.SetAttachment(std::string(), std::string()); }

void AttachmentPanel::ScanPageSteps() {
    if (!scanner_) scanner_ = std::make_unique<ScanSession>(scannerLibrary_);
    if (!scanner_->Available()) {
        scanner_.reset();
        ShowScannerMissing(window_);
        return;
    }
    std::optional<QImage> page;
    try {
        page = Tfrm_Scan::Acquire(*scanner_, window_);
    } catch (const std::exception& e) {
        ShowError(Utf8ToCp1250("Hiba a beolvasás közben: ") + e.what(), window_);
        return;
    }
    if (page) TwainAcquire(*page);
}

void AttachmentPanel::TwainAcquire(const QImage& page) {
    if (preview_) preview_->setPixmap(QPixmap::fromImage(page));
    // A scan does not make the store folder; without one the page is not
    // written and nothing is saved or recorded.
    if (!IsFolder(AppState.StorePath))
        throw std::runtime_error(Utf8ToCp1250("Nem létező mentés útvonal: \"") + AppState.StorePath + "\"");
    const long long id = host_.SaveRowForAttachment(false);
    if (id <= 0) throw std::runtime_error(Utf8ToCp1250("Hiba a mentés közben, indítsa újra a programot."));
    const std::string stored = AttachmentName(id, ".jpg");
    const std::string storedPath = StoreFilePath(AppState.StorePath, stored);
    const std::string writeError = WriteJpeg(page, storedPath);
    if (!writeError.empty())
        throw std::runtime_error(Utf8ToCp1250("A beolvasott lap mentése nem sikerült: \"") + storedPath + "\"\r\n" +
                                 writeError);
    host_.SetAttachment(stored, stored);
    // Other workstations fetch attachments from FTP, so a scanned page goes
    // there as well as a chosen file does.
    if (AppState.FtpStore) {
        const std::string ftpError = UploadStoredFile(storedPath);
        if (!ftpError.empty()) ShowError(ftpError, window_);
    }
}

void AttachmentPanel::ShowStoredPicture() {
    const std::string stored = host_.StoredName();
    if (stored.empty() || AppState.StorePath.empty()) return;
    const std::string path = StoreFilePath(AppState.StorePath, stored);
    if (IsImageFile(path)) ShowPicture(path);
}

void AttachmentPanel::ShowPicture(const std::string& path) {
    if (!preview_) return;
    QPixmap picture;
    if (picture.load(ToUi(path)))
        preview_->setPixmap(picture);
    else
        preview_->clear();
}
