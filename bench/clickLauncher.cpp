// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks Pickwell's window and the floor window in turn, many times, through the X server, and
// compares how long each takes from the press to the pixels that the press shows arriving on the
// server.
//
// Usage: clickLauncher <platform> <rounds> <pickwell program> <floor program>
//        [<another build's pickwell program>]
//
// The press goes in as xdotool sends it: XTest moves the pointer onto the place to click and
// presses the first button, and lets go 12 ms later. From the press on, the launcher follows the
// window as a compositing window manager does (XDamage, told once whenever the window's damage
// stops being empty) and reads the clicked area back (XGetImage) after every such report, until it
// holds what the program said it would (clickRounds.h). The time from the press to that read is
// the round's figure. The damage gathered until the release shows how much of the window the
// click repainted; the server keeps it as a region, so its rectangles are those of the region,
// merged and cut into bands, not the ones the program drew.
//
// A report for every rectangle drawn would put a cost on the measurement that grows with the
// number of rectangles: the server writes an event for each, and the launcher wakes for each,
// on the same two cores as the program and the server.
//
// All the programs run at once, each window in a place of its own on the one screen; each round
// clicks every program once, each one first in its turn. The platform is only a label for the
// table; the programs are X clients of the display the launcher has.
#include "bench/benchSupport.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

using bench::Clock;
using namespace std::chrono_literals;

// What a program says about its next round (clickRounds.h).
struct Armed
{
    unsigned long window = 0;
    int clickX = 0;
    int clickY = 0;
    XRectangle area{};
    std::uint32_t blank = 0;
    std::vector<std::uint32_t> shown;
};

struct Contender
{
    Contender(const char *name, std::string path) : label(name), program(std::move(path)) {}

    const char *label;
    std::string program;
    pid_t pid = -1;
    int input = -1;  // the program's standard input
    int output = -1; // its standard output
    std::string received;
    std::optional<Armed> next;
    Damage damage = 0;

    std::vector<double> milliseconds;
    std::vector<double> rectangles;
    std::vector<double> pixels;
};

// The press and the release are as far apart as xdotool's click puts them.
constexpr auto PressToRelease = 12ms;
// Time for the pointer's arrival and the round's set-up to settle before the press.
constexpr auto Settle = 20ms;
constexpr auto Patience = 5s;
// One cycle of the rounds' choices (clickPixels.cpp), run before any is counted.
constexpr int WarmUpRounds = 12;

Display *g_display = nullptr;
int g_damageEvent = 0;

bool Start(Contender &c, int x, int y)
{
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string place[2] = {std::to_string(x), std::to_string(y)};
    std::vector<char> path(c.program.begin(), c.program.end());
    path.push_back('\0');
    char *argv[] = {path.data(), place[0].data(), place[1].data(), nullptr};
    const int failed = posix_spawn(&c.pid, path.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    c.input = in[1];
    c.output = out[0];
    if (failed) {
        std::fprintf(stderr, "cannot start %s: %s\n", c.program.c_str(), std::strerror(failed));
        return false;
    }
    return true;
}

std::optional<std::string> ReadLine(Contender &c)
{
    const Clock::time_point deadline = Clock::now() + Patience;
    for (;;) {
        const std::size_t end = c.received.find('\n');
        if (end != std::string::npos) {
            std::string line = c.received.substr(0, end);
            c.received.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wait{c.output, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, int(left.count())) <= 0) {
            std::fprintf(stderr, "%s said nothing in time\n", c.label);
            return std::nullopt;
        }
        char buffer[65536];
        const ssize_t n = read(c.output, buffer, sizeof buffer);
        if (n <= 0 && errno != EINTR) {
            std::fprintf(stderr, "%s ended\n", c.label);
            return std::nullopt;
        }
        if (n > 0)
            c.received.append(buffer, std::size_t(n));
    }
}

std::optional<Armed> ReadArmed(Contender &c)
{
    const std::optional<std::string> line = ReadLine(c);
    if (!line)
        return std::nullopt;
    Armed armed;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    unsigned blank = 0;
    int used = 0;
    if (std::sscanf(line->c_str(), "armed %lu %d %d %d %d %d %d %x %n", &armed.window,
                    &armed.clickX, &armed.clickY, &left, &top, &width, &height, &blank,
                    &used) != 8 ||
        width <= 0 || height <= 0 ||
        line->size() != std::size_t(used) + std::size_t(width) * std::size_t(height) * 6) {
        std::fprintf(stderr, "%s said something else: %.80s\n", c.label, line->c_str());
        return std::nullopt;
    }
    armed.area = {short(left), short(top), static_cast<unsigned short>(width),
                  static_cast<unsigned short>(height)};
    armed.blank = blank;
    armed.shown.resize(std::size_t(width) * std::size_t(height));
    const char *hex = line->c_str() + used;
    for (std::uint32_t &pixel : armed.shown) {
        const char digits[7] = {hex[0], hex[1], hex[2], hex[3], hex[4], hex[5], '\0'};
        pixel = std::uint32_t(std::strtoul(digits, nullptr, 16));
        hex += 6;
    }
    return armed;
}

bool Tell(Contender &c, const char *line)
{
    const std::string text = std::string(line) + '\n';
    return write(c.input, text.data(), text.size()) == ssize_t(text.size());
}

// The area as the server holds it, each pixel as rrggbb.
std::vector<std::uint32_t> ReadArea(const Armed &armed)
{
    std::vector<std::uint32_t> pixels;
    XImage *image = XGetImage(g_display, armed.window, armed.area.x, armed.area.y, armed.area.width,
                              armed.area.height, AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(std::size_t(armed.area.width) * armed.area.height);
    const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                       image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
                       image->blue_mask == 0xff;
    for (int y = 0; y < armed.area.height; ++y) {
        const auto *row =
            reinterpret_cast<const std::uint32_t *>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < armed.area.width; ++x)
            pixels.push_back(std::uint32_t(plain ? row[x] : XGetPixel(image, x, y)) & 0xffffff);
    }
    XDestroyImage(image);
    return pixels;
}

bool AllBlank(const std::vector<std::uint32_t> &pixels, const Armed &armed)
{
    if (pixels.size() != armed.shown.size())
        return false;
    for (std::uint32_t pixel : pixels)
        if (pixel != armed.blank)
            return false;
    return true;
}

// Waits for the next event of the display until the deadline.
bool NextEvent(XEvent &event, Clock::time_point deadline)
{
    while (!XPending(g_display)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait{ConnectionNumber(g_display), POLLIN, 0};
        poll(&wait, 1, int((left.count() + 999) / 1000));
    }
    XNextEvent(g_display, &event);
    return true;
}

void DrainEvents()
{
    XSync(g_display, False);
    while (XPending(g_display)) {
        XEvent event;
        XNextEvent(g_display, &event);
    }
}

bool Round(Contender &c, bool keep)
{
    if (!c.next)
        return false;
    const Armed armed = std::move(*c.next);
    c.next.reset();
    if (!c.damage)
        c.damage = XDamageCreate(g_display, armed.window, XDamageReportNonEmpty);

    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(g_display, armed.window, DefaultRootWindow(g_display), armed.clickX,
                          armed.clickY, &rootX, &rootY, &child);
    XTestFakeMotionEvent(g_display, -1, rootX, rootY, CurrentTime);
    XSync(g_display, False);

    // The program has set the round up; its repaint reaches the server on its own time.
    const Clock::time_point readyBy = Clock::now() + Patience;
    while (!AllBlank(ReadArea(armed), armed)) {
        if (Clock::now() > readyBy) {
            std::fprintf(stderr, "%s: the area never turned blank before the click\n", c.label);
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(Settle);
    // The damage so far is the set-up's; the next report is the click's.
    XDamageSubtract(g_display, c.damage, None, None);
    DrainEvents();
    if (!AllBlank(ReadArea(armed), armed)) {
        std::fprintf(stderr, "%s: the area changed before the click\n", c.label);
        return false;
    }

    XTestFakeButtonEvent(g_display, 1, True, CurrentTime);
    const Clock::time_point pressed = Clock::now();
    XFlush(g_display);

    std::optional<Clock::time_point> arrived;
    const XserverRegion taken = XFixesCreateRegion(g_display, nullptr, 0);
    const XserverRegion repainted = XFixesCreateRegion(g_display, nullptr, 0);
    // Takes the window's damage and keeps it. The next drawing after this tells again; what is
    // drawn before the read that follows shows in the read.
    const auto takeDamage = [&] {
        XDamageSubtract(g_display, c.damage, None, taken);
        XFixesUnionRegion(g_display, repainted, repainted, taken);
    };
    const Clock::time_point release = pressed + PressToRelease;
    const Clock::time_point giveUp = pressed + Patience;
    XEvent event;
    while (NextEvent(event, arrived ? release : giveUp)) {
        if (event.type != g_damageEvent + XDamageNotify ||
            reinterpret_cast<const XDamageNotifyEvent &>(event).damage != c.damage)
            continue;
        takeDamage();
        if (!arrived && ReadArea(armed) == armed.shown)
            arrived = Clock::now();
    }
    const auto sleep = release - Clock::now();
    if (sleep > Clock::duration::zero())
        std::this_thread::sleep_for(sleep);
    XTestFakeButtonEvent(g_display, 1, False, CurrentTime);
    takeDamage();
    int count = 0;
    long pixels = 0;
    XRectangle *rectangles = XFixesFetchRegion(g_display, repainted, &count);
    for (int i = 0; i < count; ++i)
        pixels += long(rectangles[i].width) * rectangles[i].height;
    if (rectangles)
        XFree(rectangles);
    XFixesDestroyRegion(g_display, taken);
    XFixesDestroyRegion(g_display, repainted);
    if (!arrived) {
        std::fprintf(stderr, "%s: the click's pixels never arrived\n", c.label);
        return false;
    }
    if (keep) {
        c.milliseconds.push_back(bench::Microseconds(*arrived - pressed) / 1000.0);
        c.rectangles.push_back(count);
        c.pixels.push_back(double(pixels));
    }

    if (!Tell(c, "next"))
        return false;
    c.next = ReadArmed(c);
    return c.next.has_value();
}

void Describe(const Contender &c)
{
    std::printf("%-18s press to pixels median %.3f ms (min %.3f, max %.3f); repainted per click: "
                "%.0f rectangles, %.0f pixels\n",
                c.label, bench::Median(c.milliseconds),
                *std::min_element(c.milliseconds.begin(), c.milliseconds.end()),
                *std::max_element(c.milliseconds.begin(), c.milliseconds.end()),
                bench::Median(c.rectangles), bench::Median(c.pixels));
}

void Stop(Contender &c)
{
    if (c.pid <= 0)
        return;
    Tell(c, "end");
    close(c.input);
    close(c.output);
    int status = 0;
    const Clock::time_point deadline = Clock::now() + Patience;
    while (waitpid(c.pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(c.pid, SIGKILL);
            waitpid(c.pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    c.pid = -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr,
                     "usage: %s <platform> <rounds> <pickwell program> <floor program> "
                     "[<another build's pickwell program>]\n",
                     argv[0]);
        return 2;
    }
    const std::string platform = argv[1];
    const int rounds = std::atoi(argv[2]);
    signal(SIGPIPE, SIG_IGN);

    g_display = XOpenDisplay(nullptr);
    if (!g_display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    int damageError = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    int fixesEvent = 0;
    int fixesError = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(g_display, &g_damageEvent, &damageError) ||
        !XFixesQueryExtension(g_display, &fixesEvent, &fixesError) ||
        !XTestQueryExtension(g_display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks XDamage, XFixes or XTest\n");
        return 1;
    }
    // XFixes answers only a client that has said which version it speaks.
    XFixesQueryVersion(g_display, &major, &minor);

    std::vector<Contender> contenders{{"pickwell", argv[3]}, {"floor", argv[4]}};
    if (argc == 6)
        contenders.push_back({"pickwell (other)", argv[5]});
    // Side by side and one below, clear of each other on a 1280 x 1024 screen.
    bool started = true;
    for (std::size_t i = 0; i < contenders.size() && started; ++i)
        started = Start(contenders[i], 20 + int(i % 2) * 620, 20 + int(i / 2) * 480) &&
                  (contenders[i].next = ReadArmed(contenders[i])).has_value();

    bool done = started;
    for (int i = 0; done && i < WarmUpRounds; ++i)
        for (Contender &c : contenders)
            done = done && Round(c, false);
    // In turn, and each one first in its turn, so that none always follows the same other.
    for (int i = 0; done && i < rounds; ++i)
        for (std::size_t k = 0; k < contenders.size(); ++k)
            done = done && Round(contenders[(k + std::size_t(i)) % contenders.size()], true);
    for (Contender &c : contenders)
        Stop(c);
    XCloseDisplay(g_display);
    if (!done)
        return 1;

    std::printf("%s, %d clicks each\n", platform.c_str(), rounds);
    for (const Contender &c : contenders)
        Describe(c);
    const double pickwell = bench::Median(contenders[0].milliseconds);
    const double floor = bench::Median(contenders[1].milliseconds);
    if (contenders.size() == 3) {
        const double other = bench::Median(contenders[2].milliseconds);
        std::printf("pickwell %.2fx the floor, the other build %.2fx; pickwell %.2fx the other "
                    "build\n",
                    pickwell / floor, other / floor, pickwell / other);
    }
    constexpr double Allowed = 1.50;
    const double ratio = pickwell / floor;
    bench::TableRow("click to its pixels on the X server, " + platform,
                    bench::Format("%.2fx (%.2f vs %.2f ms)", ratio, pickwell, floor),
                    "<= 1.50x floor", bench::Verdict(ratio <= Allowed));
    return 0;
}
