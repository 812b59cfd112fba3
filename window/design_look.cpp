#include "window/design_look.h"

#include <QColor>

#include "window/fonts.h"

namespace ringmark {
namespace {

// Written out, not taken from the style: since Qt 6.5 the style's standard
// palette follows the desktop's dark or light colour scheme.
struct RoleColors {
    QPalette::ColorRole role;
    QRgb normal;    // the active and the inactive window
    QRgb disabled;  // disabled controls
};
constexpr RoleColors kRoleColors[] = {
    {QPalette::Window, 0xff9bb19b, 0xff9bb19b},  // the design's background
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
};
// Roles newer Qt versions add (the accent colour) take the highlight's.
constexpr RoleColors kOtherRoles = {QPalette::NoRole, 0xff308cc6, 0xff919191};

}  // namespace

QPalette DesignPalette() {
    QPalette palette;
    for (int i = 0; i < QPalette::NColorRoles; ++i) {
        const auto role = static_cast<QPalette::ColorRole>(i);
        if (role == QPalette::NoRole) continue;
        const RoleColors* colors = &kOtherRoles;
        for (const RoleColors& known : kRoleColors) {
            if (known.role == role) colors = &known;
        }
        palette.setColor(QPalette::Active, role, QColor::fromRgba(colors->normal));
        palette.setColor(QPalette::Inactive, role, QColor::fromRgba(colors->normal));
        palette.setColor(QPalette::Disabled, role, QColor::fromRgba(colors->disabled));
    }
    return palette;
}

QFont DesignFont() {
    QFont font = DialogFont();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

}  // namespace ringmark
