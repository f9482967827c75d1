// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Replacing a small file safely on POSIX, and reading one without being caught by what
// stands in its place. The unit knows nothing of what the file holds: a policy says how
// large the file may be, whether its content is the caller's own to replace, and how an
// old file rewritten where it is gets padded.
//
// A replace gives the name the new bytes whole, or leaves what was there as it was:
//  - The name is followed through symbolic links, a chain of them too (each target
//    relative to its link's own folder), to the file that is to hold the bytes; a link
//    that points to no file yet names the file to create. The links stay links.
//  - What the name holds is judged at the moment of the replace, through descriptors
//    opened then, never by what it held a moment earlier. A pipe, a socket, a device or
//    a folder is never opened at all; a regular file is replaced only when the policy
//    owns its content and the user has not locked it (no write permission, which for
//    root means no write bit at all).
//  - The new bytes go into a file without a name (O_TMPFILE), or where the file system
//    has none, under a temporary name of this replace's own: the name, ".saving-" and
//    six random letters or digits. Complete and flushed, it takes the old file's place
//    in one step (the two swap names, RENAME_EXCHANGE, or a plain rename where the file
//    system cannot swap), and the folder is flushed, so that a power cut leaves the old
//    file or the new one. The new file takes the old one's permissions, its extended
//    attributes (and so its access control lists), and its owner and group as far as the
//    process may give them.
//  - The file that leaves is judged again once it has left: only when it is still the
//    caller's own is it dropped; anything else (another program wrote the name in the
//    meantime) is put back where it was.
//  - Where the folder takes no new name (read-only, immutable, sticky and another
//    user's), where the file has more than one name (a hard link), and where it has an
//    attribute a new file cannot be given, the file is rewritten where it is: written
//    over from its start, padded as the policy pads over the rest of a longer old file,
//    cut to length, flushed. A kill in the middle leaves the new bytes and that padding.
//  - A file that holds the new bytes already is left as it is: nothing is written.
//  - Replaces running at once, in one process or several, never share a temporary name.
//    One that finds the folder free of others first removes what killed replaces left
//    behind there, and only what no replace holds open.
//
// Each result is a status, an errno and the path the name led to: no sentence for a
// person. What to tell the user, and in which words, is the caller's.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

struct ReplacePolicy
{
    // A longer file is never the caller's own.
    std::size_t maxSize = 4096;
    // Whether a file of this content (at most maxSize bytes) is the caller's to replace.
    std::function<bool(std::string_view content)> isOwn;
    // The bytes written from the start of the old file when it is rewritten where it is,
    // before it is cut to content's length: content, and what stands over the rest of an
    // old file of oldSize bytes until the cut, so that a replace killed in between leaves
    // a file that is still the caller's own.
    std::function<std::string(std::string_view content, std::size_t oldSize)> padInPlace;
};

// The system calls whose results differ from one file system to another, or that fail in
// ways a test could not bring about otherwise. Every replace and read makes them through
// this table; realSystemCalls() makes them of the system itself.
struct SystemCalls
{
    std::function<ssize_t(int fd, const void *data, std::size_t size)> write;
    std::function<ssize_t(int fd, void *data, std::size_t size, off_t offset)> pread;
    // A new file without a name in the folder dirFd (open with O_TMPFILE).
    std::function<int(int dirFd, int flags, mode_t mode)> openUnnamed;
    // linkat(2).
    std::function<int(int fromDirFd, const char *from, int toDirFd, const char *to, int flags)> link;
    // Swaps two names of the folder dirFd in one step (renameat2 with RENAME_EXCHANGE).
    std::function<int(int dirFd, const char *first, const char *second)> exchange;
    // Gives the file fd an extended attribute (fsetxattr).
    std::function<int(int fd, const char *name, const void *value, std::size_t size)> setAttribute;
};

const SystemCalls &realSystemCalls();

enum class ReplaceStatus {
    Replaced, // the name leads to a file that holds the new bytes
    Unchanged, // it held them already: nothing was written, whatever its permissions
    // Not a regular file: left as it is, never opened.
    Pipe,
    Socket,
    CharacterDevice,
    BlockDevice,
    Folder,
    OtherNode,
    NotOwn, // a regular file whose content the policy does not own: left as it is
    Locked, // the caller's own file, without write permission: left as it is
    LinkLoop, // a loop of links, or a chain of them too long to follow
    MissingFolder, // the folder that is to hold the file does not exist
    FolderRemoved, // the folder was removed while the replace ran
    KeptChanging, // what the name held changed each time the replace looked at it
    Failed, // a system call failed, for the reason in error
};

struct ReplaceResult
{
    ReplaceStatus status = ReplaceStatus::Failed;
    int error = 0; // for Failed: the errno of the call that failed, taken at once
    std::string path; // the file the name leads to, absolute

    // Whether the name leads to a file that holds the new bytes now.
    bool done() const { return status == ReplaceStatus::Replaced || status == ReplaceStatus::Unchanged; }
};

// Gives the file that name leads to the bytes content, or leaves what is there as it was.
ReplaceResult replaceFile(const std::string &name, std::string_view content, const ReplacePolicy &policy,
    const SystemCalls &system = realSystemCalls());

// The first maxBytes bytes of the regular file name leads to (fewer where it is shorter),
// or nothing where there is no regular file, it cannot be opened, or reading it fails.
// Anything else at the name (a pipe, a device) is never opened, so reading never waits.
std::optional<std::string> readRegularFile(
    const std::string &name, std::size_t maxBytes, const SystemCalls &system = realSystemCalls());

// path as an absolute path, resolved against the working folder, also where that folder
// has been removed since (the system still tells the path it had).
std::string absolutePath(const std::string &path);

// Whether name is a temporary name a replace of the file base would use beside it.
bool isTemporaryName(std::string_view name, std::string_view base);
