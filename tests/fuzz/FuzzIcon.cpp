// Fuzz target: the bytes of a downloaded icon, through the header check and the decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/net/PictureHeader.h"
#include "engine/net/WebPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto picture = eng::WebPicture::Decode(bytes, error);
    if (picture) {
        // Whatever decodes stays inside the budget and matches its header.
        eng::PictureHeader header;
        std::string headerError;
        if (!eng::ReadPictureHeader(bytes, header, headerError) ||
            static_cast<uint64_t>(picture->Width()) * static_cast<uint64_t>(picture->Height()) >
                eng::kMaxWebPicturePixels ||
            static_cast<uint32_t>(picture->Width()) != header.width)
            std::abort();
    } else if (error.empty()) {
        std::abort(); // a refusal always says why
    }
    return 0;
}
