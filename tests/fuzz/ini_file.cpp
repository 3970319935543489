// INI texts and line tables read from files of the data folder.
#include <cstdlib>

#include "services/files/IniFile.h"
#include "services/files/LineTable.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::AsText(data, size);
    IniFile ini(text);
    if (ini.ok()) {
        // What it writes reads back. A comment stays pending across sections, which the text
        // reorders, so the text is settled from the second writing on.
        IniFile again(ini.ToText());
        if (!again.ok()) std::abort();
        IniFile third(again.ToText());
        if (!third.ok() || third.ToText() != again.ToText()) std::abort();
    }
    auto table = LineTable::FromText(text);
    for (const auto& line : table.GetLines()) (void)table.GetValues(line);
    return 0;
}
