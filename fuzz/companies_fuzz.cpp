// The company list as the guild boards read it: any text gives names of one line
// each, and any name, however long or spaced, prints into a board's offer without
// writing outside the screen.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "missions/offertexts.h"
#include "world/texthelpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetCompanyList(std::string(reinterpret_cast<const char*>(data), size));
    const uint8_t indices[] = {0, 1, 2, 3, 40, 255};
    for (uint8_t n : indices) {
        std::string name = ReadCompanyName(n);
        Require(name.find('\n') == std::string::npos);
        OfferFieldsRecord f;
        f.CompanyIndex = n;
        FillOfferText({"Carry the goods of {Company} to {Base1} and collect {Pay} credits."}, f, CommonOfferValue);
        WrapOfferText(7, 2, 4, 60);
        WrapOfferText(7, 40, 30, 26);
    }
    return 0;
}
