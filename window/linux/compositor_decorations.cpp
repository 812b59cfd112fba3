#include "window/linux/compositor_decorations.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QtGlobal>
#include <cstring>
#include <memory>

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace ringmark {
namespace {

// The compositor's globals the question needs, bound at version 1.
struct Globals {
    void* compositor = nullptr;
    void* shell = nullptr;
    void* decorations = nullptr;
};
struct Wanted {
    const wl_interface* interface;
    void* Globals::*slot;
};
constexpr Wanted kWanted[] = {
    {&wl_compositor_interface, &Globals::compositor},
    {&xdg_wm_base_interface, &Globals::shell},
    {&zxdg_decoration_manager_v1_interface, &Globals::decorations},
};

// Round trips the compositor has to answer a new window in; it answers
// the first commit at once.
constexpr int kRoundTrips = 3;

void GlobalAnnounced(void* globals, wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t /*version*/) {
    for (const Wanted& wanted : kWanted) {
        void*& slot = static_cast<Globals*>(globals)->*wanted.slot;
        if (!slot && std::strcmp(interface, wanted.interface->name) == 0) {
            slot = wl_registry_bind(registry, name, wanted.interface, 1);
        }
    }
}
void GlobalRemoved(void* /*globals*/, wl_registry* /*registry*/, uint32_t /*name*/) {}
constexpr wl_registry_listener kRegistryListener = {GlobalAnnounced, GlobalRemoved};

void Pinged(void* /*data*/, xdg_wm_base* shell, uint32_t serial) {
    xdg_wm_base_pong(shell, serial);
}
constexpr xdg_wm_base_listener kShellListener = {Pinged};

// What the compositor answers a window that asks to be decorated.
struct Answer {
    uint32_t mode = ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE;
    bool configured = false;
};
void ModeChosen(void* answer, zxdg_toplevel_decoration_v1* /*decoration*/, uint32_t mode) {
    static_cast<Answer*>(answer)->mode = mode;
}
constexpr zxdg_toplevel_decoration_v1_listener kDecorationListener = {ModeChosen};
// Ends the configuration, the decoration's mode included.
void Configured(void* answer, xdg_surface* /*surface*/, uint32_t /*serial*/) {
    static_cast<Answer*>(answer)->configured = true;
}
constexpr xdg_surface_listener kSurfaceListener = {Configured};

// A window that is never drawn, so never shown: it asks for the decoration
// as Qt asks for the real one, and its application id lets the
// compositor's rules for the program (KWin's) apply.
bool DecoratesWindow(wl_display* display, const Globals& globals) {
    auto* shell = static_cast<xdg_wm_base*>(globals.shell);
    xdg_wm_base_add_listener(shell, &kShellListener, nullptr);
    wl_surface* surface =
        wl_compositor_create_surface(static_cast<wl_compositor*>(globals.compositor));
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(shell, surface);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_set_app_id(toplevel, qPrintable(QGuiApplication::desktopFileName()));
    zxdg_toplevel_decoration_v1* decoration = zxdg_decoration_manager_v1_get_toplevel_decoration(
        static_cast<zxdg_decoration_manager_v1*>(globals.decorations), toplevel);
    Answer answer;
    xdg_surface_add_listener(shellSurface, &kSurfaceListener, &answer);
    zxdg_toplevel_decoration_v1_add_listener(decoration, &kDecorationListener, &answer);
    zxdg_toplevel_decoration_v1_set_mode(decoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    wl_surface_commit(surface);
    for (int trip = 0; trip < kRoundTrips && !answer.configured; ++trip) {
        if (wl_display_roundtrip(display) < 0) break;
    }
    zxdg_toplevel_decoration_v1_destroy(decoration);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    return answer.configured && answer.mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
}

}  // namespace

CompositorDecorations::CompositorDecorations()
    : handedOver_(qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {}

void CompositorDecorations::Ask() {
    // Qt's own connection is no public interface before Qt 6.5; a second
    // one finds the same compositor the way Qt did (WAYLAND_DISPLAY, or
    // wayland-0 in the runtime directory). A handed-over connection has no
    // second: the program then draws its own title bar, as everywhere
    // without an answer.
    if (handedOver_ || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
        wl_display_connect(nullptr), &wl_display_disconnect);
    if (!display) return;
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // The globals are announced at once; one round trip has them all.
    if (wl_display_roundtrip(display.get()) >= 0 && globals.compositor && globals.shell &&
        globals.decorations) {
        offered_ = DecoratesWindow(display.get(), globals);
    }
    if (globals.decorations) {
        zxdg_decoration_manager_v1_destroy(
            static_cast<zxdg_decoration_manager_v1*>(globals.decorations));
    }
    if (globals.shell) xdg_wm_base_destroy(static_cast<xdg_wm_base*>(globals.shell));
    if (globals.compositor) wl_compositor_destroy(static_cast<wl_compositor*>(globals.compositor));
    wl_registry_destroy(registry);
}

}  // namespace ringmark
