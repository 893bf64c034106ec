/*
 * Encodes a QImage as a JPEG file's bytes: the image is converted to packed RGB888, its rows are
 * compressed by libjpeg into a memory buffer, and the buffer is copied into a string and freed.
 * libjpeg reports fatal errors through error_exit, which here formats the message and jumps back
 * into CompressRgb instead of ending the process; EncodeImageAsJpeg puts that message into a
 * FileWriteError.
 */
#include "output/qt/jpeg_encoding.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

#include "output/file_error.h"

namespace balka {

namespace {

struct TJpegErrorTrap {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void LeaveOnError(j_common_ptr info) {
    // The cast holds because info->err points at Manager, the trap's first member.
    auto* trap = reinterpret_cast<TJpegErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->Message);
    std::longjmp(trap->Jump, 1);
}

// Compresses RGB rows with the library's default settings into a malloc'ed buffer. Only plain C data
// lives here, so the jump back from an error skips no destructor. Returns false with `message` filled
// on failure.
bool CompressRgb(const unsigned char* pixels, int width, int height, int stride, unsigned char** buffer,
                 unsigned long* size, char* message) {
    jpeg_compress_struct info;
    TJpegErrorTrap trap;
    info.err = jpeg_std_error(&trap.Manager);
    trap.Manager.error_exit = LeaveOnError;
    // setjmp returns nonzero only when LeaveOnError jumps back; destroying the struct then
    // releases the library's working memory.
    if (setjmp(trap.Jump) != 0) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", trap.Message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are stepped by the line stride, which may include padding; the library takes
        // non-const row pointers.
        auto* row =
            const_cast<unsigned char*>(pixels + static_cast<std::size_t>(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::string EncodeImageAsJpeg(const QImage& image, const std::filesystem::path& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool done = CompressRgb(rgb.constBits(), rgb.width(), rgb.height(),
                                  static_cast<int>(rgb.bytesPerLine()), &buffer, &size, message);
    const std::string bytes = done ? std::string(reinterpret_cast<const char*>(buffer), size) : std::string();
    // Freed on both paths, after the copy; free of a null buffer does nothing.
    std::free(buffer);
    if (!done) {
        throw FileWriteError(path, std::string("ошибка кодирования JPEG (") + message + ")");
    }
    return bytes;
}

}  // namespace balka
