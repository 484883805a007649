// The patterns: each description becomes a pattern file written with the collage's own
// pattern writer. Fails on any mistake in the descriptions: an unknown word, a shape outside
// its canvas or without area, a missing or repeated number.
#include "Art.h"
#include "Generators.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PatternPuzzle.h"
#include "collage/PointPuzzleShapes.h"
#include "collage/ShapeGeometry.h"
#include "common/Files.h"
#include "raster/Rounding.h"

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

namespace {

using namespace ornell;
using Mistake = std::runtime_error;

// A pattern being described: its canvas, spacing, colour cycle and layout area.
struct Draft {
    int number = 0;
    int width = 0, height = 0;
    // Defaults: a 3-pixel margin around the layout area and 4 pixels between split parts; the
    // pattern line may change both.
    int margin = 3, gap = 4;
    std::vector<Color32> colours;
    // Counts the shapes coloured from the cycle. It is taken modulo the cycle length, so the
    // colours repeat.
    std::size_t nextColour = 0;
    // The area where tree, strips and bands lay out their shapes; it is set by box or by
    // DefaultArea.
    Rect area; // inclusive
    PatternPuzzle pattern;

    // Keeps margin pixels clear on each side: a 100-wide canvas with margin 3 gives 3 to 96.
    Rect DefaultArea() const { return {margin, margin, width - 1 - margin, height - 1 - margin}; }
    Color32 NextColour() { return colours[nextColour++ % colours.size()]; }
};

// Parses "X,Y", such as "12,34"; a word without a comma is a mistake.
Point ToPoint(const std::string& word) {
    const auto comma = word.find(',');
    if (comma == std::string::npos) throw Mistake("not a point X,Y: " + word);
    return {ToInt(word.substr(0, comma)), ToInt(word.substr(comma + 1))};
}

// Splits [first, last] (inclusive) into parts of the given weights with `gap` empty pixels
// between them; the last part takes what rounding leaves.
std::vector<std::pair<int, int>> Split(int first, int last, const std::vector<int>& weights,
                                       int gap) {
    // Example: 0 to 99 with weights 1, 2, 1 and gap 4. space is 100 - 8 = 92, giving 0–22, 27–72
    // and 77–99. Each end comes from the running weight total, so rounding errors do not pile up.
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    const int count = static_cast<int>(weights.size());
    const int space = last - first + 1 - gap * (count - 1);
    std::vector<std::pair<int, int>> parts;
    int start = first, used = 0;
    for (int i = 0; i < count; ++i) {
        used += weights[static_cast<std::size_t>(i)];
        const int end = i + 1 == count ? last : first + space * used / total + gap * i - 1;
        parts.push_back({start, end});
        // The next part starts after the gap.
        start = end + 1 + gap;
    }
    return parts;
}

// Reads a tree such as H(2:*,V(*,*)). * is one rectangle filling its box, H( splits the box side
// by side and V( one above another. An optional N: before a part gives its weight, which is 1 if
// absent. Shapes are added to the draft in reading order.
class TreeParser {
public:
    // Holds the draft by reference, so the draft must outlive the parser.
    TreeParser(const std::string& text, Draft& draft)
        : m_text(text)
        , m_draft(draft) {}

    void Parse() {
        // The whole text must be one node, laid out in the draft's current area.
        Node(m_draft.area);
        if (m_pos != m_text.size()) throw Mistake("unexpected '" + m_text.substr(m_pos) + "'");
    }

private:
    // Returns '\0' past the end, so the checks fail with a message instead of reading out of
    // range.
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    void Expect(char c) {
        if (Peek() != c) throw Mistake(std::string("expected '") + c + "' in " + m_text);
        ++m_pos;
    }

    // A node with its parts laid out in `box`; parsing and placing in one walk.
    void Node(const Rect& box) {
        const char c = Peek();
        if (c == '*') {
            ++m_pos;
            // A leaf fills the whole box with a rectangle coloured from the cycle.
            auto shape = std::make_unique<RectPuzzleShape>(m_draft.width, m_draft.height);
            shape->SetFillColor(m_draft.NextColour());
            shape->SetDesignRect(box);
            m_draft.pattern.AddShape(std::move(shape));
            return;
        }
        if (c != 'H' && c != 'V') throw Mistake("expected *, H( or V( in " + m_text);
        ++m_pos;
        Expect('(');
        // The parts are read once to learn the weights, then again to place them.
        const std::size_t start = m_pos;
        std::vector<int> weights;
        SkipParts(weights);
        const auto parts = c == 'H' ? Split(box.left, box.right, weights, m_draft.gap)
                                    : Split(box.top, box.bottom, weights, m_draft.gap);
        // Rewinds to the first part for the placing pass.
        m_pos = start;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Skips the weight prefix again; its value was already taken in the first pass.
            Weight();
            const auto [a, b] = parts[i];
            // H keeps the box's top and bottom and takes the part as left and right; V keeps left
            // and right.
            Node(c == 'H' ? Rect{a, box.top, b, box.bottom} : Rect{box.left, a, box.right, b});
            if (i + 1 < parts.size()) Expect(',');
        }
        Expect(')');
    }

    // Consumes digits only when a colon follows them: "3:*" gives 3 and leaves the position at *,
    // while "*", or digits without a colon, give 1 and consume nothing.
    int Weight() {
        std::size_t digits = m_pos;
        while (digits < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[digits])))
            ++digits;
        if (digits == m_pos || digits >= m_text.size() || m_text[digits] != ':') return 1;
        const int w = ToInt(m_text.substr(m_pos, digits - m_pos));
        m_pos = digits + 1;
        return w;
    }

    // Moves past each part at this level, counting nested parentheses so that commas inside a
    // sub-node are ignored, and stops before the closing parenthesis. Running off the end is a
    // mistake.
    void SkipParts(std::vector<int>& weights) {
        for (;;) {
            weights.push_back(Weight());
            int depth = 0;
            while (m_pos < m_text.size()) {
                const char c = m_text[m_pos];
                if (depth == 0 && (c == ',' || c == ')')) break;
                if (c == '(') ++depth;
                if (c == ')') --depth;
                ++m_pos;
            }
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() != ')') throw Mistake("unclosed ( in " + m_text);
            return;
        }
    }

    std::string m_text;
    Draft& m_draft;
    std::size_t m_pos = 0;
};

// N polygons across the area whose inner dividing edges lean by `slant` pixels from one side
// to the other; `across` chooses side by side (true) or one above another.
void AddStrips(Draft& draft, int count, int slant, bool across) {
    // Example: 2 strips across 0 to 99 with gap 4 and slant 20 give parts 0–47 and 52–99. The
    // first strip's right edge runs from 57 at the top to 37 at the bottom, and the second's left
    // edge from 62 to 42, which keeps the gap along each row.
    const Rect& a = draft.area;
    const auto parts = across ? Split(a.left, a.right, std::vector<int>(count, 1), draft.gap)
                              : Split(a.top, a.bottom, std::vector<int>(count, 1), draft.gap);
    for (int i = 0; i < count; ++i) {
        // "Near" is the top (strips) or left (bands) end of a dividing edge.
        int startNear = parts[static_cast<std::size_t>(i)].first, startFar = startNear;
        int endNear = parts[static_cast<std::size_t>(i)].second, endFar = endNear;
        // The outer sides of the first and last strips stay on the area's border; only inner edges
        // lean. slant / 2 is integer division, so an odd slant leans by one less.
        if (i > 0) {
            startNear += slant / 2;
            startFar -= slant / 2;
        }
        if (i + 1 < count) {
            endNear += slant / 2;
            endFar -= slant / 2;
        }
        // Corners go near start, near end, far end, far start, so the polygon does not cross
        // itself.
        const std::vector<Point> points = across ? std::vector<Point>{{startNear, a.top},
                                                                      {endNear, a.top},
                                                                      {endFar, a.bottom},
                                                                      {startFar, a.bottom}}
                                                 : std::vector<Point>{{a.left, startNear},
                                                                      {a.right, startFar},
                                                                      {a.right, endFar},
                                                                      {a.left, endNear}};
        auto shape = std::make_unique<PolygonPuzzleShape>(draft.width, draft.height);
        shape->SetFillColor(draft.NextColour());
        shape->SetPoints(points);
        draft.pattern.AddShape(std::move(shape));
    }
}

// A closed curve through n points on a circle, each edge bowed by bulge x its length.
std::unique_ptr<PuzzleShape> MakeBlob(const Draft& draft, Point centre, int radius, int n,
                                      double bulge) {
    // Point i on the circle, starting at the top; i = n gives the same point as i = 0, which
    // closes the curve.
    auto at = [&](int i) {
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / n;
        return Point{RoundToInt(centre.x + radius * std::cos(angle)),
                     RoundToInt(centre.y + radius * std::sin(angle))};
    };
    auto shape = std::make_unique<ClosedCurvePuzzleShape>(draft.width, draft.height);
    // Sets up n points from the centre and the first point; handles 3i+1 and 3i+2 are then moved
    // for edge i.
    shape->SetGeometry(centre, at(0), n);
    // Straight edges first; then each edge's two inner control points move outward.
    for (int i = 0; i < n; ++i) {
        const Point a = at(i), b = at(i + 1);
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        const double mx = (a.x + b.x) / 2.0 - centre.x, my = (a.y + b.y) / 2.0 - centre.y;
        const double out = std::hypot(mx, my);
        // The offset points from the centre through the middle of the chord and is bulge times the
        // chord length long. With n = 4, radius 100 and bulge 0.2, a chord is about 141 pixels, so
        // the handles move out about 28. A negative bulge pulls them in.
        const double ox = bulge * length * mx / out, oy = bulge * length * my / out;
        // The handles are placed a third and two thirds along the chord, where they would keep the
        // edge straight, and both get the same offset.
        shape->SetHandle(3 * i + 1, {RoundToInt(a.x + dx / 3 + ox), RoundToInt(a.y + dy / 3 + oy)});
        shape->SetHandle(3 * i + 2,
                         {RoundToInt(a.x + 2 * dx / 3 + ox), RoundToInt(a.y + 2 * dy / 3 + oy)});
    }
    return shape;
}

// Turns description lines into patterns. colour lines fill a name table, and a pattern line starts
// a draft. The lines after it add shapes to that draft until the next pattern line, or Finish,
// writes it out.
class Generator {
public:
    explicit Generator(std::string outFolder)
        : m_out(std::move(outFolder)) {}

    void Line(std::vector<std::string> words) {
        const std::string command = words[0];
        if (command == "colour") {
            Need(words, 3);
            // Read as hexadecimal. Colour lines may appear anywhere; a pattern's default cycle
            // copies the values when that pattern starts.
            m_names[words[1]] = static_cast<Color32>(std::stoul(words[2], nullptr, 16));
            return;
        }
        if (command == "pattern") return StartPattern(words);
        // Every other command needs a pattern to add to.
        if (!m_draft) throw Mistake("'" + command + "' before the first pattern");
        Draft& d = *m_draft;
        // A trailing colour name colours the shape; otherwise the cycle does.
        std::optional<Color32> colour;
        // A last word that names a colour is removed before the values are counted, so "rect 0 0 9
        // 9 pink" still passes Need(words, 5).
        if (words.size() > 1 && m_names.count(words.back())) {
            colour = m_names[words.back()];
            words.pop_back();
        }
        // Shapes with a named colour do not advance the cycle.
        auto add = [&](std::unique_ptr<PuzzleShape> shape) {
            shape->SetFillColor(colour ? *colour : d.NextColour());
            d.pattern.AddShape(std::move(shape));
        };
        if (command == "rect" || command == "ellipse") {
            Need(words, 5);
            // The values are left, top, right, bottom.
            const Rect r{ToInt(words[1]), ToInt(words[2]), ToInt(words[3]), ToInt(words[4])};
            std::unique_ptr<BoxPuzzleShape> shape;
            if (command == "rect")
                shape = std::make_unique<RectPuzzleShape>(d.width, d.height);
            else
                shape = std::make_unique<EllipsePuzzleShape>(d.width, d.height);
            shape->SetDesignRect(r);
            add(std::move(shape));
        } else if (command == "poly") {
            std::vector<Point> points;
            for (std::size_t i = 1; i < words.size(); ++i) points.push_back(ToPoint(words[i]));
            if (points.size() < 3) throw Mistake("a polygon needs 3 points or more");
            auto shape = std::make_unique<PolygonPuzzleShape>(d.width, d.height);
            shape->SetPoints(points);
            add(std::move(shape));
        } else if (command == "regular" || command == "curve") {
            Need(words, 6);
            const Point centre{ToInt(words[1]), ToInt(words[2])};
            const Point vertex{ToInt(words[3]), ToInt(words[4])};
            std::unique_ptr<CentredPuzzleShape> shape;
            if (command == "regular")
                shape = std::make_unique<RegularPolygonPuzzleShape>(d.width, d.height);
            else
                shape = std::make_unique<ClosedCurvePuzzleShape>(d.width, d.height);
            // The last value is the point count passed to SetGeometry.
            shape->SetGeometry(centre, vertex, ToInt(words[5]));
            add(std::move(shape));
        } else if (command == "blob") {
            Need(words, 6);
            add(MakeBlob(d, {ToInt(words[1]), ToInt(words[2])}, ToInt(words[3]), ToInt(words[4]),
                         ToReal(words[5])));
        } else if (command == "box") {
            // box on its own restores the margin area; otherwise four values set the area for the
            // tree, strips and bands lines that follow.
            d.area = words.size() == 1 ? d.DefaultArea()
                                       : Rect{ToInt(words.at(1)), ToInt(words.at(2)),
                                              ToInt(words.at(3)), ToInt(words.at(4))};
        } else if (command == "tree") {
            Need(words, 2);
            // The whole tree must be a single word.
            TreeParser(words[1], d).Parse();
        } else if (command == "strips" || command == "bands") {
            Need(words, 3);
            // strips stand side by side, bands one above another.
            AddStrips(d, ToInt(words[1]), ToInt(words[2]), command == "strips");
        } else {
            throw Mistake("unknown word '" + command + "'");
        }
    }

    // Writes the last pattern, then requires every number from 1 to 97 except 39 to have been
    // used; higher numbers up to 9999 are allowed but not required.
    void Finish() {
        FinishPattern();
        for (int n = 1; n <= 97; ++n)
            if (n != 39 && !m_numbers.count(n))
                throw Mistake("pattern " + std::to_string(n) + " is missing");
    }

private:
    // count includes the command word, and the check is exact, so extra values are a mistake too.
    static void Need(const std::vector<std::string>& words, std::size_t count) {
        if (words.size() != count)
            throw Mistake("'" + words[0] + "' takes " + std::to_string(count - 1) + " values");
    }

    void StartPattern(const std::vector<std::string>& words) {
        // The previous pattern is written and checked first, so its errors are reported at this
        // line.
        FinishPattern();
        if (words.size() < 3) throw Mistake("pattern NUMBER WxH ...");
        m_draft = std::make_unique<Draft>();
        Draft& d = *m_draft;
        d.number = ToInt(words[1]);
        // insert runs only if the earlier tests pass, and it fails on a repeated number, which is
        // then reported like any other taken number.
        if (d.number < 1 || d.number > 9999 || d.number == 39 || !m_numbers.insert(d.number).second)
            throw Mistake("pattern number " + words[1] + " is not free");
        // The canvas is given as WxH, for example 120x80.
        const auto x = words[2].find('x');
        if (x == std::string::npos) throw Mistake("canvas size WxH expected: " + words[2]);
        d.width = ToInt(words[2].substr(0, x));
        d.height = ToInt(words[2].substr(x + 1));
        // These five names need colour lines before the first pattern. A missing one throws
        // std::out_of_range, which MakePatterns reports along with the line.
        d.colours = {m_names.at("pink"), m_names.at("yellow"), m_names.at("green"),
                     m_names.at("teal"), m_names.at("blue")};
        for (std::size_t i = 3; i < words.size(); ++i) {
            if (words[i] == "margin" && i + 1 < words.size()) {
                d.margin = ToInt(words[++i]);
            } else if (words[i] == "gap" && i + 1 < words.size()) {
                d.gap = ToInt(words[++i]);
            } else if (words[i] == "colours") {
                d.colours.clear();
                while (++i < words.size()) {
                    if (!m_names.count(words[i])) throw Mistake("unknown colour " + words[i]);
                    d.colours.push_back(m_names[words[i]]);
                }
            } else {
                throw Mistake("unknown pattern setting " + words[i]);
            }
        }
        d.pattern.SetCanvasSize(d.width, d.height);
        // Computed after the settings because it depends on the margin.
        d.area = d.DefaultArea();
    }

    void FinishPattern() {
        if (!m_draft) return;
        const Draft& d = *m_draft;
        // Pads the number to four digits, so 7 becomes Pattern0007.
        const std::string name = "Pattern" + std::string(4 - std::to_string(d.number).size(), '0') +
                                 std::to_string(d.number);
        if (d.pattern.ShapeCount() < 2) throw Mistake(name + " has fewer than 2 shapes");
        for (int i = 0; i < d.pattern.ShapeCount(); ++i) {
            const PuzzleShape& shape = d.pattern.Shape(i);
            const Rect& b = shape.Bounds();
            // Every shape must have a non-empty mask and bounds inside the canvas.
            if (shape.Mask().Empty() || b.left < 0 || b.top < 0 || b.right >= d.width ||
                b.bottom >= d.height)
                throw Mistake(name + ": shape " + std::to_string(i + 1) +
                              " has no area or leaves the canvas");
        }
        Bytes bytes;
        d.pattern.SaveToStream(bytes);
        // Writes NAME.ppdf into the output folder.
        WriteFileAtomically(m_out + "/" + name + ".ppdf", bytes);
        // Clearing the draft makes a second call do nothing, and makes shape lines fail until the
        // next pattern line.
        m_draft.reset();
    }

    std::string m_out;
    std::map<std::string, Color32> m_names;
    std::set<int> m_numbers;
    std::unique_ptr<Draft> m_draft;
};

} // namespace

void MakePatterns(const std::string& description, const std::string& folder) {
    Generator generator(folder);
    // Kept outside the loop so that an error from Finish is reported at the last line read.
    int lineNumber = 0;
    try {
        for (const Line& line : ReadDescription(description)) {
            lineNumber = line.number;
            generator.Line(line.words);
        }
        generator.Finish();
    } catch (const std::exception& e) {
        throw std::runtime_error(description + ":" + std::to_string(lineNumber) + ": " + e.what());
    }
}

} // namespace art
