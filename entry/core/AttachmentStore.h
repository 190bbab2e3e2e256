#pragma once
// The document store: where an entry's attached file is kept and how it gets
// there. Names and the store path are program texts (Windows-1250); the store
// path is AppState.StorePath as the settings row holds it. A file the user
// picks is a file system path (UTF-8, whatever it holds) until it is copied:
// only its own name, stored for display, becomes a program text.
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

// The stored name of an entry's attachment: the entry's id with at least
// seven digits, "-1", then the attached file's extension (its last dot and
// what follows, case kept; nothing when the name has no dot).
// 42 + "Számla.PDF" -> "0000042-1.PDF".
std::string AttachmentName(long long iktato, const std::string& fileName);

// The last dot of the file's own name and what follows ("" without a dot).
// A dot in a folder name does not count.
std::string FileExtension(const std::string& path);

// The file's own name, without its folder.
std::string FileNameOnly(const std::string& path);

// The picked file's own name as the entry records it (origfilenev), a
// program text. A letter Windows-1250 cannot hold is written without its
// accent ("Factura_año.pdf" -> "Factura_ano.pdf"), any other such character
// as "_": the name is for people and for the viewing copy, and a "?" would
// read as a broken name. The stored copy itself never depends on it.
std::string DisplayFileName(const std::filesystem::path& file);

// StorePath + "/" + the stored name.
std::string StoreFilePath(const std::string& storePath, const std::string& storedName);

// The viewing folder under the store, where attachments are opened from.
std::string StoreTmpFolder(const std::string& storePath);

// Makes sure the store folder exists, creating missing parents. Returns ""
// when it does, else the message to show.
std::string EnsureStoreFolder(const std::string& storePath);

// Writes the bytes of from into the file to, which does not exist yet. The
// copy routine checks what it wrote, whoever wrote it.
using FileWriter = std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)>;
// The file system's own copy.
std::error_code CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies source to target, replacing an existing target only once the new
// copy is complete and as long as the source: a failed or short copy leaves
// the old target as it was and no half-written file. The copy is written
// under a passing name of this writer's own (WriterTempPath), so two
// workstations copying to the same target never rename each other's half
// file into place. Returns "" on success, else the message to show (which
// says why).
std::string CopyFileChecked(const std::filesystem::path& source, const std::string& target,
                            const FileWriter& writer = CopyWholeFile);

// Copies source into the store under storedName (CopyFileChecked).
std::string CopyIntoStore(const std::filesystem::path& source, const std::string& storePath,
                          const std::string& storedName, const FileWriter& writer = CopyWholeFile);

// Copies the stored file into the store's tmp folder under the attached
// file's own name (its folder part dropped; the stored name when empty),
// replacing an older copy. Returns the copy's path; on failure "" with the
// message in error ("Nem létező állomány" when the stored file is missing).
std::string CopyForViewing(const std::string& storePath, const std::string& stored, const std::string& ownName,
                           std::string& error);
