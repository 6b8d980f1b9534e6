// xwindow-probe: what the window tests ask of the X server, the way a user or a window
// manager would see it.
//   xwindow-probe find TITLE [SECONDS]   waits for a top-level window titled TITLE and
//                                        prints its geometry, size hints, icon widths and
//                                        window manager states (_NET_WM_STATE) as JSON
//   xwindow-probe pixels ID              prints colour statistics of the window's content
//                                        and the colour of its top-left corner
//   xwindow-probe count TITLE            prints how many shown windows are titled TITLE
//   xwindow-probe click ID X Y           clicks the primary button at X, Y inside the window,
//                                        as the user's pointer does (XTest)
//   xwindow-probe keys ID KEYS           focuses the window and presses KEYS there, as a
//                                        keyboard does: key names joined by "+" are held
//                                        together ("F11", "Escape", "Control_L+q")
//   xwindow-probe resize ID WIDTH HEIGHT asks for the window's inner size, as a user's
//                                        drag of its border does
//   xwindow-probe close ID               asks the window to close (WM_DELETE_WINDOW)
//   xwindow-probe minimise ID            asks the window manager to minimise the window
//
// Windows come and go while the tree is walked (GTK and WebKit make short-lived ones): an
// X error about a window that has gone is counted, not fatal, and a walk that met one is
// taken again.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

int xErrors = 0;

int countXError(Display*, XErrorEvent*) {
  ++xErrors;
  return 0;
}

// Appends the shown windows titled `title` under `parent` to `found`.
void collectByTitle(Display* display, Window parent, const char* title, std::vector<Window>& found) {
  Window root, parentOut, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XFetchName(display, children[i], &name) && name && std::strcmp(name, title) == 0 &&
        XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && attributes.width > 10) {
      found.push_back(children[i]);
    }
    if (name) XFree(name);
    collectByTitle(display, children[i], title, found);
  }
  if (children) XFree(children);
}

// The shown windows titled `title`, from a walk of the whole tree that met no X error
// (or the last of a bounded number of walks, when windows never stop changing).
std::vector<Window> windowsTitled(Display* display, const char* title) {
  constexpr int MAX_WALKS = 50;
  std::vector<Window> found;
  for (int walk = 0; walk < MAX_WALKS; ++walk) {
    found.clear();
    xErrors = 0;
    collectByTitle(display, DefaultRootWindow(display), title, found);
    XSync(display, False);
    if (xErrors == 0) break;
  }
  return found;
}

// The widths of the icons the window offers a taskbar (_NET_WM_ICON: width, height and
// the pixels, for each icon in turn), comma-separated.
std::string iconWidths(Display* display, Window window) {
  Atom type;
  int format = 0;
  unsigned long length = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::string widths;
  constexpr long MOST_VALUES = 1 << 24;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0,
                         MOST_VALUES, False, XA_CARDINAL, &type, &format, &length, &remaining,
                         &data) == Success &&
      data && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long at = 0; at + 2 <= length; at += 2 + values[at] * values[at + 1]) {
      if (!widths.empty()) widths += ',';
      widths += std::to_string(values[at]);
    }
  }
  if (data) XFree(data);
  return widths;
}

// The names of the window's states set by the window manager (or asked for by the
// program before the window was shown), as a JSON list of strings.
std::string windowStates(Display* display, Window window) {
  Atom type;
  int format = 0;
  unsigned long length = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::string names;
  constexpr long MOST_STATES = 64;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0,
                         MOST_STATES, False, XA_ATOM, &type, &format, &length, &remaining,
                         &data) == Success &&
      data && format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long at = 0; at < length; ++at) {
      char* name = XGetAtomName(display, atoms[at]);
      if (!name) continue;
      if (!names.empty()) names += ',';
      names += std::string("\"") + name + "\"";
      XFree(name);
    }
  }
  if (data) XFree(data);
  return "[" + names + "]";
}

int find(Display* display, const char* title, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::vector<Window> found;
  while ((found = windowsTitled(display, title)).empty()) {
    if (std::chrono::steady_clock::now() > deadline) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const Window window = found.front();
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  XSizeHints hints{};
  long supplied = 0;
  XGetWMNormalHints(display, window, &hints, &supplied);
  const bool hasMin = hints.flags & PMinSize;
  std::printf(
      "{\"id\":%lu,\"x\":%d,\"y\":%d,\"width\":%d,\"height\":%d,\"minWidth\":%d,"
      "\"minHeight\":%d,\"screenWidth\":%d,\"screenHeight\":%d,\"iconWidths\":[%s],"
      "\"states\":%s}\n",
      window, x, y, attributes.width, attributes.height, hasMin ? hints.min_width : 0,
      hasMin ? hints.min_height : 0, DisplayWidth(display, DefaultScreen(display)),
      DisplayHeight(display, DefaultScreen(display)), iconWidths(display, window).c_str(),
      windowStates(display, window).c_str());
  return 0;
}

int pixels(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height,
                            AllPlanes, ZPixmap);
  if (!image) return 1;
  std::map<unsigned long, long> counts;
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) ++counts[XGetPixel(image, x, y) & 0xFFFFFF];
  }
  // The centre band, where the page centres its content.
  std::map<unsigned long, long> centre;
  for (int y = attributes.height * 2 / 5; y < attributes.height * 3 / 5; ++y) {
    for (int x = attributes.width / 4; x < attributes.width * 3 / 4; ++x) {
      ++centre[XGetPixel(image, x, y) & 0xFFFFFF];
    }
  }
  // A corner of the window: the page's own background.
  const unsigned long corner = XGetPixel(image, 2, 2) & 0xFFFFFF;
  XDestroyImage(image);
  unsigned long dominant = 0;
  long most = 0;
  for (auto [colour, count] : counts) {
    if (count > most) most = count, dominant = colour;
  }
  std::printf(
      "{\"dominant\":\"#%06lx\",\"dominantShare\":%.4f,\"colours\":%zu,\"centreColours\":%zu,"
      "\"corner\":\"#%06lx\"}\n",
      dominant, static_cast<double>(most) / (attributes.width * attributes.height), counts.size(),
      centre.size(), corner);
  return 0;
}

int count(Display* display, const char* title) {
  std::printf("{\"count\":%zu}\n", windowsTitled(display, title).size());
  return 0;
}

int click(Display* display, Window window, int x, int y) {
  int rootX = 0, rootY = 0;
  Window child;
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                             &child)) {
    return 1;
  }
  XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display, Button1, False, 50);  // released 50 ms later, as a hand does
  XSync(display, False);
  return 0;
}

int keys(Display* display, Window window, const std::string& chord) {
  std::vector<KeyCode> codes;
  for (std::size_t start = 0; start <= chord.size();) {
    const std::size_t end = std::min(chord.find('+', start), chord.size());
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(chord.substr(start, end - start).c_str()));
    if (code == 0) return 1;
    codes.push_back(code);
    start = end + 1;
  }
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  for (const KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    XTestFakeKeyEvent(display, *code, False, 30);  // released a moment later, as a hand does
  }
  XSync(display, False);
  return 0;
}

int resize(Display* display, Window window, unsigned width, unsigned height) {
  XResizeWindow(display, window, width, height);
  XSync(display, False);
  return 0;
}

int close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  return 0;
}

int minimise(Display* display, Window window) {
  const Status asked = XIconifyWindow(display, window, DefaultScreen(display));
  XFlush(display);
  return asked ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: xwindow-probe find TITLE [SECONDS] | count TITLE | pixels ID | "
                 "click ID X Y | keys ID KEYS | resize ID WIDTH HEIGHT | close ID | "
                 "minimise ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xwindow-probe: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(countXError);
  const std::string command = argv[1];
  int status = 2;
  if (command == "find") status = find(display, argv[2], argc > 3 ? std::atof(argv[3]) : 10);
  if (command == "count") status = count(display, argv[2]);
  if (command == "pixels") status = pixels(display, std::strtoul(argv[2], nullptr, 10));
  if (command == "click" && argc > 4) {
    status = click(display, std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]), std::atoi(argv[4]));
  }
  if (command == "keys" && argc > 3) {
    status = keys(display, std::strtoul(argv[2], nullptr, 10), argv[3]);
  }
  if (command == "resize" && argc > 4) {
    status = resize(display, std::strtoul(argv[2], nullptr, 10),
                    static_cast<unsigned>(std::atoi(argv[3])), static_cast<unsigned>(std::atoi(argv[4])));
  }
  if (command == "close") status = close(display, std::strtoul(argv[2], nullptr, 10));
  if (command == "minimise") status = minimise(display, std::strtoul(argv[2], nullptr, 10));
  XCloseDisplay(display);
  return status;
}
