// Every value of the settings table, saved and loaded back through the store, with the
// stored form read back from the registry. The table's sub-keys are placed below a
// private test key instead of the program's base key.
#include <gtest/gtest.h>

#include <string>

#include "TestRegistryKey.h"
#include "settings/SettingsTable.h"
#include "settings/TvRegistryComponent.h"
#include "support/ScriptedInteraction.h"

namespace {

using namespace qv::settings;
using qv::TTvRegistry;

TEST(SettingsTableRoundTrip, EveryValueSavesInItsStoredFormAndLoadsBack) {
    qvtest::ScriptedInteraction boxes;
    qvtest::TestRegistryKey root;
    // Each table sub-key is appended to the private test key, so the test never touches the
    // program's own base key.
    const std::string base = root.Path() + "\\";
    int serial = 0;
    for (const Setting& s : kAllSettings) {
        SCOPED_TRACE(std::string(s.name));
        const std::string key = base + std::string(s.subKey);
        // Trailing backslashes are cut for reading the value directly: "Options\\" becomes
        // "Options"; a sub-key of only backslashes gives npos, and npos + 1 wraps to 0, which
        // leaves the bare base path.
        const std::string rawKey = base + std::string(s.subKey.substr(0, s.subKey.find_last_not_of('\\') + 1));
        ++serial;
        std::string stored;
        switch (s.kind) {
            case SettingKind::Text: {
                // serial makes each value different; the "%systemroot%" text must come back
                // unexpanded, and the REG_SZ check below confirms it is stored as written.
                const std::string value = "%systemroot%\\Kit " + std::to_string(serial);
                EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, std::string(s.name), std::string(s.textDefault)),
                          s.textDefault);
                TTvRegistry::SaveStringToRegistry(key, std::string(s.name), value);
                EXPECT_EQ(TTvRegistry::LoadStringFromRegistry(key, std::string(s.name), std::string(s.textDefault)),
                          value);
                stored = value;
                break;
            }
            case SettingKind::Integer: {
                // Negative multiples of 37, for example -37, -74, differ from each other and, for
                // the save to be visible, should differ from the defaults.
                const std::int32_t value = -37 * serial;
                EXPECT_EQ(TTvRegistry::LoadIntegerFromRegistry(key, std::string(s.name), s.integerDefault),
                          s.integerDefault);
                TTvRegistry::SaveIntegerToRegistry(key, std::string(s.name), value);
                EXPECT_EQ(TTvRegistry::LoadIntegerFromRegistry(key, std::string(s.name), s.integerDefault), value);
                stored = std::to_string(value);
                break;
            }
            case SettingKind::Boolean: {
                // The opposite of the default, so the load can only return it if the save worked.
                const bool value = !s.BooleanDefault();
                EXPECT_EQ(TTvRegistry::LoadBooleanFromRegistry(key, std::string(s.name), s.BooleanDefault()),
                          s.BooleanDefault());
                TTvRegistry::SaveBooleanToRegistry(key, std::string(s.name), value);
                EXPECT_EQ(TTvRegistry::LoadBooleanFromRegistry(key, std::string(s.name), s.BooleanDefault()), value);
                // Booleans are stored as the strings "-1" and "0", not as numbers.
                stored = value ? "-1" : "0";
                break;
            }
        }
        // ReadRaw reads the registry directly, without going through the store, so type and bytes
        // are checked as written.
        const qvtest::RawValue raw = qvtest::ReadRaw(rawKey, std::string(s.name));
        EXPECT_EQ(raw.type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(raw.data, qvtest::SzData(stored));
    }
    // Four sub-keys, whatever form of each the table uses.
    EXPECT_EQ(qvtest::SubKeyCount(root.Path()), 2u);  // Options, Path
    EXPECT_EQ(qvtest::SubKeyCount(root.Sub("Options")), 2u);  // Fonts, Windows
    // No setting may have raised a box during saving or loading.
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
