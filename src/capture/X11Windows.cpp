/*
 * Lists the screen's top-level window rectangles through raw xcb requests, on a connection the
 * caller owns. It takes the bottom-first stacking list from the window manager's
 * _NET_CLIENT_LIST_STACKING, or the root's children when that list is empty. It reverses the list
 * to topmost first, skips repeats and unmapped windows, and widens each window by its
 * _NET_FRAME_EXTENTS. Each request waits for its reply before the next one is sent, and each reply
 * is freed through ReplyPtr.
 */
#include "capture/X11Windows.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace ornell::capture {

namespace {

// xcb's replies are malloc'd.
struct FreeReply {
    // std::free matches the malloc of xcb's reply allocation, which a plain delete would not.
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit items, or nothing when the window does not have it.
template <typename Item>
std::vector<Item> Property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type) {
    // A missing atom means no window can have the property, so no request is sent.
    if (property == XCB_ATOM_NONE) return {};
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, 1 << 16), nullptr));
    // A reply of any other format, or one with the wrong type (which carries no value), gives an
    // empty list.
    if (!reply || reply->format != 32) return {};
    const auto* items = static_cast<const Item*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes here, hence the division by 4 to get the item count.
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// Bottom first, as both the stacking list and the tree give them.
std::vector<xcb_window_t> StackedWindows(xcb_connection_t* c, xcb_window_t root) {
    auto managed =
        Property32<xcb_window_t>(c, root, Atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    // An empty list, whether the property is missing or has no windows, falls back to the tree.
    if (!managed.empty()) return managed;
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    // The tree includes unmanaged windows, which the caller filters by viewability.
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

bool IsViewable(xcb_connection_t* c, xcb_window_t window) {
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The window's rectangle on the root, widened by the frame the window manager draws.
std::optional<QRect> FramedRect(xcb_connection_t* c, xcb_window_t root, xcb_window_t window,
                                xcb_atom_t frameExtents) {
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    // The geometry's x and y are relative to the parent, which is often a frame window, so the
    // position comes from translating the window's origin to root coordinates.
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!geometry || !origin) return std::nullopt;
    QRect rect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    const auto frame = Property32<uint32_t>(c, window, frameExtents, XCB_ATOM_CARDINAL);
    // The items are in the order left, right, top, bottom: a (100,100,800,600) window with extents
    // 2,2,30,2 becomes (98,70,804,632). Any other item count leaves the rectangle as it is.
    if (frame.size() == 4) // left, right, top, bottom
        rect.adjust(-int(frame[0]), -int(frame[2]), int(frame[1]), int(frame[3]));
    return rect;
}

} // namespace

std::vector<QRect> X11WindowRects(xcb_connection_t* c) {
    // Only the first screen's root is used.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return {};
    const xcb_window_t root = screen->root;
    const xcb_atom_t frameExtents = Atom(c, "_NET_FRAME_EXTENTS");
    std::vector<xcb_window_t> windows = StackedWindows(c, root);
    // The sources list bottom first, and callers need topmost first.
    std::reverse(windows.begin(), windows.end());
    std::vector<xcb_window_t> seen;
    std::vector<QRect> rects;
    for (xcb_window_t window : windows) {
        // A window that appears twice is taken once at its first, topmost place; the linear search
        // makes this quadratic in the number of windows.
        if (std::find(seen.begin(), seen.end(), window) != seen.end()) continue;
        seen.push_back(window);
        if (!IsViewable(c, window)) continue;
        if (const auto rect = FramedRect(c, root, window, frameExtents)) rects.push_back(*rect);
    }
    return rects;
}

} // namespace ornell::capture
