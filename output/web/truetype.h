#pragma once
// stb_truetype, the font library of the web build's pictures, as every file of this layer includes it: its
// shapes hold float coordinates. The library's own vertex holds shorts, which would round away the fractions
// of a pixel that the lines and circles of the pictures have; it takes a vertex defined before it instead.

#define stbtt_vertex_type float
typedef struct {
    stbtt_vertex_type x, y, cx, cy, cx1, cy1;
    unsigned char type, padding;
} stbtt_vertex;
#define stbtt_vertex stbtt_vertex
#include <stb/stb_truetype.h>
