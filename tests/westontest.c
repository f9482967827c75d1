// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// A module for a headless Weston that gives the tests what a user's desktop has and a
// headless compositor lacks: a seat with a keyboard and a pointer, so that a window takes
// the keyboard focus, keys and clicks arrive as the compositor sends them, and the
// clipboard works between clients; and xdg-activation, which Weston itself does not
// offer, so that a test sees which activation a client asks for.
//
//     weston --backend=headless-backend.so --modules=/path/to/westontest.so
//
// The module listens on the Unix socket named by KALVORI_WESTON_CONTROL. A test writes one
// command a line and reads one answer a line, "ok" with what was asked for, or "error: "
// and why:
//
//     keys ctrl+shift+c F5 Return      each chord pressed in turn, then released
//     type 12/12/1999                   the text, key by key, on a US keyboard
//     click right 40 120                a button pressed and released at a point of
//                                       the surface that has the keyboard focus (an
//                                       error while it does not take input there yet)
//     token                             a new activation token, as a launcher gets one
//     activations                       each activation asked for so far, in order, as
//                                       TOKEN=granted or TOKEN=refused
//
// An activation with a token this module handed out and nobody used yet gives the
// surface the keyboard focus; any other is refused, as a compositor refuses a stale or
// forged one. Raising the window is the shell's, which a module cannot reach.

#define _GNU_SOURCE // accept4

#include <libweston/libweston.h>
#include <libweston/version.h>

#include "xdg-activation-v1-server-protocol.h"

#include <errno.h>
#include <linux/input-event-codes.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

// libweston exports these for its backends, but declares them in a header it does not
// install.
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
int weston_seat_init_pointer(struct weston_seat *seat);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key, enum wl_keyboard_key_state state,
    enum weston_key_state_update update_state);
void notify_button(
    struct weston_seat *seat, const struct timespec *time, int32_t button, enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat *seat);
#if WESTON_VERSION_MAJOR >= 13
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, struct weston_coord_global pos);
#else
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
#endif

enum { MaxTokens = 64, LineMax = 4096 };

struct activation
{
    char token[40];
    bool granted;
};

struct state
{
    struct weston_compositor *compositor;
    struct weston_seat seat;
    int listener;
    struct wl_event_source *listening;
    unsigned issued; // tokens handed out
    bool used[MaxTokens];
    struct activation asked[MaxTokens];
    unsigned askedCount;
};

struct connection
{
    struct state *state;
    int fd;
    struct wl_event_source *source;
    char line[LineMax];
    size_t length;
};

// Keys

struct key
{
    const char *name;
    uint32_t code;
};

static const struct key keys[] = {
    { "ctrl", KEY_LEFTCTRL },
    { "shift", KEY_LEFTSHIFT },
    { "alt", KEY_LEFTALT },
    { "Return", KEY_ENTER },
    { "KP_Enter", KEY_KPENTER },
    { "Tab", KEY_TAB },
    { "Escape", KEY_ESC },
    { "BackSpace", KEY_BACKSPACE },
    { "space", KEY_SPACE },
    { "Menu", KEY_COMPOSE },
    { "F5", KEY_F5 },
    { "a", KEY_A },
    { "b", KEY_B },
    { "c", KEY_C },
    { "d", KEY_D },
    { "e", KEY_E },
    { "f", KEY_F },
    { "g", KEY_G },
    { "h", KEY_H },
    { "i", KEY_I },
    { "j", KEY_J },
    { "k", KEY_K },
    { "l", KEY_L },
    { "m", KEY_M },
    { "n", KEY_N },
    { "o", KEY_O },
    { "p", KEY_P },
    { "q", KEY_Q },
    { "r", KEY_R },
    { "s", KEY_S },
    { "t", KEY_T },
    { "u", KEY_U },
    { "v", KEY_V },
    { "w", KEY_W },
    { "x", KEY_X },
    { "y", KEY_Y },
    { "z", KEY_Z },
    { "0", KEY_0 },
    { "1", KEY_1 },
    { "2", KEY_2 },
    { "3", KEY_3 },
    { "4", KEY_4 },
    { "5", KEY_5 },
    { "6", KEY_6 },
    { "7", KEY_7 },
    { "8", KEY_8 },
    { "9", KEY_9 },
    { "/", KEY_SLASH },
    { ".", KEY_DOT },
    { ",", KEY_COMMA },
    { "-", KEY_MINUS },
    { " ", KEY_SPACE },
};

static bool keyCode(const char *name, size_t length, uint32_t *code)
{
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i) {
        if (strlen(keys[i].name) == length && strncmp(keys[i].name, name, length) == 0) {
            *code = keys[i].code;
            return true;
        }
    }
    return false;
}

static void now(struct timespec *time)
{
    clock_gettime(CLOCK_MONOTONIC, time);
}

static void sendKey(struct state *s, uint32_t code, enum wl_keyboard_key_state pressed)
{
    struct timespec time;
    now(&time);
    notify_key(&s->seat, &time, code, pressed, STATE_UPDATE_AUTOMATIC);
}

// Presses the keys of a chord ("ctrl+shift+c") in order and releases them in reverse.
static bool chord(struct state *s, const char *text, size_t length)
{
    uint32_t codes[8];
    size_t count = 0;
    const char *end = text + length;
    for (const char *part = text; part < end;) {
        const char *plus = memchr(part, '+', (size_t)(end - part));
        // A "+" alone, or last, is no separator; none of the keys here is "+".
        const char *stop = plus && plus > part ? plus : end;
        if (count == sizeof codes / sizeof codes[0] || !keyCode(part, (size_t)(stop - part), &codes[count]))
            return false;
        ++count;
        part = stop == end ? end : stop + 1;
    }
    for (size_t i = 0; i < count; ++i)
        sendKey(s, codes[i], WL_KEYBOARD_KEY_STATE_PRESSED);
    for (size_t i = count; i-- > 0;)
        sendKey(s, codes[i], WL_KEYBOARD_KEY_STATE_RELEASED);
    return true;
}

// Pointer

static struct weston_surface *keyboardFocus(struct state *s)
{
    struct weston_keyboard *keyboard = weston_seat_get_keyboard(&s->seat);
    return keyboard ? keyboard->focus : NULL;
}

static bool click(struct state *s, const char *button, double x, double y, const char **error)
{
    uint32_t code;
    if (strcmp(button, "left") == 0)
        code = BTN_LEFT;
    else if (strcmp(button, "right") == 0)
        code = BTN_RIGHT;
    else if (strcmp(button, "middle") == 0)
        code = BTN_MIDDLE;
    else {
        *error = "no such button";
        return false;
    }
    struct weston_surface *surface = keyboardFocus(s);
    if (!surface || wl_list_empty(&surface->views)) {
        *error = "no surface has the keyboard focus";
        return false;
    }
    struct weston_view *view = wl_container_of(surface->views.next, view, surface_link);
    struct timespec time;
    now(&time);
#if WESTON_VERSION_MAJOR >= 13
    notify_motion_absolute(&s->seat, &time, weston_coord_surface_to_global(view, weston_coord_surface(x, y, surface)));
#else
    float gx, gy;
    weston_view_to_global_float(view, (float)x, (float)y, &gx, &gy);
    notify_motion_absolute(&s->seat, &time, gx, gy);
#endif
    notify_pointer_frame(&s->seat);
    // A window just mapped takes input once the compositor has drawn it.
    struct weston_pointer *pointer = weston_seat_get_pointer(&s->seat);
    if (!pointer->focus || pointer->focus->surface != surface) {
        *error = "the surface is not under the pointer yet";
        return false;
    }
    notify_button(&s->seat, &time, (int32_t)code, WL_POINTER_BUTTON_STATE_PRESSED);
    notify_pointer_frame(&s->seat);
    now(&time);
    notify_button(&s->seat, &time, (int32_t)code, WL_POINTER_BUTTON_STATE_RELEASED);
    notify_pointer_frame(&s->seat);
    return true;
}

// xdg-activation

static void tokenName(unsigned n, char *out, size_t size)
{
    snprintf(out, size, "kalvori-weston-test-%u", n);
}

static void tokenSetSerial(struct wl_client *client, struct wl_resource *resource, uint32_t serial, struct wl_resource *seat)
{
    (void)client, (void)resource, (void)serial, (void)seat;
}

static void tokenSetAppId(struct wl_client *client, struct wl_resource *resource, const char *appId)
{
    (void)client, (void)resource, (void)appId;
}

static void tokenSetSurface(struct wl_client *client, struct wl_resource *resource, struct wl_resource *surface)
{
    (void)client, (void)resource, (void)surface;
}

static void tokenCommit(struct wl_client *client, struct wl_resource *resource)
{
    (void)client;
    struct state *s = wl_resource_get_user_data(resource);
    char token[40];
    tokenName(s->issued < MaxTokens ? s->issued++ : MaxTokens, token, sizeof token);
    xdg_activation_token_v1_send_done(resource, token);
}

static void destroyResource(struct wl_client *client, struct wl_resource *resource)
{
    (void)client;
    wl_resource_destroy(resource);
}

static const struct xdg_activation_token_v1_interface tokenInterface = {
    tokenSetSerial,
    tokenSetAppId,
    tokenSetSurface,
    tokenCommit,
    destroyResource,
};

static void getActivationToken(struct wl_client *client, struct wl_resource *resource, uint32_t id)
{
    struct wl_resource *token
        = wl_resource_create(client, &xdg_activation_token_v1_interface, wl_resource_get_version(resource), id);
    if (!token) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(token, &tokenInterface, wl_resource_get_user_data(resource), NULL);
}

static void activate(struct wl_client *client, struct wl_resource *resource, const char *token, struct wl_resource *surface)
{
    (void)client;
    struct state *s = wl_resource_get_user_data(resource);
    bool granted = false;
    for (unsigned n = 0; n < s->issued && n < MaxTokens; ++n) {
        char issued[40];
        tokenName(n, issued, sizeof issued);
        if (strcmp(issued, token) == 0 && !s->used[n]) {
            s->used[n] = granted = true;
            break;
        }
    }
    if (s->askedCount < MaxTokens) {
        struct activation *a = &s->asked[s->askedCount++];
        snprintf(a->token, sizeof a->token, "%s", token);
        a->granted = granted;
    }
    weston_log("westontest: activation with token \"%s\" %s\n", token, granted ? "granted" : "refused");
    if (granted)
        weston_seat_set_keyboard_focus(&s->seat, wl_resource_get_user_data(surface));
}

static const struct xdg_activation_v1_interface activationInterface = {
    destroyResource,
    getActivationToken,
    activate,
};

static void bindActivation(struct wl_client *client, void *data, uint32_t version, uint32_t id)
{
    struct wl_resource *resource = wl_resource_create(client, &xdg_activation_v1_interface, (int)version, id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(resource, &activationInterface, data, NULL);
}

// The control socket

static void answer(struct connection *c, const char *text)
{
    size_t length = strlen(text);
    while (length > 0) {
        ssize_t n = write(c->fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= (size_t)n;
    }
}

static void run(struct connection *c, char *line)
{
    struct state *s = c->state;
    char reply[LineMax];
    const char *error = NULL;
    if (strncmp(line, "keys ", 5) == 0) {
        for (char *word = strtok(line + 5, " "); word; word = strtok(NULL, " ")) {
            if (!chord(s, word, strlen(word))) {
                error = "unknown key";
                break;
            }
        }
        snprintf(reply, sizeof reply, "ok\n");
    } else if (strncmp(line, "type ", 5) == 0) {
        for (const char *ch = line + 5; *ch && !error; ++ch) {
            uint32_t code;
            if (!keyCode(ch, 1, &code))
                error = "a character with no key";
            else
                chord(s, ch, 1);
        }
        snprintf(reply, sizeof reply, "ok\n");
    } else if (strncmp(line, "click ", 6) == 0) {
        char button[16];
        double x, y;
        if (sscanf(line + 6, "%15s %lf %lf", button, &x, &y) != 3)
            error = "click BUTTON X Y";
        else
            click(s, button, x, y, &error);
        snprintf(reply, sizeof reply, "ok\n");
    } else if (strcmp(line, "token") == 0) {
        if (s->issued >= MaxTokens) {
            error = "no more tokens";
        } else {
            char token[40];
            tokenName(s->issued++, token, sizeof token);
            snprintf(reply, sizeof reply, "ok %s\n", token);
        }
    } else if (strcmp(line, "activations") == 0) {
        size_t at = (size_t)snprintf(reply, sizeof reply, "ok");
        for (unsigned i = 0; i < s->askedCount && at < sizeof reply; ++i)
            at += (size_t)snprintf(reply + at, sizeof reply - at, " %s=%s", s->asked[i].token,
                s->asked[i].granted ? "granted" : "refused");
        if (at < sizeof reply - 1)
            snprintf(reply + at, sizeof reply - at, "\n");
    } else {
        error = "unknown command";
    }
    if (error)
        snprintf(reply, sizeof reply, "error: %s\n", error);
    answer(c, reply);
}

static void closeConnection(struct connection *c)
{
    wl_event_source_remove(c->source);
    close(c->fd);
    free(c);
}

static int readCommands(int fd, uint32_t mask, void *data)
{
    struct connection *c = data;
    if (mask & (WL_EVENT_HANGUP | WL_EVENT_ERROR)) {
        closeConnection(c);
        return 0;
    }
    ssize_t n = read(fd, c->line + c->length, sizeof c->line - 1 - c->length);
    if (n <= 0) {
        if (n < 0 && errno == EINTR)
            return 0;
        closeConnection(c);
        return 0;
    }
    c->length += (size_t)n;
    for (char *newline; (newline = memchr(c->line, '\n', c->length));) {
        *newline = '\0';
        run(c, c->line);
        const size_t taken = (size_t)(newline + 1 - c->line);
        memmove(c->line, newline + 1, c->length - taken);
        c->length -= taken;
    }
    if (c->length == sizeof c->line - 1)
        closeConnection(c); // a line longer than any command
    return 0;
}

static int acceptConnection(int fd, uint32_t mask, void *data)
{
    (void)mask;
    struct state *s = data;
    const int client = accept4(fd, NULL, NULL, SOCK_CLOEXEC);
    if (client < 0)
        return 0;
    struct connection *c = calloc(1, sizeof *c);
    if (!c) {
        close(client);
        return 0;
    }
    c->state = s;
    c->fd = client;
    c->source = wl_event_loop_add_fd(
        wl_display_get_event_loop(s->compositor->wl_display), client, WL_EVENT_READABLE, readCommands, c);
    return 0;
}

static int listenOn(const char *path)
{
    struct sockaddr_un address = { .sun_family = AF_UNIX };
    if (strlen(path) >= sizeof address.sun_path)
        return -1;
    strcpy(address.sun_path, path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    unlink(path);
    if (bind(fd, (struct sockaddr *)&address, sizeof address) < 0 || listen(fd, 8) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    (void)argc, (void)argv;
    const char *path = getenv("KALVORI_WESTON_CONTROL");
    if (!path || !*path) {
        weston_log("westontest: KALVORI_WESTON_CONTROL names no socket\n");
        return -1;
    }
    struct state *s = calloc(1, sizeof *s);
    if (!s)
        return -1;
    s->compositor = compositor;
    weston_seat_init(&s->seat, compositor, "kalvori-test");
    if (weston_seat_init_keyboard(&s->seat, NULL) < 0 || weston_seat_init_pointer(&s->seat) < 0) {
        weston_log("westontest: no keyboard or pointer for the seat\n");
        return -1;
    }
    if (!wl_global_create(compositor->wl_display, &xdg_activation_v1_interface, 1, s, bindActivation)) {
        weston_log("westontest: no xdg_activation_v1\n");
        return -1;
    }
    s->listener = listenOn(path);
    if (s->listener < 0) {
        weston_log("westontest: cannot listen on %s: %s\n", path, strerror(errno));
        return -1;
    }
    s->listening = wl_event_loop_add_fd(
        wl_display_get_event_loop(compositor->wl_display), s->listener, WL_EVENT_READABLE, acceptConnection, s);
    weston_log("westontest: a seat, xdg_activation_v1 and the control socket %s\n", path);
    return 0;
}
