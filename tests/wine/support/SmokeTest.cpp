// Proves that Windows programs run here at all: a window can be created and the
// registry answers.
#include <windows.h>

#include <gtest/gtest.h>

TEST(WineSmoke, CreatesAWindowAndReadsTheRegistry) {
    HWND window = CreateWindowExA(0, "STATIC", "smoke", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    DestroyWindow(window);
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
}
