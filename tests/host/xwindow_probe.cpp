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
//   xwindow-probe scroll ID X Y CLICKS   turns the wheel CLICKS clicks at X, Y inside the
//                                        window: down, or up for a negative count
//   xwindow-probe resize ID WIDTH HEIGHT asks for the window's inner size, as a user's
//                                        drag of its border does
//   xwindow-probe close ID               asks the window to close (WM_DELETE_WINDOW)
//   xwindow-probe minimise ID            asks the window manager to minimise the window
//   xwindow-probe answer ID INPUT AREA [DISC]
//                                        does INPUT in the window and times how AREA of
//                                        it answers: the milliseconds from the input to
//                                        the first changed pixel and to the last change
//                                        before the area stays still, as JSON. INPUT is
//                                        "click X Y", "hold X Y MS" (pressed for MS) or
//                                        "keys KEYS"; AREA is "LEFT TOP WIDTH HEIGHT";
//                                        DISC, "CX CY RADIUS", is left out of the area
//                                        (where a live dial's hands turn)
//
// Windows come and go while the tree is walked (GTK and WebKit make short-lived ones): an
// X error about a window that has gone is counted, not fatal, and a walk that met one is
// taken again.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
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

bool movePointer(Display* display, Window window, int x, int y) {
  int rootX = 0, rootY = 0;
  Window child;
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                             &child)) {
    return false;
  }
  XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  XSync(display, False);
  return true;
}

// Presses the primary button and releases it `heldMs` later (the server waits).
void pressButton(Display* display, unsigned long heldMs) {
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display, Button1, False, heldMs);
  XSync(display, False);
}

int click(Display* display, Window window, int x, int y) {
  if (!movePointer(display, window, x, y)) return 1;
  pressButton(display, 50);  // released 50 ms later, as a hand does
  return 0;
}

int scroll(Display* display, Window window, int x, int y, int clicks) {
  if (!movePointer(display, window, x, y)) return 1;
  constexpr unsigned WHEEL_UP = Button4, WHEEL_DOWN = Button5;
  for (int click = 0; click < std::abs(clicks); ++click) {
    XTestFakeButtonEvent(display, clicks < 0 ? WHEEL_UP : WHEEL_DOWN, True, CurrentTime);
    XTestFakeButtonEvent(display, clicks < 0 ? WHEEL_UP : WHEEL_DOWN, False, CurrentTime);
  }
  XSync(display, False);
  return 0;
}

// The key codes of KEYS (key names joined by "+"); nothing when a name is unknown.
std::optional<std::vector<KeyCode>> keyCodes(Display* display, const std::string& chord) {
  std::vector<KeyCode> codes;
  for (std::size_t start = 0; start <= chord.size();) {
    const std::size_t end = std::min(chord.find('+', start), chord.size());
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(chord.substr(start, end - start).c_str()));
    if (code == 0) return std::nullopt;
    codes.push_back(code);
    start = end + 1;
  }
  return codes;
}

void focus(Display* display, Window window) {
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
}

// Presses the keys together and releases them `heldMs` later (the server waits).
void pressKeys(Display* display, const std::vector<KeyCode>& codes, unsigned long heldMs) {
  for (const KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    XTestFakeKeyEvent(display, *code, False, heldMs);
  }
  XSync(display, False);
}

int keys(Display* display, Window window, const std::string& chord) {
  const auto codes = keyCodes(display, chord);
  if (!codes) return 1;
  focus(display, window);
  pressKeys(display, *codes, 30);  // released a moment later, as a hand does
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

// ---- how an area of the window answers an input ----

struct Area {
  int left = 0, top = 0, width = 0, height = 0;
};

// A disc of the window left out of the watched area; a radius of 0 leaves nothing out.
struct Disc {
  int centreX = 0, centreY = 0, radius = 0;
};

// The input the answer is timed from: a click, a press held for `heldMs`, or keys.
struct Input {
  enum class Kind { click, hold, keys } kind = Kind::click;
  int x = 0, y = 0;
  unsigned long heldMs = 0;
  std::vector<KeyCode> keys;
};

struct Answer {
  std::optional<double> firstChangeMs;
  std::optional<double> settledMs;  // the last change before the area stayed still
};

// The area stays still this long once it has answered and the input has ended. The animations of the page's sheets
// and dock last at most 300 ms and a frame comes every 16 ms, but on a busy machine the
// next frame of an animation may come 300 ms after the last.
constexpr double STILL_MS = 500;
// An area that has not answered (or not settled) by then is reported as it stands.
constexpr double LONGEST_MS = 5000;
// The pointer or the focus is put in place this long before the area's first picture,
// so that what they change by themselves (a hover, a focus ring) is not timed.
constexpr auto PLACED_BEFORE = std::chrono::milliseconds(150);
constexpr auto POLL_PERIOD = std::chrono::milliseconds(1);

// Takes pictures of one area of a window through shared memory, where the server writes
// them in place: copied through the connection, a picture of the whole window took over
// 100 ms on a busy machine, and 1 ms this way.
class AreaCamera {
 public:
  AreaCamera(Display* display, Window window, const Area& area, const Disc& disc)
      : display_(display), window_(window), area_(area), disc_(disc) {
    XWindowAttributes attributes;
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, window, &attributes)) return;
    image_ = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                             ZPixmap, nullptr, &memory_, static_cast<unsigned>(area.width),
                             static_cast<unsigned>(area.height));
    if (!image_) return;
    const auto bytes = static_cast<std::size_t>(image_->bytes_per_line * image_->height);
    memory_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    memory_.shmaddr = image_->data = static_cast<char*>(shmat(memory_.shmid, nullptr, 0));
    memory_.readOnly = False;
    attached_ = XShmAttach(display, &memory_);
    XSync(display, False);
    shmctl(memory_.shmid, IPC_RMID, nullptr);  // freed once both sides have let go
  }
  ~AreaCamera() {
    if (attached_) XShmDetach(display_, &memory_);
    if (image_) {
      shmdt(memory_.shmaddr);
      image_->data = nullptr;
      XDestroyImage(image_);
    }
  }
  AreaCamera(const AreaCamera&) = delete;
  AreaCamera& operator=(const AreaCamera&) = delete;

  bool ready() const { return attached_; }

  // The area's pixels now, the disc's blanked, as the bytes of the image's rows.
  std::vector<char> take() {
    XShmGetImage(display_, window_, image_, area_.left, area_.top, AllPlanes);
    std::vector<char> bytes(image_->data, image_->data + image_->bytes_per_line * image_->height);
    const int pixelBytes = image_->bits_per_pixel / 8;
    for (int row = 0; row < area_.height; ++row) {
      const int fromCentre = area_.top + row - disc_.centreY;
      if (std::abs(fromCentre) >= disc_.radius) continue;
      const int halfChord = static_cast<int>(
          std::sqrt(disc_.radius * disc_.radius - fromCentre * fromCentre));
      const int first = std::clamp(disc_.centreX - halfChord - area_.left, 0, area_.width);
      const int last = std::clamp(disc_.centreX + halfChord - area_.left, 0, area_.width);
      std::fill_n(bytes.begin() + row * image_->bytes_per_line + first * pixelBytes,
                  (last - first) * pixelBytes, 0);
    }
    return bytes;
  }

 private:
  Display* display_;
  Window window_;
  Area area_;
  Disc disc_;
  XShmSegmentInfo memory_{};
  XImage* image_ = nullptr;
  bool attached_ = false;
};

// Does the input and watches the area every millisecond or so. Each change is timed when
// the picture that shows it arrives, at most one poll after the screen changed. Nothing
// when the pointer cannot be placed or the area cannot be watched.
std::optional<Answer> answerTo(Display* display, Window window, const Input& input,
                               const Area& area, const Disc& disc) {
  if (input.kind == Input::Kind::keys) {
    focus(display, window);
  } else if (!movePointer(display, window, input.x, input.y)) {
    return std::nullopt;
  }
  AreaCamera camera(display, window, area, disc);
  if (!camera.ready()) return std::nullopt;
  std::this_thread::sleep_for(PLACED_BEFORE);
  std::vector<char> previous = camera.take();
  const auto started = std::chrono::steady_clock::now();
  const auto sinceInputMs = [started] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  };
  if (input.kind == Input::Kind::keys) {
    pressKeys(display, input.keys, 0);
  } else if (input.kind == Input::Kind::click) {
    pressButton(display, 0);
  } else {
    // A held press is released from the loop below: a release the server delays would
    // hold back the pictures asked for after it.
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XSync(display, False);
  }
  bool released = input.kind != Input::Kind::hold;
  Answer answer;
  for (;;) {
    std::this_thread::sleep_for(POLL_PERIOD);
    if (!released && sinceInputMs() >= static_cast<double>(input.heldMs)) {
      XTestFakeButtonEvent(display, Button1, False, CurrentTime);
      XSync(display, False);
      released = true;
    }
    std::vector<char> picture = camera.take();
    const double seenMs = sinceInputMs();
    if (picture != previous) {
      if (!answer.firstChangeMs) answer.firstChangeMs = seenMs;
      answer.settledMs = seenMs;
      previous = std::move(picture);
    }
    // Still since the last change and since the release (a held press may be answered
    // while it is held, and again when it ends).
    const double heldMs = static_cast<double>(input.heldMs);
    const bool still = answer.settledMs && released &&
                       seenMs - std::max(*answer.settledMs, heldMs) >= STILL_MS;
    if (still || seenMs > LONGEST_MS) break;
  }
  return answer;
}

std::string jsonNumber(const std::optional<double>& value) {
  if (!value) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", *value);
  return text;
}

// Reads "click X Y", "hold X Y MS" or "keys KEYS", then "LEFT TOP WIDTH HEIGHT" and an
// optional "CX CY RADIUS", from the arguments after the window's id.
int answer(Display* display, Window window, int count, char** arguments) {
  const std::string kind = count > 0 ? arguments[0] : "";
  Input input;
  int at = 1;
  if (kind == "keys" && count > 1) {
    const auto codes = keyCodes(display, arguments[1]);
    if (!codes) return 1;
    input = {.kind = Input::Kind::keys, .keys = *codes};
    at = 2;
  } else if ((kind == "click" && count > 2) || (kind == "hold" && count > 3)) {
    input = {.kind = kind == "hold" ? Input::Kind::hold : Input::Kind::click,
             .x = std::atoi(arguments[1]),
             .y = std::atoi(arguments[2]),
             .heldMs = kind == "hold" ? std::strtoul(arguments[3], nullptr, 10) : 0,
             .keys = {}};
    at = kind == "hold" ? 4 : 3;
  } else {
    return 2;
  }
  if (count < at + 4) return 2;
  const Area area{std::atoi(arguments[at]), std::atoi(arguments[at + 1]),
                  std::atoi(arguments[at + 2]), std::atoi(arguments[at + 3])};
  Disc disc;
  if (count >= at + 7) {
    disc = {std::atoi(arguments[at + 4]), std::atoi(arguments[at + 5]), std::atoi(arguments[at + 6])};
  }
  const std::optional<Answer> seen = answerTo(display, window, input, area, disc);
  if (!seen) return 1;
  std::printf("{\"firstChangeMs\":%s,\"settledMs\":%s}\n", jsonNumber(seen->firstChangeMs).c_str(),
              jsonNumber(seen->settledMs).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: xwindow-probe find TITLE [SECONDS] | count TITLE | pixels ID | "
                 "click ID X Y | scroll ID X Y CLICKS | keys ID KEYS | "
                 "resize ID WIDTH HEIGHT | close ID | minimise ID | answer ID INPUT AREA [DISC]\n");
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
  if (command == "scroll" && argc > 5) {
    status = scroll(display, std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]),
                    std::atoi(argv[4]), std::atoi(argv[5]));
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
  if (command == "answer") {
    status = answer(display, std::strtoul(argv[2], nullptr, 10), argc - 3, argv + 3);
  }
  XCloseDisplay(display);
  return status;
}
