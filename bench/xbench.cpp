// Measures a program from outside, on the X server in DISPLAY, as a user
// meets it:
//   xbench startup PROGRAM
//       prints: milliseconds from exec to the main window mapped, to its
//       pixels showing it (more than two colours: a window that is mapped but
//       not yet drawn shows one or two), and the resident memory in KiB once
//       it has been idle a second
//   xbench click PROGRAM X Y COMPOSED CLICKS
//       clicks COMPOSED times at X, Y (pixels in the main window's client area,
//       below its menu bar), then CLICKS more, and prints the median
//       microseconds from an XTEST click to the window title changing
#include <xcb/damage.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "xbench: %s\n", what);
    std::exit(1);
}

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

class Session {
public:
    Session()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            die("cannot connect to the X server");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        m_netWmName = atom("_NET_WM_NAME");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            die("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        own(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const xcb_query_extension_reply_t *shm = xcb_get_extension_data(m_c, &xcb_shm_id);
        if (!shm || !shm->present)
            die("the X server has no MIT-SHM extension");
        // The first read into a fresh segment has both sides fault its pages
        // in, which held the server up for about 3 ms just as the program
        // mapped its window; reading the whole screen once and looking at it
        // does that now.
        Clock::time_point read;
        showsDrawing(m_root, read);
        xcb_flush(m_c);
    }
    ~Session()
    {
        stop();
        releasePixels();
        xcb_disconnect(m_c);
    }

    // Starts the program and waits for its main window to be mapped and painted.
    void start(const char *program)
    {
        m_started = Clock::now();
        m_pid = fork();
        if (m_pid == 0) {
            execl(program, program, static_cast<char *>(nullptr));
            _exit(127);
        }
        bool mapped = false;
        while (true) {
            auto event = nextEvent();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && !mapped) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
                if (map->override_redirect)
                    continue;
                m_window = map->window;
                m_mapped = Clock::now();
                mapped = true;
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(m_c, m_window, XCB_CW_EVENT_MASK, &mask);
                m_damage = xcb_generate_id(m_c);
                xcb_damage_create(m_c, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_c);
            } else if (type == m_damageEvent && mapped) {
                // The server reports damage as soon as the window is mapped;
                // whether it is drawn is read off its pixels.  Taking the
                // damage away first makes the next drawing report again.
                xcb_damage_subtract(m_c, m_damage, XCB_NONE, XCB_NONE);
                Clock::time_point read;
                if (!showsDrawing(m_window, read))
                    continue;
                m_painted = read;
                xcb_damage_destroy(m_c, m_damage);
                xcb_flush(m_c);
                return;
            }
        }
    }

    double millisecondsToMap() const { return std::chrono::duration<double, std::milli>(m_mapped - m_started).count(); }
    double millisecondsToPaint() const
    {
        return std::chrono::duration<double, std::milli>(m_painted - m_started).count();
    }

    long residentKiB() const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0)
                return std::strtol(line.c_str() + 6, nullptr, 10);
        }
        return -1;
    }

    // Clicks at x, y of the client area and returns the microseconds until the title changes.
    double click(int x, int y)
    {
        const auto geometry = own(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, m_window), nullptr));
        const auto origin = own(xcb_translate_coordinates_reply(
            m_c, xcb_translate_coordinates(m_c, m_window, m_root, 0, 0), nullptr));
        if (!geometry || !origin)
            die("the main window went away");
        const int clientTop = geometry->height - m_clientHeight;
        const auto rootX = static_cast<int16_t>(origin->dst_x + x);
        const auto rootY = static_cast<int16_t>(origin->dst_y + clientTop + y);

        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, rootX, rootY, 0);
        xcb_flush(m_c);
        const auto pressed = Clock::now();
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
        while (true) {
            auto event = nextEvent();
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event.get());
            if (property->window == m_window && property->atom == m_netWmName)
                return std::chrono::duration<double, std::micro>(Clock::now() - pressed).count();
        }
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    // The next event from the server.  A program that ends, or never
    // starts, ends the measurement instead of leaving it waiting.
    Owned<xcb_generic_event_t> nextEvent()
    {
        while (true) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
                return own(event);
            if (xcb_connection_has_error(m_c))
                die("lost the X server");
            if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                die("the program ended before the measurement did");
            }
            pollfd connection{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&connection, 1, 100);
        }
    }

    // Reads the pixels of `drawable` into the shared segment and returns how
    // many 32-bit pixels it read, or none; `read` is when they came.  Sent
    // over the socket, the read kept the server from the program for
    // milliseconds at a time.
    std::size_t readPixels(xcb_drawable_t drawable, Clock::time_point &read)
    {
        const auto geometry = own(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, drawable), nullptr));
        if (!geometry)
            return 0;
        const std::size_t bytes = std::size_t{geometry->width} * geometry->height * 4;
        if (bytes == 0)
            return 0;
        holdPixels(bytes);
        const auto image = own(xcb_shm_get_image_reply(
            m_c,
            xcb_shm_get_image(m_c, drawable, 0, 0, geometry->width, geometry->height, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                              m_segment, 0),
            nullptr));
        read = Clock::now();
        if (!image || image->depth < 24)
            return 0;
        return image->size / 4;
    }

    // Whether the drawable's pixels show more than two colours, and when
    // they were read.  The time is taken before they are looked at: the look
    // runs on a processor the server may need, so it must be quick too.
    bool showsDrawing(xcb_drawable_t drawable, Clock::time_point &read)
    {
        const std::size_t count = readPixels(drawable, read);
        if (count == 0)
            return false;
        const auto *pixels = static_cast<const uint32_t *>(m_pixels);
        const uint32_t *end = pixels + count;
        const uint32_t first = pixels[0] & kColour;
        const uint32_t *second = findOtherColour(pixels, end, first, first);
        return second != end && findOtherColour(second, end, first, *second & kColour) != end;
    }

    static constexpr uint32_t kColour = 0xFFFFFF;

    // The first pixel from `begin` of neither colour.  Looked at sixteen at
    // a time without a branch, they take the compiler's vector instructions:
    // a quarter of the time of a look pixel by pixel.
    static const uint32_t *findOtherColour(const uint32_t *begin, const uint32_t *end, uint32_t a, uint32_t b)
    {
        constexpr std::ptrdiff_t kBlock = 16;
        for (; end - begin >= kBlock; begin += kBlock) {
            uint32_t found = 0;
            for (std::ptrdiff_t i = 0; i < kBlock; ++i) {
                const uint32_t pixel = begin[i] & kColour;
                found |= static_cast<uint32_t>(pixel != a) & static_cast<uint32_t>(pixel != b);
            }
            if (found != 0)
                break;
        }
        return std::find_if(begin, end, [a, b](uint32_t pixel) {
            pixel &= kColour;
            return pixel != a && pixel != b;
        });
    }

    // A shared segment of at least `bytes`, attached to the server.
    void holdPixels(std::size_t bytes)
    {
        if (m_pixels && m_pixelBytes >= bytes)
            return;
        releasePixels();
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0)
            die("cannot make a shared memory segment");
        m_pixels = shmat(id, nullptr, 0);
        if (m_pixels == reinterpret_cast<void *>(-1))
            die("cannot attach a shared memory segment");
        m_segment = xcb_generate_id(m_c);
        const xcb_void_cookie_t attached = xcb_shm_attach_checked(m_c, m_segment, static_cast<uint32_t>(id), 0);
        if (xcb_generic_error_t *error = xcb_request_check(m_c, attached)) {
            std::free(error);
            die("the X server cannot attach a shared memory segment");
        }
        // Once both have it attached, the segment goes when both let go.
        shmctl(id, IPC_RMID, nullptr);
        m_pixelBytes = bytes;
    }

    void releasePixels()
    {
        if (!m_pixels)
            return;
        xcb_shm_detach(m_c, m_segment);
        xcb_flush(m_c);
        shmdt(m_pixels);
        m_pixels = nullptr;
        m_pixelBytes = 0;
    }

    xcb_atom_t atom(const char *name)
    {
        const auto reply = own(xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    static constexpr int m_clientHeight = 502;
    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    xcb_damage_damage_t m_damage = 0;
    xcb_atom_t m_netWmName = 0;
    uint8_t m_damageEvent = 0;
    xcb_shm_seg_t m_segment = 0;
    void *m_pixels = nullptr;
    std::size_t m_pixelBytes = 0;
    pid_t m_pid = -1;
    Clock::time_point m_started, m_mapped, m_painted;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "startup") == 0) {
        Session session;
        session.start(argv[2]);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::printf("%.1f %.1f %ld\n", session.millisecondsToMap(), session.millisecondsToPaint(), session.residentKiB());
        return 0;
    }
    if (argc == 7 && std::strcmp(argv[1], "click") == 0) {
        const int x = std::atoi(argv[3]);
        const int y = std::atoi(argv[4]);
        const long composed = std::atol(argv[5]);
        const long clicks = std::atol(argv[6]);
        Session session;
        session.start(argv[2]);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        for (long i = 0; i < composed; ++i)
            session.click(x, y);
        std::vector<double> latencies;
        for (long i = 0; i < clicks; ++i)
            latencies.push_back(session.click(x, y));
        std::printf("%.1f\n", median(latencies));
        return 0;
    }
    std::fprintf(stderr, "usage: xbench startup PROGRAM | xbench click PROGRAM X Y COMPOSED CLICKS\n");
    return 2;
}
