#include "window/linux/compositor_decorations.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QtGlobal>
#include <cstring>
#include <memory>

namespace ringmark {
namespace {

// The global through which a compositor offers to decorate windows.
constexpr char kDecorationManager[] = "zxdg_decoration_manager_v1";

void GlobalAnnounced(void* offered, wl_registry* /*registry*/, uint32_t /*name*/,
                     const char* interface, uint32_t /*version*/) {
    if (std::strcmp(interface, kDecorationManager) == 0) *static_cast<bool*>(offered) = true;
}

void GlobalRemoved(void* /*offered*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener = {GlobalAnnounced, GlobalRemoved};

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
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &kRegistryListener, &offered);
    // The globals are announced at once; one round trip has them all.
    const bool answered = wl_display_roundtrip(display.get()) >= 0;
    wl_registry_destroy(registry);
    offered_ = answered && offered;
}

}  // namespace ringmark
