#include "core/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "core/picture_description.h"

namespace lumerata {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void ExitOnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->escape, 1);
}

void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

void LimitScans(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxProgressiveScans) {
        ExitOnError(info);
    }
}

constexpr int Stride(int bytesPerPixel, int width) {
    return (bytesPerPixel * width + 3) & ~3;
}

// Output colour space whose bytes in memory read as a native 0xFFRRGGBB word.
constexpr J_COLOR_SPACE NativeRgb32() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return JCS_EXT_ARGB;
#else
    return JCS_EXT_BGRA;
#endif
}

void CmykRowToRgb32(const std::uint8_t* cmyk, int width, bool inverted, std::uint8_t* out) {
    auto* words = reinterpret_cast<std::uint32_t*>(out);
    for (int x = 0; x < width; ++x, cmyk += 4) {
        // The light each ink leaves, 255 where there is none; Adobe writes the inks inverted,
        // so its bytes are that light already.
        const unsigned red = inverted ? cmyk[0] : 255u - cmyk[0];
        const unsigned green = inverted ? cmyk[1] : 255u - cmyk[1];
        const unsigned blue = inverted ? cmyk[2] : 255u - cmyk[2];
        const unsigned white = inverted ? cmyk[3] : 255u - cmyk[3];
        words[x] = 0xFF000000u | ((red * white / 255u) << 16) | ((green * white / 255u) << 8) |
                   (blue * white / 255u);
    }
}

// Read before the decode finishes, which frees the saved markers.
std::string FirstCommentDescription(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_COM) {
            return DescriptionFromComment(
                {reinterpret_cast<const char*>(marker->data), marker->data_length});
        }
    }
    return {};
}

// Runs the decode; longjmp from libjpeg lands in the caller's setjmp, so nothing here may
// own a resource that needs a destructor.
void DecodeRows(jpeg_decompress_struct& info, DecodedImage& image, std::uint8_t* cmykRow) {
    const bool cmyk = info.out_color_space == JCS_CMYK;
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        std::uint8_t* row = image.pixels.data() +
                            static_cast<std::size_t>(info.output_scanline) * image.bytesPerLine;
        JSAMPROW target = cmyk ? cmykRow : row;
        if (jpeg_read_scanlines(&info, &target, 1) != 1) {
            break;
        }
        if (cmyk) {
            CmykRowToRgb32(cmykRow, image.width, inverted, row);
        }
    }
}

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::string_view fileBytes, const JpegOptions& options) {
    // A longer file would reach libjpeg cut down to its length modulo 4 GiB.
    if (fileBytes.empty() || fileBytes.size() > kMaxJpegFileBytes) {
        return std::nullopt;
    }
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    // Everything the decode changes lives on the heap: locals changed after setjmp are
    // indeterminate once longjmp returns to it.
    struct Work {
        DecodedImage image;
        std::vector<std::uint8_t> cmykRow;
    };
    const auto work = std::make_unique<Work>();
    DecodedImage* const image = &work->image;

    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ExitOnError;
    errors.base.emit_message = IgnoreMessage;
    errors.base.output_message = IgnoreOutput;
    progress.progress_monitor = LimitScans;

    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(fileBytes.data()),
                 static_cast<unsigned long>(fileBytes.size()));
    // Whole comments, as long as a marker can be.
    jpeg_save_markers(&info, JPEG_COM, 0xFFFF);
    jpeg_read_header(&info, TRUE);

    if (static_cast<long long>(info.image_width) * info.image_height > options.maxPixels) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }

    info.dct_method = JDCT_FLOAT;
    const bool grayscale = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool fourComponents =
        info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    if (fourComponents) {
        info.out_color_space = JCS_CMYK;
    } else if (grayscale || options.lowColourScreen) {
        info.quantize_colors = TRUE;
        info.desired_number_of_colors = kQuantisedColours;
    } else {
        info.out_color_space = NativeRgb32();
    }

    image->description = FirstCommentDescription(info);
    jpeg_start_decompress(&info);

    image->width = static_cast<int>(info.output_width);
    image->height = static_cast<int>(info.output_height);
    if (info.quantize_colors) {
        image->format = DecodedImage::Format::Indexed8;
        image->bytesPerLine = Stride(1, image->width);
        for (int i = 0; i < info.actual_number_of_colors; ++i) {
            const bool gray = info.out_color_components == 1;
            const std::uint32_t r = info.colormap[0][i];
            const std::uint32_t g = gray ? r : info.colormap[1][i];
            const std::uint32_t b = gray ? r : info.colormap[2][i];
            image->palette.push_back(0xFF000000u | (r << 16) | (g << 8) | b);
        }
    } else {
        image->format = DecodedImage::Format::Rgb32;
        image->bytesPerLine = Stride(4, image->width);
    }
    image->pixels.resize(static_cast<std::size_t>(image->bytesPerLine) * image->height);
    if (fourComponents) {
        work->cmykRow.resize(static_cast<std::size_t>(image->width) * 4);
    }

    DecodeRows(info, *image, work->cmykRow.data());
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return std::move(*image);
}

}  // namespace lumerata
