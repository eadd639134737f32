/*
 * Talks to the X server over the connection Qt already holds: it sends requests to the window
 * manager, reads window state back, and turns property notifications into a Qt event. The atoms
 * are shared through one cached object, whose questions go out when watching starts and whose
 * answers are collected at first use. A request for extents returns without an answer; when the
 * window manager sets the property, the native filter sends FrameExtentsEvent to the window, and
 * its receiver can then read the margins. The Read functions do wait for the server's reply.
 */
#include "platform/frameextents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace {

// xcb hands out replies allocated with malloc and leaves them to the caller, so they must go back
// through free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Null in two cases: the platform has no X11 interface, or it has one without a connection.
// Callers test the result before using it.
xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Only queues the question and returns its cookie; nothing waits here. The 0 lets the server
// create an atom it does not know yet.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, std::strlen(name), name);
}

// Waits for the answer if it has not arrived. A cookie can be redeemed only once, which is why the
// results are kept in Names.
xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The atoms and what the window manager supports, read once per connection. The atoms are asked
// for all at once when watching starts, so that their answers travel while the program builds
// its windows and the first window's request waits only for the list of what is supported.
class Names {
public:
    xcb_atom_t extents = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    bool requestSupported = false;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t maximisedVert = XCB_ATOM_NONE;
    xcb_atom_t maximisedHorz = XCB_ATOM_NONE;
    xcb_atom_t fullScreen = XCB_ATOM_NONE;

    static void Ask(xcb_connection_t* connection) { Asked(connection); }

    // The first call for a connection collects the answers and may wait; later calls return the
    // stored copy. It asks the questions itself if Ask was not called before. Callers rule out a
    // null connection first, since null equals the initial readFor and would give the empty names.
    static const Names& Of(xcb_connection_t* connection) {
        static xcb_connection_t* readFor = nullptr;
        static Names names;
        if (readFor != connection) {
            readFor = connection;
            names = Read(connection, Asked(connection));
        }
        return names;
    }

private:
    struct Questions {
        xcb_intern_atom_cookie_t extents, request, supported, state, maximisedVert, maximisedHorz,
            fullScreen;
    };

    // The questions for this connection, asked on the first call for it.
    static Questions Asked(xcb_connection_t* connection) {
        static xcb_connection_t* askedOf = nullptr;
        static Questions questions;
        if (askedOf != connection) {
            askedOf = connection;
            // Filled by position, so the order here must stay that of the fields in Questions.
            questions = {AskAtom(connection, "_NET_FRAME_EXTENTS"),
                         AskAtom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
                         AskAtom(connection, "_NET_SUPPORTED"),
                         AskAtom(connection, "_NET_WM_STATE"),
                         AskAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                         AskAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                         AskAtom(connection, "_NET_WM_STATE_FULLSCREEN")};
            // xcb buffers requests; without the flush the questions would stay in the program
            // until something else sent them.
            xcb_flush(connection);
        }
        return questions;
    }

    static Names Read(xcb_connection_t* connection, const Questions& questions) {
        Names names;
        names.extents = AtomOf(connection, questions.extents);
        names.request = AtomOf(connection, questions.request);
        names.state = AtomOf(connection, questions.state);
        names.maximisedVert = AtomOf(connection, questions.maximisedVert);
        names.maximisedHorz = AtomOf(connection, questions.maximisedHorz);
        names.fullScreen = AtomOf(connection, questions.fullScreen);
        const xcb_atom_t supported = AtomOf(connection, questions.supported);
        // The window manager lists the requests it answers on the root window.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Offset and length count 32-bit units, so this reads up to 1024 atoms. Its question can
        // go out only now, because it needs the atom just received.
        const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024),
            nullptr));
        // A property that is not set comes back with format 0, and requestSupported then stays
        // false.
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
            // The length is in bytes: 240 bytes are 60 atoms.
            const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < count; ++i)
                if (atoms[i] == names.request) names.requestSupported = true;
        }
        return names;
    }
};

// The handle is tested first because winId() would create the native window of one that has none
// yet. Null when the id belongs to no created window of the application.
QWindow* CreatedWindow(xcb_window_t id) {
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() && xcb_window_t(window->winId()) == id) return window;
    return nullptr;
}

class FrameExtentsFilter : public QAbstractNativeEventFilter {
public:
    // Answers false on every path, so Qt still handles each event itself. The notification carries
    // no margins and its state is not looked at, so a removed property is reported like a changed
    // one.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masked off, 156 (0x80 + 28) is read
        // as 28, XCB_PROPERTY_NOTIFY.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        xcb_connection_t* connection = Connection();
        if (!connection || notify->atom != Names::Of(connection).extents) return false;
        if (QWindow* window = CreatedWindow(notify->window)) {
            // The event may live on the stack, since sendEvent delivers it before returning and
            // does not take ownership.
            QEvent changed(FrameExtentsEvent());
            QCoreApplication::sendEvent(window, &changed);
        }
        return false;
    }
};

}  // namespace

bool HasX11Display() {
    return Connection() != nullptr;
}

// Does nothing without a connection, a created window or the window manager's support, so a caller
// must not count on an answer.
void RequestFrameExtents(QWindow* window) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window->handle()) return;
    const Names& names = Names::Of(connection);
    if (!names.requestSupported) return;
    xcb_client_message_event_t message;
    // The unused data fields travel with the message, so they are cleared rather than sent with
    // stray contents.
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = names.request;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The message names the window but goes to the root with the substructure masks, which is how
    // it reaches the window manager.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// True means the request was sent, not that the window manager granted the size.
bool RequestSize(QWindow* window, const QSize& size) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window->handle()) return false;
    const qreal ratio = window->devicePixelRatio();
    // X11 counts device pixels: 400 by 300 at a ratio of 1.5 becomes 600 by 450. The values must
    // follow the order of the mask bits, width before height.
    const uint32_t values[] = {uint32_t(qRound(size.width() * ratio)),
                               uint32_t(qRound(size.height() * ratio))};
    xcb_configure_window(connection, xcb_window_t(window->winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(connection);
    return true;
}

std::optional<QMargins> ReadFrameExtents(QWindow* window) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window->handle()) return std::nullopt;
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, xcb_window_t(window->winId()),
                         Names::Of(connection).extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // Anything but four 32-bit values counts as no frame known, including a property not set yet.
    if (!reply || reply->format != 32 || reply->value_len != 4) return std::nullopt;
    // Left, right, top, bottom.
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle values change places: 5, 6, 30, 7
    // becomes left 5, top 30, right 6, bottom 7.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

bool ReadMaximised(const QWindow* window) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window->handle()) return false;
    const Names& names = Names::Of(connection);
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window->winId()),
                                                names.state, XCB_ATOM_ATOM, 0, 64),
                               nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    bool vert = false, horz = false;
    // Full screen decides alone, while the two maximised atoms may come in any order and must both
    // be found; a window maximised in one direction gives false.
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == names.fullScreen) return true;
        vert = vert || atoms[i] == names.maximisedVert;
        horz = horz || atoms[i] == names.maximisedHorz;
    }
    return vert && horz;
}

// Has the server translate the window's own point (0, 0) to the root. The answer is in device
// pixels: 300, 150 at a ratio of 1.5 gives 200, 100.
std::optional<QPoint> ReadScreenPosition(const QWindow* window) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window->handle()) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, xcb_window_t(window->winId()), root, 0, 0), nullptr));
    if (!reply) return std::nullopt;
    const qreal ratio = window->devicePixelRatio();
    return QPoint(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
}

QEvent::Type FrameExtentsEvent() {
    // Each registration hands out a new number, so it is done once; otherwise sender and receiver
    // would compare different types.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void WatchFrameExtents() {
    static bool watching = false;
    xcb_connection_t* connection = Connection();
    // The flag is set only once a connection exists, so a call made without one leaves a later
    // call free to start watching.
    if (watching || !connection) return;
    watching = true;
    Names::Ask(connection);
    // Lives as long as the application; Qt keeps no ownership of event filters.
    static FrameExtentsFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}
