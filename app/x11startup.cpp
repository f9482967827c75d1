// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "x11startup.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>

#include <cstring>
#include <xcb/xcb.h>

namespace {

// Ends a handed-over launch in a given window by talking to the X server directly.
// completeX11Startup first looks up the atoms and the root window, and stops with nothing changed
// if one is missing. It then puts the id on the window, asks for activation with the time
// startupIdTime finds, and sends startupRemoveMessage's text in pieces. The Atom values index both
// AtomNames and the atoms looked up, so their order must match.
enum Atom { NetStartupId, Utf8String, NetActiveWindow, NetStartupInfoBegin, NetStartupInfo, AtomCount };
const char *const AtomNames[AtomCount]
    = { "_NET_STARTUP_ID", "UTF8_STRING", "_NET_ACTIVE_WINDOW", "_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO" };

// A value as the startup notification protocol writes it: quoted, with backslashes, where it holds a
// blank, a quote or a backslash.
QByteArray quoted(const QByteArray &value)
{
    // An id such as ab_TIME5 passes unchanged, while a "b becomes "a \"b", outer quotes included.
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

quint32 startupIdTime(const QString &startupId)
{
    // The digits must end the id, so ab_TIME5x gives 0. So does _TIME4294967296, one more than 32
    // bits hold: toUInt then clears ok.
    static const QRegularExpression time(QStringLiteral("_TIME([0-9]+)$"));
    const QRegularExpressionMatch match = time.match(startupId);
    bool ok = false;
    const quint32 value = match.hasMatch() ? match.captured(1).toUInt(&ok) : 0;
    return ok ? value : 0;
}

QByteArray startupRemoveMessage(const QString &startupId)
{
    return "remove: ID=" + quoted(startupId.toUtf8());
}

void completeX11Startup(QWidget *window, const QString &startupId)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window || startupId.isEmpty())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());

    // Every request first, then every reply: one round trip to the server.
    xcb_intern_atom_cookie_t cookies[AtomCount];
    // The 0 has the server create an atom it does not know yet, so one stays unset only where its
    // request fails.
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(AtomNames[i])), AtomNames[i]);
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, id);
    xcb_atom_t atoms[AtomCount] = {};
    for (int i = 0; i < AtomCount; ++i) {
        // A failed request gives a null reply and leaves XCB_ATOM_NONE here, for the check below
        // to catch. The caller owns each reply and frees it.
        if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
            atoms[i] = reply->atom;
            std::free(reply);
        }
    }
    xcb_window_t root = XCB_WINDOW_NONE;
    if (xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, treeCookie, nullptr)) {
        root = tree->root;
        std::free(tree);
    }
    if (root == XCB_WINDOW_NONE || std::find(atoms, atoms + AtomCount, XCB_ATOM_NONE) != atoms + AtomCount)
        return;

    const QByteArray idBytes = startupId.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[NetStartupId], atoms[Utf8String], 8,
        uint32_t(idBytes.size()), idBytes.constData());

    xcb_client_message_event_t activate {};
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = id;
    activate.type = atoms[NetActiveWindow];
    activate.data.data32[0] = 1; // asked by an application
    activate.data.data32[1] = startupIdTime(startupId);
    // Sent to the root window with the substructure masks, because a window manager listens there.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char *>(&activate));

    // The message goes in pieces of 20 bytes, its closing nul included.
    QByteArray message = startupRemoveMessage(startupId);
    message.append('\0');
    // An id of 9 bytes that needs no quoting makes a message of 20, or 21 with the nul: one full
    // piece, then one with the nul alone. Each piece starts zeroed, so a short last one is padded
    // with zeros.
    for (qsizetype offset = 0; offset < message.size(); offset += 20) {
        xcb_client_message_event_t piece {};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = id;
        piece.type = atoms[offset == 0 ? NetStartupInfoBegin : NetStartupInfo];
        std::memcpy(
            piece.data.data8, message.constData() + offset, size_t(std::min<qsizetype>(20, message.size() - offset)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&piece));
    }
    // xcb only queues requests; without the flush they could stay in its buffer.
    xcb_flush(connection);
}
