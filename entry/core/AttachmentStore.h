#pragma once
// The document store: where an entry's attached file is kept and how it gets
// there. Every text here is a program text (Windows-1250); the store path is
// AppState.StorePath as the settings row holds it.
#include <string>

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

// StorePath + "/" + the stored name.
std::string StoreFilePath(const std::string& storePath, const std::string& storedName);

// The viewing folder under the store, where attachments are opened from.
std::string StoreTmpFolder(const std::string& storePath);

// Makes sure the store folder exists, creating missing parents. Returns ""
// when it does, else the message to show.
std::string EnsureStoreFolder(const std::string& storePath);

// Copies source to target, replacing an existing target only once the new
// copy is complete and as long as the source: a failed copy leaves the old
// target as it was and no half-written file. Returns "" on success, else
// the message to show (which says why).
std::string CopyFileChecked(const std::string& source, const std::string& target);

// Copies source into the store under storedName (CopyFileChecked).
std::string CopyIntoStore(const std::string& source, const std::string& storePath, const std::string& storedName);

// Copies the stored file into the store's tmp folder under the attached
// file's own name (its folder part dropped; the stored name when empty),
// replacing an older copy. Returns the copy's path; on failure "" with the
// message in error ("Nem létező állomány" when the stored file is missing).
std::string CopyForViewing(const std::string& storePath, const std::string& stored, const std::string& ownName,
                           std::string& error);
