#include "platform/qt/fixed_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

namespace dialtally {

namespace {

// The window manager hints of the Motif toolkit, which window managers still read.
constexpr uint32_t kHintsFunctions = 1U << 0;
constexpr uint32_t kHintsDecorations = 1U << 1;
constexpr uint32_t kFunctionMove = 1U << 2;
constexpr uint32_t kFunctionMinimize = 1U << 3;
constexpr uint32_t kFunctionClose = 1U << 5;
constexpr uint32_t kDecorBorder = 1U << 1;
constexpr uint32_t kDecorTitle = 1U << 3;
constexpr uint32_t kDecorMenu = 1U << 4;
constexpr uint32_t kDecorMinimize = 1U << 5;
// More than Qt ever names for one window.
constexpr uint32_t kMostWindowTypes = 16;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    return x11->connection();
}

void AskForFrame(xcb_connection_t* connection, xcb_window_t window, uint32_t functions,
                 uint32_t decorations) {
    const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) {
        return;
    }
    const std::array<uint32_t, 5> value{kHintsFunctions | kHintsDecorations, functions, decorations,
                                        0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hints, hints, 32, value.size(),
                        value.data());
}

// Puts `first` ahead of the window types Qt named, unless it leads them already: a window
// manager takes the first type it knows, and one that does not know it still finds Qt's.
void NameWindowTypeFirst(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t first) {
    const xcb_atom_t types = Atom(connection, "_NET_WM_WINDOW_TYPE");
    if (types == XCB_ATOM_NONE || first == XCB_ATOM_NONE) {
        return;
    }
    std::vector<xcb_atom_t> named{first};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, types, XCB_ATOM_ATOM, 0, kMostWindowTypes);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = reply->format == 32 ? xcb_get_property_value_length(reply) / 4 : 0;
        for (int i = 0; i < count; ++i) {
            if (atoms[i] != first) {
                named.push_back(atoms[i]);
            }
        }
        free(reply);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, types, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(named.size()), named.data());
}

}  // namespace

void AskForFixedFrame(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    AskForFrame(connection, static_cast<xcb_window_t>(window.winId()),
                kFunctionMove | kFunctionMinimize | kFunctionClose,
                kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize);
    xcb_flush(connection);
}

void AskForPinnedFrame(QWidget& window, bool titleBar) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Some window managers offer a minimize whatever the hints say, but never on a window
    // torn off from a program's toolbar. The type goes first: a window manager that reads the
    // type again only when the frame hints change must find it already there.
    NameWindowTypeFirst(connection, id, Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"));
    AskForFrame(connection, id, kFunctionMove | kFunctionClose,
                titleBar ? kDecorBorder | kDecorTitle : 0);
    xcb_flush(connection);
}

}  // namespace dialtally
