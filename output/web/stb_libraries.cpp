// The two header-only libraries of this layer, compiled once: stb_truetype reads the fonts and fills shapes,
// stb_image_write encodes the pictures.
#define STB_TRUETYPE_IMPLEMENTATION
#include "output/web/truetype.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
