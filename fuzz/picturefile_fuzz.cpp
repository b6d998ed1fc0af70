// A quest picture file as the picture editor opens it: any bytes end, a refused
// file leaves the picture as it was, an accepted one writes back to lines that
// read as the same picture and write again to the same bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzzsupport.h"
#include "platform/picturefile.h"

namespace {

bool SamePicture(const PictureRecord& a, const PictureRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PictureRecord picture, before;
    BlankPicture(picture);
    picture.Cells[5][5] = {'M', 4};
    before = picture;
    if (!ParsePictureText(InputBytes(data, size), picture)) {
        Require(SamePicture(before, picture));
        return 0;
    }
    std::string written = PictureFileText(picture);
    PictureRecord back;
    Require(ParsePictureText(written, back));
    Require(SamePicture(picture, back));
    Require(PictureFileText(back) == written);
    return 0;
}
