// Reading and atomically writing files on the real file system.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AppError.h"
#include "support/WineTestSupport.h"
#include "workbench/model/project/win32/FileAccess.h"

namespace qv {
namespace {

using qvtest::FilesIn;
using qvtest::ReadWholeFile;
using qvtest::TempDir;
using qvtest::WriteWholeFile;

// Returns the message of an AppError, or "no error" when the action finishes; any other exception
// passes through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& error) {
        return error.what();
    }
    return "no error";
}

// Every byte value three times, then CR/LF endings and the byte 0x1A, 773 bytes in all, so any
// text-mode translation of line ends or end-of-file marks would change the result.
std::string AllByteValues() {
    std::string bytes;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes + "\r\n\n\r\x1a";
}

TEST(FileAccess, WritesAndReadsBackEveryByteUnchanged) {
    TempDir dir;
    const std::string path = dir.File("Artificer.qvp");
    const std::string bytes = AllByteValues();
    WriteFileAtomically(path, bytes);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_EQ(ReadFileText(path), bytes);
    // The write leaves no temporary file behind, only the target.
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"Artificer.qvp"});
}

TEST(FileAccess, ReplacesAnExistingLongerFileCompletely) {
    TempDir dir;
    const std::string path = dir.File("page.qvp");
    WriteWholeFile(path, std::string(5000, 'x'));
    // 6 bytes written over 5000: any leftover tail of the old file would show here, and once more
    // after the empty write.
    WriteFileAtomically(path, "L05a\r\n");
    EXPECT_EQ(ReadFileText(path), "L05a\r\n");
    WriteFileAtomically(path, "");
    EXPECT_EQ(ReadFileText(path), "");
    EXPECT_EQ(FilesIn(dir.Path()).size(), 1u);
}

TEST(FileAccess, ReadsLargeFilesWithNulBytesIntact) {
    TempDir dir;
    const std::string path = dir.File("big.qvp");
    // 50 MiB plus 7, so the size is not a round figure; with a mark every 4093 bytes, the marks
    // fall at shifting offsets within each 4096-byte block.
    std::string bytes(50u * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < bytes.size(); i += 4093) bytes[i] = static_cast<char>('A' + i % 26);
    WriteFileAtomically(path, bytes);
    const std::string read = ReadFileText(path);
    ASSERT_EQ(read.size(), bytes.size());
    // Compared with == so that a failure does not print 50 MiB of both strings.
    EXPECT_TRUE(read == bytes);
}

// The temporary file beside the target must fit wherever the target fits: up to 259
// characters, the longest path the ANSI functions take, whatever the length of its name.
TEST(FileAccess, ReplacesTargetsUpToTheLongestPathWhateverTheirNameLength) {
    TempDir dir;
    const std::string names[] = {"a", "ab", "p.qvp", "Artificer.qvp", std::string(60, 'n') + ".qvp"};
    for (std::size_t length : {258u, 259u}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(std::to_string(length) + " " + name);
            std::string folder = dir.Path() + "\\" + std::to_string(length) + "-" + name + "-";
            // Pads the folder so that folder + "\\" + name is exactly length characters; for 258
            // and "a", the folder becomes 256 characters.
            folder += std::string(length - name.size() - 1 - folder.size(), 'd');
            // CreateDirectoryW, because the ANSI call refuses folder names this long; the
            // byte-by-byte widening holds for the ASCII names built here.
            const std::wstring wide(folder.begin(), folder.end());
            ASSERT_TRUE(CreateDirectoryW(wide.c_str(), nullptr));
            const std::string target = folder + "\\" + name;
            ASSERT_EQ(target.size(), length);
            WriteFileAtomically(target, "first\r\n");
            WriteFileAtomically(target, "second\r\n");
            EXPECT_EQ(ReadFileText(target), "second\r\n");
            // Each rewrite leaves only the target in the folder.
            EXPECT_EQ(FilesIn(folder), std::vector<std::string>{name});
        }
    }
}

TEST(FileAccess, FailedWriteLeavesThePreviousFileWholeAndNoTemporaryFile) {
    TempDir dir;
    const std::string readOnly = dir.File("readonly.qvp");
    WriteWholeFile(readOnly, "old content\r\n");
    // A read-only target cannot be replaced, and the error names the target.
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(readOnly, "new"); }), "Cannot create file " + readOnly);
    EXPECT_EQ(ReadWholeFile(readOnly), "old content\r\n");
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);

    const std::string locked = dir.File("locked.qvp");
    WriteWholeFile(locked, "locked content");
    // Share mode 0 keeps every other open out while the holder lives.
    HANDLE holder = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(locked, "new"); }), "Cannot create file " + locked);
    CloseHandle(holder);
    EXPECT_EQ(ReadWholeFile(locked), "locked content");

    // Neither failed write left a temporary file beside its target.
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"locked.qvp", "readonly.qvp"}));
}

TEST(FileAccess, WriteIntoAMissingFolderOrOverAFolderCannotCreate) {
    TempDir dir;
    const std::string missing = dir.File("no such folder\\Artificer.qvp");
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(missing, "x"); }), "Cannot create file " + missing);
    const std::string folder = dir.File("folder");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    // A folder in the target's place fails the same way, and nothing is left behind.
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(folder, "x"); }), "Cannot create file " + folder);
    EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST(FileAccess, ReadFailuresCannotOpen) {
    TempDir dir;
    const std::string missing = dir.File("missing.qvp");
    EXPECT_EQ(ErrorOf([&] { ReadFileText(missing); }), "Cannot open file " + missing);
    // A folder cannot be read as a file.
    EXPECT_EQ(ErrorOf([&] { ReadFileText(dir.Path()); }), "Cannot open file " + dir.Path());

    const std::string locked = dir.File("locked.qvp");
    WriteWholeFile(locked, "L05x\r\n");
    // Opened with no sharing, so the read cannot open the file until the holder is closed.
    HANDLE holder = CreateFileA(locked.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ErrorOf([&] { ReadFileText(locked); }), "Cannot open file " + locked);
    CloseHandle(holder);
    EXPECT_EQ(ReadFileText(locked), "L05x\r\n");
}

TEST(FileAccess, ReadsAFileThatAnotherHandleHoldsOpenForWriting) {
    TempDir dir;
    const std::string path = dir.File("shared.qvp");
    WriteWholeFile(path, "L06shared\r\n");
    // This writer allows reading, so the read succeeds only if ReadFileText's own open lets a
    // writer share the file.
    HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadFileText(path), "L06shared\r\n");
    CloseHandle(writer);
}

TEST(FileAccess, FileExistsOnlyForFiles) {
    TempDir dir;
    const std::string path = dir.File("a.qvp");
    EXPECT_FALSE(FileExists(path));
    WriteWholeFile(path, "");
    EXPECT_TRUE(FileExists(path));
    // A folder and an empty name do not count as files.
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_FALSE(FileExists(""));
}

// A name made full still means the same file after the current folder has moved.
TEST(FileAccess, AFullNameIsTakenAgainstTheCurrentFolder) {
    TempDir dir;
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(dir.Path().c_str()));
    // The drive letter and its colon, such as "C:".
    const std::string drive = dir.Path().substr(0, 2);
    struct Case { std::string name, full; };
    const Case cases[] = {
        {"p.qvp", dir.File("p.qvp")},
        {"sub\\p.qvp", dir.File("sub\\p.qvp")},
        {"sub/p.qvp", dir.File("sub\\p.qvp")},
        {".\\sub\\..\\p.qvp", dir.File("p.qvp")},
        {dir.File("p.qvp"), dir.File("p.qvp")},
        {"\\p.qvp", drive + "\\p.qvp"},  // the root of the current drive
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FullFileName(c.name), c.full) << c.name;
    // Longer than the ANSI path functions take: made full all the same.
    const std::string longName = std::string(300, 'n') + ".qvp";
    EXPECT_EQ(FullFileName(longName), dir.File(longName));
    SetCurrentDirectoryA(previous);
}

}  // namespace
}  // namespace qv
