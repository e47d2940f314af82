// The settings layer on any Setup.ini: typed reads of what the program
// reads, then a write that must read back as written without losing a key
// that was there before.

#include "FuzzFolder.h"
#include "IniFile.h"
#include "SetupKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessaly::settings;
    static const tessaly::fuzz::FuzzFolder folder("ini");
    const IniFile ini(folder.write("Setup.ini", data, size));
    const std::string before = ini.ReadString(setup::kSetup, setup::kDate, "");
    ini.ReadInteger(setup::kSetup, setup::kDateCount, 0);
    ini.ReadBool(setup::kSetup, setup::kSound, false);
    int parsed = 0;
    ParseInt32(std::string(reinterpret_cast<const char*>(data), size), parsed);
    try {
        ini.WriteInteger(setup::kSetup, setup::kDateCount, 7);
    } catch (const IniWriteError&) {
        return 0;
    }
    if (ini.ReadInteger(setup::kSetup, setup::kDateCount, -1) != 7)
        __builtin_trap();
    if (ini.ReadString(setup::kSetup, setup::kDate, "") != before)
        __builtin_trap();
    return 0;
}
