#include "common/picture_decoder.h"

namespace engine {

// Builds without threads (the browser's) decode in the frames' spare time.
std::unique_ptr<PictureDecoder> makeDefaultPictureDecoder() { return makeInlinePictureDecoder(); }

}  // namespace engine
