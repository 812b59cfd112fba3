// Finds the window's client area in a screen image and reads its colours:
//   client_area_probe X_WINDOW
// prints "client X Y WIDTH HEIGHT", the bounding box of the pixels in the
// window's background colour #9BB19B, then one line per design spot,
// "SPOT #rrggbb", read at its place inside that box. Where the box is larger
// than the design (a compositor gave the window more room, which the
// window fills with the design's background), the design's own box is
// given: centred in it, where the window puts the design. Used on the X11
// output window of a Wayland compositor, where the program's window is
// only pixels.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr unsigned kBackground = 0x9BB19B;
constexpr int kDesignWidth = 681;
constexpr int kDesignHeight = 450;

// Places in the client area whose colour the design gives.
struct Spot {
    const char* name;
    int x, y;
};
constexpr Spot kSpots[] = {
    {"background", 2, 2},
    {"ohm_box", 276, 49},        // four-band Ohm box, #C8D5C8
    {"group_outline", 330, 16},  // four-band group's top line, #E0E0E0
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: client_area_probe X_WINDOW\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection)) return 1;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry) return 1;
    const int width = geometry->width, height = geometry->height;
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u),
            nullptr),
        &std::free);
    if (!image || image->depth != 24) return 1;
    // A 24-bit Z pixmap on Xvfb: 32 bits a pixel, BGRX in memory.
    const auto* data = reinterpret_cast<const unsigned*>(xcb_get_image_data(image.get()));
    const auto pixel = [&](int x, int y) { return data[y * width + x] & 0xFFFFFF; };
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixel(x, y) != kBackground) continue;
            if (x < left) left = x;
            if (x > right) right = x;
            if (y < top) top = y;
            if (y > bottom) bottom = y;
        }
    }
    if (right < 0) {
        std::printf("client none\n");
        return 0;
    }
    int boxWidth = right - left + 1, boxHeight = bottom - top + 1;
    if (boxWidth > kDesignWidth) {
        left += (boxWidth - kDesignWidth) / 2;
        boxWidth = kDesignWidth;
    }
    if (boxHeight > kDesignHeight) {
        top += (boxHeight - kDesignHeight) / 2;
        boxHeight = kDesignHeight;
    }
    std::printf("client %d %d %d %d\n", left, top, boxWidth, boxHeight);
    for (const Spot& spot : kSpots) {
        const int x = left + spot.x, y = top + spot.y;
        const unsigned color = x < width && y < height ? pixel(x, y) : 0;
        std::printf("%s #%06X\n", spot.name, color);
    }
    return 0;
}
