#include "bench/raw_jpeg.h"

#include <jpeglib.h>

#include <cstdlib>

template <typename SetSource>
void RawJpegDecoder::decode(SetSource setSource) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    setSource(info);
    jpeg_read_header(&info, TRUE);
    info.dct_method = JDCT_FLOAT;
    if (info.jpeg_color_space == JCS_GRAYSCALE) {
        info.quantize_colors = TRUE;
        info.desired_number_of_colors = 236;
    } else {
        info.out_color_space = JCS_EXT_BGRA;
    }
    jpeg_start_decompress(&info);
    const std::size_t stride = (info.output_width * info.output_components + 3) & ~3u;
    if (stride * info.output_height > m_pixels.size()) {
        std::fputs("picture larger than the buffer\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = m_pixels.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

void RawJpegDecoder::decodeMemory(std::string_view fileBytes) {
    decode([fileBytes](jpeg_decompress_struct& info) {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(fileBytes.data()),
                     static_cast<unsigned long>(fileBytes.size()));
    });
}

void RawJpegDecoder::decodeFile(std::FILE* file) {
    decode([file](jpeg_decompress_struct& info) { jpeg_stdio_src(&info, file); });
}
