// velmora-faces: writes every dial of the catalogue as an SVG file, exactly as the dial
// draws it, and a PNG contact sheet of all of them when Chromium is installed. The sheet is
// an HTML page with the page's own stylesheet, photographed by headless Chromium, so its
// text has the page's font and centring (other SVG renderers ignore dominant-baseline and
// substitute fonts, which hides collisions a user would see).
//
//   velmora-faces --out DIR [--theme KEY] [--lang CODE] [--date YYYY-MM-DD]
//                 [--time HH:MM:SS] [--layers season,month,date,week,prayer,verse] [--size PX]
//
// Sections: options, the dials, the contact sheet, main.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/date_text.h"
#include "app/core/language.h"
#include "app/core/palette.h"
#include "app/core/system_local_time.h"
#include "app/core/themes.h"
#include "app/core/translate.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/faces/svg_writer.h"
#include "app/ui/base_stylesheet.h"

namespace velmora {
namespace {

// Turns the command line into Options, fixes one moment, and draws the whole catalogue for it in
// memory before writing anything. The drawings are used twice: once for the single SVG files, and
// once, nested in a grid, for the contact sheet that the browser photographs. Bad arguments travel
// as exceptions to main and end with EXIT_USAGE, while failures during the work make run return 1.
// A missing browser only skips the sheet and still counts as success.
constexpr int EXIT_USAGE = 2;
constexpr std::string_view USAGE =
    "usage: velmora-faces --out DIR [--theme KEY] [--lang CODE] [--date YYYY-MM-DD]\n"
    "                     [--time HH:MM:SS] [--layers season,month,date,week,prayer,verse]\n"
    "                     [--size PX]\n";

// ---- Options -------------------------------------------------------------------------

struct Options {
  // Never empty once parseOptions has returned, since an empty value counts as no --out.
  std::filesystem::path out;
  std::string theme = "volcanic";
  std::string lang = "en";
  std::optional<CivilDay> date;
  std::optional<LocalDateTime> time;  // only the hour, minute and second are set
  Layers layers{.month = true, .date = true, .prayer = true, .verse = true};  // the app's defaults
  int size = 1000;
};

// Thrown by parseOptions; main prints the message followed by the usage text.
struct UsageError {
  std::string message;
};

// Asked for the usage text.
struct HelpRequest {};

// HH:MM:SS, 24-hour, zero-padded.
std::optional<LocalDateTime> parseTime(std::string_view text) {
  // The fixed length comes first: it keeps the two index tests and the two-character reads below
  // inside the text.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  int fields[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The fields start at offsets 0, 3 and 6, so "09:05:30" gives 9, 5 and 30.
    const char* first = text.data() + 3 * i;
    const auto result = std::from_chars(first, first + 2, fields[i]);
    // from_chars succeeds as soon as it has read some number, so "1x" would pass as 1 without the
    // test on the end pointer.
    if (result.ec != std::errc{} || result.ptr != first + 2) return std::nullopt;
  }
  if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) return std::nullopt;
  LocalDateTime time;
  time.hour = fields[0];
  time.minute = fields[1];
  time.second = fields[2];
  return time;
}

// A comma-separated list of layer names; an empty list switches every layer off.
std::optional<Layers> parseLayers(std::string_view text) {
  // Starts from a fresh Layers, not from the defaults in Options, so the list replaces those
  // defaults instead of adding to them. Naming a layer twice changes nothing.
  Layers layers;
  while (!text.empty()) {
    const auto comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    if (name == "season") layers.season = true;
    else if (name == "month") layers.month = true;
    else if (name == "date") layers.date = true;
    else if (name == "week") layers.week = true;
    else if (name == "prayer") layers.prayer = true;
    else if (name == "verse") layers.verse = true;
    else return std::nullopt;
    // A trailing comma leaves nothing to read and is accepted, as in "month,". A doubled or
    // leading comma yields an empty name, which the chain above refuses.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return layers;
}

// The whole text must be the number: "1000px" stops at the p and is refused. Empty text and values
// too large for an int come back as errors from from_chars.
std::optional<int> parseSize(std::string_view text) {
  int size = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), size);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  if (size < 1 || size > 20000) return std::nullopt;
  return size;
}

// Apart from help, arguments are read in pairs of name and value, the value being whatever
// follows, even if it looks like an option. When an option is repeated, the last one counts.
Options parseOptions(int argc, char** argv) {
  Options options;
  bool haveOut = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    // Tested before a value is demanded, so that help can be the last argument.
    if (name == "--help" || name == "-h") throw HelpRequest{};
    if (i + 1 >= argc) throw UsageError{"missing value after " + std::string(name)};
    const std::string_view value = argv[++i];
    if (name == "--out") {
      options.out = std::string(value);
      // Follows the latest --out, so a later empty value cancels an earlier directory.
      haveOut = !value.empty();
    } else if (name == "--theme") {
      options.theme = std::string(value);
    } else if (name == "--lang") {
      options.lang = std::string(value);
    } else if (name == "--date") {
      options.date = parseIsoDate(value);
      if (!options.date) throw UsageError{"not a date of the form YYYY-MM-DD: " + std::string(value)};
    } else if (name == "--time") {
      options.time = parseTime(value);
      if (!options.time) throw UsageError{"not a time of the form HH:MM:SS: " + std::string(value)};
    } else if (name == "--layers") {
      const auto layers = parseLayers(value);
      if (!layers) {
        throw UsageError{"layers are a comma-separated list of season, month, date, week, prayer, "
                         "verse: " + std::string(value)};
      }
      options.layers = *layers;
    } else if (name == "--size") {
      const auto size = parseSize(value);
      if (!size) throw UsageError{"the size is a whole number of pixels from 1 to 20000: " + std::string(value)};
      options.size = *size;
    } else {
      throw UsageError{"unknown option " + std::string(name)};
    }
  }
  if (!haveOut) throw UsageError{"--out DIR is required"};
  return options;
}

// The moment the dials show: the given date and time, the present for what is not given.
LocalDateTime momentOf(const Options& options) {
  // Read once per run, so that all dials share the same instant.
  const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  LocalDateTime moment = SystemLocalTime().toLocal(nowMs);
  if (options.date) moment.day = *options.date;
  if (options.time) {
    moment.hour = options.time->hour;
    moment.minute = options.time->minute;
    moment.second = options.time->second;
    // Given times are whole seconds. Without this the present's milliseconds would stay, and the
    // same date and time would give a different moment on each run.
    moment.millisecond = 0;
  }
  // toLocal filled in the weekday of today, which is wrong once the day has been replaced, so this
  // has to come after that.
  moment.weekday = weekdayOf(moment.day);
  return moment;
}

// ---- The dials -----------------------------------------------------------------------

struct DrawnDial {
  // Not owned: points at the Dial inside the catalogue, which must outlive this record.
  const Dial* dial;
  DisplayList drawing;
};

// Keeps catalogue order, which becomes the order of the cells on the contact sheet.
std::vector<DrawnDial> drawAllDials(const Options& options, const Palette& tc, const Translator& t,
                                    const LocalDateTime& moment) {
  std::vector<DrawnDial> drawn;
  for (const Pack& pack : allPacks()) {
    for (const Dial& dial : pack.dials) {
      // Only the face style differs from dial to dial; the layers, size and moment are common to
      // all, and viewDate is the moment's own day.
      const DialInputs inputs{{.tc = tc,
                               .t = t,
                               .face = faceStyleFor(dial.id),
                               .layers = options.layers,
                               .viewDate = moment.day,
                               .shownSize = static_cast<double>(options.size)},
                              moment};
      drawn.push_back({&dial, DialView(inputs)});
    }
  }
  return drawn;
}

bool writeFile(const std::filesystem::path& path, std::string_view text) {
  // Replaces an existing file. If it cannot be opened, the stream is already in its failed state
  // and the output below does nothing, so the final test covers opening too.
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

// ---- The contact sheet ---------------------------------------------------------------

constexpr int SHEET_COLUMNS = 12;
// A dial of 220 in a cell 240 wide leaves 10 on each side. With 10 above it, the dial ends at 230,
// and the remaining 40 hold the name at 248 and the id at 266.
constexpr int CELL_DIAL = 220;
constexpr int CELL_WIDTH = 240;
constexpr int CELL_HEIGHT = 270;

struct SheetSize {
  int width, height;
};

// Rounds the rows up so that a partly filled last row gets its full height: 13 dials need (13 +
// 11) / 12 = 2 rows, a sheet of 2880 by 540. The browser window takes the same size, so the
// picture covers the sheet exactly.
SheetSize sheetSize(std::size_t dialCount) {
  const int rows = static_cast<int>((dialCount + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
  return {SHEET_COLUMNS * CELL_WIDTH, rows * CELL_HEIGHT};
}

std::string contactSheet(const std::vector<DrawnDial>& dials, const Palette& tc, const Translator& t) {
  const auto [width, height] = sheetSize(dials.size());
  std::string sheet = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                      "\" height=\"" + std::to_string(height) + "\">\n";
  // Holds just the background. It must be written before the cells, because SVG paints in document
  // order and a later rectangle would cover them.
  DisplayList labels;
  labels.push_back({Rect{0, 0, static_cast<double>(width), static_cast<double>(height)}, Paint{.fill = tc.bg}});
  appendSvgElements(sheet, labels);
  for (std::size_t i = 0; i < dials.size(); ++i) {
    // Cells fill row by row. Dial 13, counted from 0, is in column 1 of row 1, so its corner is at
    // x = 240 + 10 = 250 and y = 270 + 10 = 280.
    const int x = static_cast<int>(i % SHEET_COLUMNS) * CELL_WIDTH + (CELL_WIDTH - CELL_DIAL) / 2;
    const int y = static_cast<int>(i / SHEET_COLUMNS) * CELL_HEIGHT + 10;
    // The nested svg gives each dial its own coordinates: the viewBox scales 1000 units to 220
    // pixels, whatever --size says. The captions come after its closing tag and are therefore
    // placed in sheet pixels.
    sheet += "<svg x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(CELL_DIAL) + "\" height=\"" + std::to_string(CELL_DIAL) +
             "\" viewBox=\"0 0 1000 1000\">\n";
    appendSvgElements(sheet, dials[i].drawing);
    sheet += "</svg>\n";
    const Text name{static_cast<double>(x + CELL_DIAL / 2), static_cast<double>(y + CELL_DIAL + 18),
                    t.translate(dials[i].dial->nameKey), 14};
    appendSvgElements(sheet, {{name, Paint{.fill = tc.inkDim}}});
    // The id is also the name of the dial's SVG file, so a reader of the sheet can find it.
    const Text id{static_cast<double>(x + CELL_DIAL / 2), static_cast<double>(y + CELL_DIAL + 36),
                  dials[i].dial->id, 10};
    appendSvgElements(sheet, {{id, Paint{.fill = tc.inkFaint}}});
  }
  sheet += "</svg>\n";
  return sheet;
}

// Looks in the PATH folders for an executable, much as execvp will in screenshot, so that a
// missing browser is known before a sheet is built. An unset PATH finds nothing.
bool onPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view folders = path;
  while (!folders.empty()) {
    const auto colon = folders.find(':');
    const std::filesystem::path candidate =
        std::filesystem::path(std::string(folders.substr(0, colon))) / std::string(program);
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
  }
  return false;
}

// The sheet as the page shows a dial: inline SVG inside the page's root, under the page's
// stylesheet, with the language set so CJK text takes the right glyphs.
std::string sheetPage(const std::string& svg, std::string_view lang) {
  // The margin rule follows the base stylesheet so that it wins over an equal rule there. Any body
  // margin would shift the sheet and push its right and bottom edges out of the window.
  return "<!DOCTYPE html><html lang=\"" + std::string(lang) + "\"><head><meta charset=\"utf-8\"><style>" +
         std::string(BASE_STYLESHEET) + "html,body{margin:0}</style></head><body><div id=\"root\">" + svg +
         "</div></body></html>\n";
}

constexpr const char* BROWSER = "chromium";

// Runs headless Chromium on the page and waits for it; no shell sees the paths.
bool screenshot(const std::filesystem::path& page, const std::filesystem::path& png, SheetSize size) {
  // These strings need names because argv keeps only pointers into them, and they must live until
  // execvp has read them.
  const std::string shot = "--screenshot=" + png.string();
  const std::string window = "--window-size=" + std::to_string(size.width) + "," + std::to_string(size.height);
  // A file URL needs an absolute path, while --out may be relative.
  const std::string url = "file://" + std::filesystem::absolute(page).string();
  // Hidden scrollbars and a scale factor of 1 keep one sheet pixel equal to one image pixel. The
  // closing nullptr marks the end of the list for execvp.
  const char* argv[] = {BROWSER, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                        "--disable-background-networking", "--disable-component-update",
                        "--disable-sync", "--hide-scrollbars", "--force-device-scale-factor=1",
                        shot.c_str(), window.c_str(), url.c_str(), nullptr};
  std::fflush(nullptr);  // or the child would write our buffered output a second time
  const pid_t child = ::fork();
  if (child < 0) return false;
  // The child silences the browser's own messages. execvp returns only when it fails, and _exit
  // then ends the child without running the parent's exit handlers; 127 is the shell's usual
  // status for a command not found.
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execvp(BROWSER, const_cast<char* const*>(argv));
    ::_exit(127);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  // A zero exit status alone is not taken as proof of a picture; the file must be there as well.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(png);
}

// ---- Main ----------------------------------------------------------------------------

int run(const Options& options) {
  // Unknown keys fall back as the program does; say so, so that a typo is noticed.
  if (!findTheme(options.theme)) {
    std::cout << "no theme " << options.theme << ": drawing with " << DEFAULT_THEME << '\n';
  }
  if (languageName(options.lang).empty()) {
    std::cout << "no language table " << options.lang << ": drawing in English\n";
  }
  const Palette& tc = paletteFor(options.theme);
  const Translator t = makeTranslator(options.lang);
  const LocalDateTime moment = momentOf(options);

  // With an error code, create_directories reports failure here instead of throwing, and a
  // directory that already exists is no error.
  std::error_code error;
  std::filesystem::create_directories(options.out, error);
  if (error) {
    std::cerr << "velmora-faces: cannot create " << options.out << ": " << error.message() << '\n';
    return 1;
  }
  const std::vector<DrawnDial> dials = drawAllDials(options, tc, t, moment);
  for (const DrawnDial& drawn : dials) {
    const auto path = options.out / (drawn.dial->id + ".svg");
    // Stops at the first failure; the files written before it stay in place.
    if (!writeFile(path, svgDocument(drawn.drawing, options.size))) {
      std::cerr << "velmora-faces: cannot write " << path << '\n';
      return 1;
    }
  }
  std::cout << "wrote " << dials.size() << " dials to " << options.out.string() << '\n';

  if (!onPath(BROWSER)) {
    std::cout << BROWSER << " not found (Debian: chromium): no contact sheet\n";
    return 0;
  }
  const auto page = options.out / "contact-sheet.html";
  const auto png = options.out / "contact-sheet.png";
  // Removes the sheet of an earlier run, which screenshot's test for the file would otherwise take
  // for a new one. A file that is not there is no error.
  std::filesystem::remove(png, error);
  // The page has to be on disk before the browser opens it, and || ensures that order, skipping
  // the screenshot when writing fails. The HTML page stays beside the PNG afterwards.
  if (!writeFile(page, sheetPage(contactSheet(dials, tc, t), options.lang)) ||
      !screenshot(page, png, sheetSize(dials.size()))) {
    std::cerr << "velmora-faces: " << BROWSER << " could not write " << png << '\n';
    return 1;
  }
  std::cout << "wrote the contact sheet " << png.string() << '\n';
  return 0;
}

}  // namespace
}  // namespace velmora

// Parsing happens inside the try, so requested help goes to standard output with status 0, while a
// usage error goes to standard error with status 2.
int main(int argc, char** argv) {
  try {
    return velmora::run(velmora::parseOptions(argc, argv));
  } catch (const velmora::HelpRequest&) {
    std::cout << velmora::USAGE;
    return 0;
  } catch (const velmora::UsageError& error) {
    std::cerr << "velmora-faces: " << error.message << '\n' << velmora::USAGE;
    return velmora::EXIT_USAGE;
  }
}
