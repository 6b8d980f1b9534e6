/*
 * Draws single pieces of art into display lists and takes them apart so that tests can measure
 * them. A drawing made with a palette of unique colours is flattened into primitives: the walk
 * over its groups resolves inherited paint, multiplies opacity, collects turns and replaces
 * mirrors by mirrored geometry. Path data is scanned into segments with absolute points, which
 * serve mirroring, point lists, outlines and bounds alike. Bounds apply the collected turns,
 * innermost first, and come out in units of the drawing's radius. Golden files take another route,
 * writing the drawing as an SVG document and comparing it byte for byte.
 */
#include "tests/faces/art/art_inspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <cmath>
#include <numbers>
#include <optional>

#include "app/faces/art/art_view.h"
#include "app/faces/path_builder.h"
#include "app/faces/svg_writer.h"

namespace velmora {
namespace {

// Each token of the palette by name.
struct NamedToken {
  std::string_view name;
  // A pointer to member lets one table serve both for filling the marker palette and for looking a
  // colour up in it.
  std::string Palette::*field;
};

// The position in this table decides the marker colour: gold stands tenth and becomes #0a0a0a. The
// array size must match the entries, since a missing one would leave a null member pointer that is
// then dereferenced.
constexpr std::array<NamedToken, 19> TOKENS{{
    {"bg", &Palette::bg},         {"bg2", &Palette::bg2},         {"bgEdge", &Palette::bgEdge},
    {"face", &Palette::face},     {"ink", &Palette::ink},         {"inkDim", &Palette::inkDim},
    {"inkFaint", &Palette::inkFaint}, {"line", &Palette::line},   {"hair", &Palette::hair},
    {"gold", &Palette::gold},     {"goldDim", &Palette::goldDim}, {"red", &Palette::red},
    {"green", &Palette::green},   {"violet", &Palette::violet},   {"winter", &Palette::winter},
    {"spring", &Palette::spring}, {"summer", &Palette::summer},   {"autumn", &Palette::autumn},
    {"panel", &Palette::panel},
}};

// `paint` with what it leaves unset taken from the paint of its groups; opacity, which
// does not pass to children, stays its own.
Paint inherited(Paint paint, const Paint& group) {
  // Empty means unset here. An explicit "none" is a value of its own and is not replaced by the
  // group's fill.
  if (paint.fill.empty()) paint.fill = group.fill;
  if (paint.stroke.empty()) paint.stroke = group.stroke;
  // A width explicitly set to 0 holds a value, so it also wins over the group's.
  if (!paint.strokeWidth) paint.strokeWidth = group.strokeWidth;
  if (paint.strokeLinecap == LineCap::unset) paint.strokeLinecap = group.strokeLinecap;
  if (paint.strokeLinejoin == LineJoin::unset) paint.strokeLinejoin = group.strokeLinejoin;
  if (paint.strokeDasharray.empty()) paint.strokeDasharray = group.strokeDasharray;
  return paint;
}

// A turn as it acts on the mirror image of what it turns: the other way, about the
// mirrored centre.
Rotate mirrored(const Rotate& rotate) { return {-rotate.degrees, -rotate.cx, rotate.cy}; }

// Declared ahead because mirroredElement needs it, while its body needs the scanner defined
// further down.
std::string mirroredPathData(std::string_view d);

// `element` mirrored about x = 0, as a mirrored group draws it.
Element mirroredElement(Element element) {
  std::visit(
      [](auto& shape) {
        using T = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<T, Circle> || std::is_same_v<T, Ellipse>) {
          shape.cx = -shape.cx;
        } else if constexpr (std::is_same_v<T, Line>) {
          shape.x1 = -shape.x1;
          shape.x2 = -shape.x2;
        } else if constexpr (std::is_same_v<T, Path>) {
          shape.d = mirroredPathData(shape.d);
        } else if constexpr (std::is_same_v<T, Polygon>) {
          for (Point& point : shape.points) point.x = -point.x;
        } else if constexpr (std::is_same_v<T, Rect>) {
          // x is the left edge, and after mirroring the old right edge lies on the left: x = 10
          // with width 4 becomes -14, covering -14 to -10.
          shape.x = -(shape.x + shape.width);
        } else if constexpr (std::is_same_v<T, Text>) {
          shape.x = -shape.x;
        }
      },
      element.shape);
  // The shape itself is now mirrored, so its own turns must run the other way about the mirrored
  // centre to land it in the right place.
  for (TransformStep& step : element.transform) {
    if (const auto* rotate = std::get_if<Rotate>(&step)) step = mirrored(*rotate);
  }
  return element;
}

// Walks the groups, carrying the rotations of the groups (innermost first), whether an odd
// number of mirrors acts on what they hold, their opacity and their paint.
void collect(const DisplayList& list, const std::vector<Rotate>& rotations, bool mirror,
             double opacity, const Paint& paint, std::vector<InspectedElement>& out) {
  for (const Element& element : list) {
    // Copies, so that the steps of one element do not leak into its siblings.
    std::vector<Rotate> own = rotations;
    bool ownMirror = mirror;
    // Steps are listed outermost first: each acts inside the ones before it. A turn inside a
    // mirror is the mirrored turn outside it.
    for (const TransformStep& step : element.transform) {
      if (const auto* rotate = std::get_if<Rotate>(&step)) {
        // Later steps act earlier on the point, so each goes to the front: steps A, B inside a
        // group turned by G give B, A, G, the order turnedBy applies them in. Inside a mirror, a
        // turn of 20° about (-30, -40) is stored as -20° about (30, -40).
        own.insert(own.begin(), ownMirror ? mirrored(*rotate) : *rotate);
      } else if (const auto* scale = std::get_if<Scale>(&step)) {
        EXPECT_EQ(*scale, (Scale{-1, 1})) << "a drawing scales only to mirror";
        // Two nested mirrors cancel out, so a flag that flips is enough.
        ownMirror = !ownMirror;
      }
    }
    // Opacity multiplies down the tree: 0.5 inside a group of 0.5 gives 0.25. That is why it is
    // passed separately and not through inherited().
    const double combined = opacity * element.paint.opacity;
    const Paint drawnWith = inherited(element.paint, paint);
    if (const auto* group = std::get_if<Group>(&element.shape)) {
      // Children receive the group's paint already merged with that of its ancestors, so one level
      // of lookup covers the whole chain.
      collect(group->children, own, ownMirror, combined, drawnWith, out);
      continue;
    }
    Element drawn = mirror ? mirroredElement(element) : element;
    drawn.paint = drawnWith;
    // The entry holds a fresh copy with the resolved paint written in; the drawing being walked is
    // left unchanged.
    out.push_back({std::make_shared<const Element>(std::move(drawn)), own, combined});
  }
}

// One drawing command of path data, read back with absolute points.
struct PathSegment {
  // Relative commands are stored under their upper-case letter, as their points have already been
  // made absolute.
  char kind;                 // 'M', 'L', 'Q', 'C', 'A' or 'Z'
  Point from;                // the current point before the command
  // M, L, A and Z hold one point, Q two and C three; for Z it is the start of the subpath. The
  // last one is the end point in each case.
  std::vector<Point> points;  // control points, then the end point
  // An arc's radii, rotation and flags.
  double rx = 0, ry = 0, rotation = 0;
  bool large = false, sweep = false;
};

// Reads path data (M, L, Q, C, A, Z and relative l, q, c); stops at what it does not
// understand.
class PathScanner {
 public:
  // Only a view is kept, so the path text must outlive the scanner.
  explicit PathScanner(std::string_view d) : d_(d) {}

  std::vector<PathSegment> run() {
    std::vector<PathSegment> segments;
    // Stays in force until the next letter, so "L 1 2 3 4" yields two line segments.
    char command = 0;
    Point current{}, start{};
    // The comma operator skips separators before the length test, so trailing spaces do not lead
    // to a read past the end.
    while (skip(), at_ < d_.size()) {
      const char c = d_[at_];
      if (std::isalpha(static_cast<unsigned char>(c))) {
        command = c;
        ++at_;
        if (command == 'Z' || command == 'z') {
          segments.push_back({'Z', current, {start}});
          // Closing moves the current point back to the subpath's start, which is where a relative
          // command after it counts from.
          current = start;
        }
        continue;
      }
      const bool relative = command >= 'a' && command <= 'z';
      // All points of a relative segment count from the point before the command, not from each
      // other: at (10, 5), "q 1 2 3 4" has its control point at (11, 7) and its end at (13, 9).
      const Point base = relative ? current : Point{};
      auto next = [&] {
        // Two statements fix the order, x before y. The braced lists below are likewise evaluated
        // left to right, which calls to next() rely on.
        const double x = number();
        const double y = number();
        return Point{base.x + x, base.y + y};
      };
      PathSegment segment{static_cast<char>(std::toupper(command)), current, {}};
      switch (segment.kind) {
        case 'M':
          segment.points = {next()};
          start = segment.points[0];
          break;
        case 'L': segment.points = {next()}; break;
        case 'Q': segment.points = {next(), next()}; break;
        case 'C': segment.points = {next(), next(), next()}; break;
        case 'A':
          // Radii, rotation and flags are plain numbers and are never offset by the base; only the
          // end point is.
          segment.rx = number();
          segment.ry = number();
          segment.rotation = number();
          segment.large = number() != 0;
          segment.sweep = number() != 0;
          segment.points = {next()};
          break;
        // Reached for unsupported letters and for numbers before any command. Returning also ends
        // the loop, which would otherwise not advance; the segments read so far are kept.
        default: return segments;
      }
      current = segment.points.back();
      segments.push_back(std::move(segment));
    }
    return segments;
  }

 private:
  void skip() {
    while (at_ < d_.size() && (d_[at_] == ' ' || d_[at_] == ',')) ++at_;
  }
  double number() {
    skip();
    const std::size_t begin = at_;
    // A minus sign is accepted only as the first character, so "3-4" reads as 3 and then -4
    // without a separator.
    while (at_ < d_.size() && (std::isdigit(static_cast<unsigned char>(d_[at_])) ||
                               d_[at_] == '.' || (at_ == begin && d_[at_] == '-'))) {
      ++at_;
    }
    return std::stod(std::string(d_.substr(begin, at_ - begin)));
  }

  std::string_view d_;
  std::size_t at_ = 0;
};

// Points along a segment: its end and, for curves, samples on the curve between.
template <class OnPoint>
void tracePathSegment(const PathSegment& segment, OnPoint onPoint) {
  constexpr int SAMPLES = 24;
  const Point a = segment.from;
  const auto& p = segment.points;
  switch (segment.kind) {
    case 'Q':
      // Starts at 1 because the point at t = 0 is the end of the previous segment. The last step
      // has t = 1 and gives the exact end.
      for (int i = 1; i <= SAMPLES; ++i) {
        const double t = double(i) / SAMPLES, u = 1 - t;
        onPoint(Point{u * u * a.x + 2 * u * t * p[0].x + t * t * p[1].x,
                      u * u * a.y + 2 * u * t * p[0].y + t * t * p[1].y},
                0.0);
      }
      break;
    case 'C':
      for (int i = 1; i <= SAMPLES; ++i) {
        const double t = double(i) / SAMPLES, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        onPoint(Point{w0 * a.x + w1 * p[0].x + w2 * p[1].x + w3 * p[2].x,
                      w0 * a.y + w1 * p[0].y + w2 * p[1].y + w3 * p[2].y},
                0.0);
      }
      break;
    case 'A':
      // An arc stays within its diameter of its end.
      onPoint(p.back(), 2 * std::max(segment.rx, segment.ry));
      break;
    // The closing line runs between points already reported, so it adds nothing to the bounds.
    case 'Z': break;
    default: onPoint(p.back(), 0.0);
  }
}

// Points on an arc segment, from its centre as SVG's implementation notes find it.
std::vector<Point> arcSamples(const PathSegment& arc, int samples) {
  const Point a = arc.from, b = arc.points.back();
  const double phi = arc.rotation * std::numbers::pi / 180;
  const double cs = std::cos(phi), sn = std::sin(phi);
  const double hx = (a.x - b.x) / 2, hy = (a.y - b.y) / 2;
  // Half the chord, turned into the ellipse's own axes. The steps below divide by the radii and by
  // a value that vanishes with the chord, so the arc needs nonzero radii and two distinct ends.
  const double x1 = cs * hx + sn * hy, y1 = -sn * hx + cs * hy;
  double rx = std::abs(arc.rx), ry = std::abs(arc.ry);
  const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  // Radii too short to span the ends are enlarged evenly until they just do: radius 5 with ends 20
  // apart gives 100 / 25 = 4, so both radii double to 10.
  if (reach > 1) {
    rx *= std::sqrt(reach);
    ry *= std::sqrt(reach);
  }
  const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Two ellipses pass through both ends, and the sign picks the centre that suits the flags. The
  // clamp to 0 matters after enlarging, when rounding can push the numerator slightly below zero.
  const double coefficient = (arc.large != arc.sweep ? 1 : -1) *
                             std::sqrt(std::max(0.0, numerator / denominator));
  const double cx1 = coefficient * rx * y1 / ry, cy1 = -coefficient * ry * x1 / rx;
  const Point centre{cs * cx1 - sn * cy1 + (a.x + b.x) / 2, sn * cx1 + cs * cy1 + (a.y + b.y) / 2};
  const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  double sweep = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
  // atan2 leaves the direction open, so a full turn is added or taken away until the sign agrees
  // with the flag: -90° with the flag set becomes 270°.
  if (arc.sweep && sweep < 0) sweep += 2 * std::numbers::pi;
  if (!arc.sweep && sweep > 0) sweep -= 2 * std::numbers::pi;
  std::vector<Point> points;
  for (int i = 1; i <= samples; ++i) {
    const double t = start + sweep * i / samples;
    points.push_back({centre.x + rx * cs * std::cos(t) - ry * sn * std::sin(t),
                      centre.y + rx * sn * std::cos(t) + ry * cs * std::sin(t)});
  }
  return points;
}

// `point` moved by `transform`, whose last step acts first.
Point transformed(Point point, const Transform& transform) {
  // Walked backwards: with a move by (10, 0) listed before a mirror, (3, 0) first becomes (-3, 0)
  // and then (7, 0).
  for (auto step = transform.rbegin(); step != transform.rend(); ++step) {
    if (const auto* move = std::get_if<Translate>(&*step)) {
      point = {point.x + move->x, point.y + move->y};
    } else if (const auto* scale = std::get_if<Scale>(&*step)) {
      point = {point.x * scale->x, point.y * scale->y};
    } else {
      point = turnedBy(point, {std::get<Rotate>(*step)});
    }
  }
  return point;
}

std::string mirroredPathData(std::string_view d) {
  auto across = [](Point point) { return Point{-point.x, point.y}; };
  PathBuilder out;
  for (const PathSegment& segment : PathScanner(d).run()) {
    const auto& p = segment.points;
    switch (segment.kind) {
      case 'M': out.moveTo(across(p[0])); break;
      case 'L': out.lineTo(across(p[0])); break;
      case 'Q': out.quadTo(across(p[0]), across(p[1])); break;
      case 'C': out.cubicTo(across(p[0]), across(p[1]), across(p[2])); break;
      case 'A':
        // Mirroring reverses the sense of rotation, so the axis angle changes sign and the sweep
        // is swapped: a set flag, clockwise on screen, becomes counter-clockwise. Radii and the
        // large flag do not change.
        out.arcTo(segment.rx, segment.ry, -segment.rotation,
                  segment.large ? ArcSize::large : ArcSize::small,
                  segment.sweep ? ArcSweep::counterClockwise : ArcSweep::clockwise,
                  across(p[0]));
        break;
      case 'Z': out.close(); break;
    }
  }
  return out.take();
}

}  // namespace

const Palette& markerPalette() {
  // Colours no theme uses, one per token: #010101, #020202 …
  static const Palette PALETTE = [] {
    Palette palette;
    int index = 0;
    for (const NamedToken& token : TOKENS) {
      static constexpr char HEX[] = "0123456789abcdef";
      // Counted before use, so black is not handed out as a marker. Two hex digits keep the
      // colours distinct for up to 255 tokens.
      ++index;
      std::string color = "#";
      for (int channel = 0; channel < 3; ++channel) {
        color += HEX[index / 16];
        color += HEX[index % 16];
      }
      palette.*token.field = color;
    }
    return palette;
  }();
  return PALETTE;
}

std::string_view markerTokenName(std::string_view color) {
  for (const NamedToken& token : TOKENS) {
    // The match is on the exact string, so "none" or a colour the drawing computed itself gives an
    // empty name. The returned view points at the table's literals and stays valid.
    if (markerPalette().*token.field == color) return token.name;
  }
  return {};
}

DisplayList inspectionDrawing(std::string_view key) {
  DisplayList list;
  // Placed at the origin, so coordinates are offsets from the drawing's centre and a group's
  // mirror about x = 0 needs no shift.
  ArtView(list, key, 0, 0, INSPECTION_R, markerPalette());
  return list;
}

std::vector<InspectedElement> primitivesOf(const DisplayList& drawing) {
  std::vector<InspectedElement> out;
  // The empty Paint leaves a property unset in the result when neither the element nor its groups
  // set it.
  collect(drawing, {}, false, 1, Paint{}, out);
  return out;
}

std::vector<Point> pathPoints(std::string_view d) {
  std::vector<Point> points;
  for (const PathSegment& segment : PathScanner(d).run()) {
    // Z would repeat the subpath's start. Control points are included, so M followed by Q gives
    // three points, while an arc gives only its end.
    if (segment.kind == 'Z') continue;
    points.insert(points.end(), segment.points.begin(), segment.points.end());
  }
  return points;
}

std::vector<Point> outlineOf(std::string_view d, const Transform& transform) {
  constexpr int ARC_SAMPLES = 24;
  std::vector<Point> points;
  for (const PathSegment& segment : PathScanner(d).run()) {
    if (segment.kind == 'A') {
      // Real points on the arc are needed here; tracePathSegment would give only its end with a
      // wide margin.
      const std::vector<Point> arc = arcSamples(segment, ARC_SAMPLES);
      points.insert(points.end(), arc.begin(), arc.end());
    } else if (segment.kind == 'Z' || segment.kind == 'M') {
      // For Z this is the subpath's start again, so a closed outline ends where it began.
      points.push_back(segment.points.back());
    } else {
      tracePathSegment(segment, [&](Point point, double) { points.push_back(point); });
    }
  }
  for (Point& point : points) point = transformed(point, transform);
  return points;
}

std::vector<BoundPoint> boundPointsOf(const InspectedElement& inspected) {
  const Element& element = *inspected.element;
  // Half the stroke lies outside the outline. A stroke without a width counts as 1, the SVG
  // default.
  const double halfStroke =
      element.paint.stroke.empty() || element.paint.stroke == "none"
          ? 0
          : element.paint.strokeWidth.value_or(1) / 2;
  std::vector<BoundPoint> raw;
  auto box = [&](double left, double top, double right, double bottom) {
    for (Point corner : {Point{left, top}, Point{right, top}, Point{right, bottom},
                         Point{left, bottom}}) {
      raw.push_back({corner, halfStroke});
    }
  };
  std::visit(
      [&](const auto& shape) {
        using T = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<T, Circle>) {
          raw.push_back({{shape.cx, shape.cy}, shape.r + halfStroke});
        } else if constexpr (std::is_same_v<T, Ellipse>) {
          // The larger radius covers the ellipse at any turn, at the price of overstating its
          // reach along the short axis.
          raw.push_back({{shape.cx, shape.cy}, std::max(shape.rx, shape.ry) + halfStroke});
        } else if constexpr (std::is_same_v<T, Line>) {
          // The ends are enough: no point on a straight line lies further from the centre than the
          // further end.
          raw.push_back({{shape.x1, shape.y1}, halfStroke});
          raw.push_back({{shape.x2, shape.y2}, halfStroke});
        } else if constexpr (std::is_same_v<T, Path>) {
          for (const PathSegment& segment : PathScanner(shape.d).run()) {
            tracePathSegment(segment, [&](Point point, double margin) {
              raw.push_back({point, margin + halfStroke});
            });
          }
        } else if constexpr (std::is_same_v<T, Polygon>) {
          for (const Point& point : shape.points) raw.push_back({point, halfStroke});
        } else if constexpr (std::is_same_v<T, Rect>) {
          box(shape.x, shape.y, shape.x + shape.width, shape.y + shape.height);
        } else if constexpr (std::is_same_v<T, Text>) {
          // A generous box: 0.7 em per character, one em above the baseline.
          const double halfWidth = 0.35 * shape.fontSize * double(shape.content.size());
          const bool standing = shape.baseline == TextBaseline::alphabetic;
          // For a size of 20 at y = 0, standing text spans -20 to 5 and other text -10 to 10.
          const double top = standing ? shape.y - shape.fontSize : shape.y - shape.fontSize / 2;
          const double bottom = standing ? shape.y + shape.fontSize / 4
                                         : shape.y + shape.fontSize / 2;
          box(shape.x - halfWidth, top, shape.x + halfWidth, bottom);
        }
      },
      element.shape);
  std::vector<BoundPoint> out;
  for (const BoundPoint& bound : raw) {
    // Turning keeps distances, so only the point is turned and the margin is merely scaled to
    // units of r.
    const Point p = turnedBy(bound.point, inspected.rotations);
    out.push_back({{p.x / INSPECTION_R, p.y / INSPECTION_R}, bound.margin / INSPECTION_R});
  }
  return out;
}

Point turnedBy(Point point, const std::vector<Rotate>& rotations) {
  // Applied in list order, each centre given in the coordinates that hold after the turns before
  // it. With y pointing down, a positive angle is clockwise on screen: 90° takes (1, 0) to (0, 1).
  for (const Rotate& rotate : rotations) {
    const double a = rotate.degrees * std::numbers::pi / 180;
    const double dx = point.x - rotate.cx;
    const double dy = point.y - rotate.cy;
    point = {rotate.cx + dx * std::cos(a) - dy * std::sin(a),
             rotate.cy + dx * std::sin(a) + dy * std::cos(a)};
  }
  return point;
}

std::string goldenSvg(std::string_view key, const Palette& palette) {
  DisplayList list;
  ArtView(list, key, 500, 382.4, 196, palette);
  return svgDocument(list, 1000);
}

void expectGoldenSvgs(std::initializer_list<std::string_view> keys) {
  // Only the variable's presence counts, so even an empty value switches to rewriting the files.
  const bool update = std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr;
  for (std::string_view key : keys) {
    const std::string path = std::string(VELMORA_ART_GOLDEN_DIR) + "/" + std::string(key) + ".svg";
    const std::string svg = goldenSvg(key, paletteFor("volcanic"));
    if (update) {
      std::ofstream(path, std::ios::binary) << svg;
      // In update mode nothing is compared, so such a run says nothing about whether the drawings
      // changed.
      continue;
    }
    // Binary mode on both sides keeps line endings untranslated, so the comparison sees the exact
    // bytes.
    std::ifstream file(path, std::ios::binary);
    // A missing file ends the function, leaving later keys unchecked, whereas a mismatch below is
    // recorded and the loop goes on.
    ASSERT_TRUE(file) << "missing " << path;
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(svg, golden.str()) << key;
  }
}

}  // namespace velmora
