// TVQVCRC.DLL as the workbench uses it: loaded by path, the procedure resolved by
// its plain name, called with two 256-byte counted strings.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/WineTestSupport.h"
#include "tvqvcrc/CountedString.h"
#include "tvqvcrc/Crc32.h"

namespace {

using CrcProcedure = void(__stdcall*)(unsigned char* result, const unsigned char* fileName);

// The build's Unix path as Wine sees it on drive Z:.
std::string WinePath(std::string unixPath) {
    // Turns each '/' into '\' before adding the drive prefix, so "/tmp/crc.dll" becomes
    // "Z:\tmp\crc.dll".
    for (char& c : unixPath)
        if (c == '/') c = '\\';
    return "Z:" + unixPath;
}

// Owns one loaded module and frees it on destruction. Copying is deleted, so FreeLibrary runs at
// most once per load. A failed load leaves module_ null, and callers check Get().
class Library {
public:
    explicit Library(const char* unixPath) : module_(LoadLibraryA(WinePath(unixPath).c_str())) {}
    ~Library() {
        if (module_) FreeLibrary(module_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    HMODULE Get() const { return module_; }

private:
    HMODULE module_;
};

class CrcLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The assertion ends the test before check_ is used. The streamed GetLastError gives the
        // reason the load failed.
        ASSERT_NE(library_.Get(), nullptr) << GetLastError();
        // GetProcAddress returns a generic procedure pointer, cast here through void* to the
        // __stdcall signature. Null means the library has no export under that name.
        check_ = reinterpret_cast<CrcProcedure>(
            reinterpret_cast<void*>(GetProcAddress(library_.Get(), "CRC32FileCheck")));
        ASSERT_NE(check_, nullptr);
    }

    // The call as the workbench makes it: result preset to "00000000".
    qv::CountedString Check(const std::string& fileName) {
        // The buffer comes back as the result, so a procedure that wrote nothing would leave
        // "00000000" here.
        qv::CountedString result = qv::ToCountedString("00000000");
        const qv::CountedString name = qv::ToCountedString(fileName);
        check_(result.data(), name.data());
        return result;
    }

    // QV_CRC_DLL is a build-provided path. library_ is initialized when the fixture is
    // constructed, before SetUp resolves check_ from it.
    Library library_{QV_CRC_DLL};
    CrcProcedure check_ = nullptr;
    qvtest::TempDir folder_;
};

TEST_F(CrcLibrary, GivesTheCheckValueAsEightHexDigits) {
    qvtest::WriteWholeFile(folder_.File("check.txt"), "123456789");
    const qv::CountedString result = Check(folder_.File("check.txt"));
    // A counted string's first byte is its length, so 8 means exactly eight digits follow.
    EXPECT_EQ(result[0], 8);
    EXPECT_EQ(qv::FromCountedString(result.data()), "CBF43926");
}

TEST_F(CrcLibrary, EmptyAndLargeFiles) {
    // Seed 5 makes the content the same on every run. The size, 3 MiB plus 13 bytes, is not a
    // multiple of any power-of-two block. The empty string covers a zero-length file.
    std::mt19937 random(5);
    std::string large(3 * 1024 * 1024 + 13, '\0');
    for (char& c : large) c = static_cast<char>(random());
    for (const std::string& content : {std::string(), large}) {
        qvtest::WriteWholeFile(folder_.File("data.bin"), content);
        EXPECT_EQ(qv::FromCountedString(Check(folder_.File("data.bin")).data()),
                  qv::Crc32Hex(qv::Crc32(content)))
            << content.size() << " bytes";
    }
}

TEST_F(CrcLibrary, ReadsAFileThatAnotherProgramHoldsOpenForWriting) {
    qvtest::WriteWholeFile(folder_.File("busy.log"), "123456789");
    // Both sharing flags let the library open the file for reading while this write handle stays
    // open through the check.
    HANDLE writer = CreateFileA(folder_.File("busy.log").c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(qv::FromCountedString(Check(folder_.File("busy.log")).data()), "CBF43926");
    CloseHandle(writer);
}

TEST_F(CrcLibrary, UnreadableFileIsReportedNotShownAsZeroCrc) {
    // A missing file and a directory both fail to read as a file, and each must yield the text
    // instead of a hex value.
    for (const std::string& name : {folder_.File("missing.bin"), folder_.Path()}) {
        EXPECT_EQ(qv::FromCountedString(Check(name).data()), "Cannot read file") << name;
    }
}

// Uses a plain TEST, because the fixture's SetUp would assert that the export exists.
TEST(CrcLibraryWithoutExport, ProcedureCannotBeResolved) {
    Library library(QV_CRC_NOEXPORT_DLL);
    ASSERT_NE(library.Get(), nullptr) << GetLastError();
    EXPECT_EQ(GetProcAddress(library.Get(), "CRC32FileCheck"), nullptr);
}

}  // namespace
