// drawAssets: draws the six grey pictures of solids and the program's icon into a folder
// (default "assets" below the current directory).
//
//   drawAssets [output-folder]
//
// Everything is drawn analytically, pixel by pixel, so that the output is the same bytes on
// every run and every machine: no font, no anti-aliasing engine, no random numbers.
//
// The pictures of solids are recoloured at run time by keeping each pixel's lightness and giving
// it a hue. That is why they use nothing but white, black and greys: a grey keeps its shading
// under any hue, black outlines stay black and the white background stays white. Outlines are
// exactly 2 pixels thick and hard-edged; a blended edge pixel would turn into a stray tint.

#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr double pi = std::numbers::pi;

struct Vec
{
    double x = 0;
    double y = 0;
};

Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(double k, Vec a)
{
    return {k * a.x, k * a.y};
}
double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
double cross(Vec a, Vec b)
{
    return a.x * b.y - a.y * b.x;
}

// Point-in-polygon by the sign of the cross products, for convex polygons given in either
// winding order. Points exactly on an edge count as inside; they lie under the outline anyway.
bool inConvex(Vec p, const std::vector<Vec> &poly)
{
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec a = poly[i];
        const Vec b = poly[(i + 1) % poly.size()];
        const double c = cross(b - a, p - a);
        anyPositive = anyPositive || c > 0;
        anyNegative = anyNegative || c < 0;
    }
    return !(anyPositive && anyNegative);
}

// ---------------------------------------------------------------------------------------------
// The grey pictures
// ---------------------------------------------------------------------------------------------

// Every picture is 49 rows high and fits a 49 x 49 picture box; the solid itself stays inside
// columns and rows 1..47 so that a 1-pixel white margin surrounds it in the box.
constexpr int pictureHeight = 49;
constexpr int firstInside = 1;
constexpr int lastInside = 47;

struct Rgb
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
};

constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};

struct Picture
{
    int width = 0;
    std::vector<Rgb> pixels; // row-major, row 0 at the top

    Rgb &at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A solid is described in continuous picture coordinates (x to the right, y downwards, pixel
// (i, j) covering the square [i, i+1) x [j, j+1)) by two functions:
//   face(p)  - which face the point lies on, 0 for the background;
//   shade(face, p) - the face's brightness at p, on any scale (smooth faces) or ignored.
// A face with a fixed grey gives it in `flatGrey`; smooth faces are scaled together so that the
// darkest pixel gets `smoothMin` and the brightest `smoothMax`.
struct Solid
{
    std::function<int(Vec)> face;
    std::function<double(int, Vec)> shade;
    std::array<int, 4> flatGrey{}; // indexed by face; 0 means "smooth"
    int smoothMin = 0;
    int smoothMax = 0;
};

// A pixel is outline when some point within a distance of 1 of its centre lies on another face
// (or on the background). This puts a band of exactly 2 pixels over every straight axis-parallel
// edge placed on a whole coordinate, and a band 2 pixels thick across every slanted or curved
// edge, without blending anything. The disc is sampled on rings; 64 directions are plenty at
// this scale.
bool isOutline(const Solid &solid, Vec centre)
{
    const int here = solid.face(centre);
    constexpr int directions = 64;
    constexpr std::array<double, 4> radii{0.999, 0.75, 0.5, 0.25};
    for (double r : radii) {
        for (int k = 0; k < directions; ++k) {
            const double a = 2 * pi * k / directions;
            if (solid.face({centre.x + r * std::cos(a), centre.y + r * std::sin(a)}) != here)
                return true;
        }
    }
    return false;
}

Picture render(const Solid &solid, int width)
{
    Picture pic;
    pic.width = width;
    pic.pixels.assign(static_cast<std::size_t>(width * pictureHeight), white);

    struct Smooth
    {
        int x, y;
        double value;
    };
    std::vector<Smooth> smooth;

    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec c{x + 0.5, y + 0.5};
            const int f = solid.face(c);
            const bool edge = isOutline(solid, c);
            if (f == 0 && !edge)
                continue;
            if (x < firstInside || x > lastInside || y < firstInside || y > lastInside) {
                std::fprintf(stderr, "drawAssets: solid leaks out of its frame at (%d, %d)\n", x,
                             y);
                std::exit(1);
            }
            if (edge) {
                pic.at(x, y) = black;
            } else if (const int g = solid.flatGrey[static_cast<std::size_t>(f)]; g != 0) {
                const auto v = static_cast<std::uint8_t>(g);
                pic.at(x, y) = {v, v, v};
            } else {
                smooth.push_back({x, y, solid.shade(f, c)});
            }
        }
    }

    // Stretch the smooth shading so that its extremes are exactly the intended greys; the
    // shading functions below only have to get the look right, not the numbers.
    if (!smooth.empty()) {
        const auto [lo, hi] =
            std::minmax_element(smooth.begin(), smooth.end(),
                                [](const Smooth &a, const Smooth &b) { return a.value < b.value; });
        const double v0 = lo->value;
        const double v1 = hi->value;
        for (const Smooth &s : smooth) {
            const double t = v1 > v0 ? (s.value - v0) / (v1 - v0) : 0.0;
            const auto g = static_cast<std::uint8_t>(
                std::lround(solid.smoothMin + t * (solid.smoothMax - solid.smoothMin)));
            pic.at(s.x, s.y) = {g, g, g};
        }
    }
    return pic;
}

// Lambert shading with the light wrapped round to the far side, so that the brightness keeps
// falling all the way to the shadowed rim instead of flattening out into one dark grey.
double wrapped(double nDotL)
{
    return 0.5 + 0.5 * nDotL;
}

// Square pyramid seen from the front and a little from the left: the apex stands a third of the
// way across, the front corner of the base sits low, and two faces show, the left one lit.
Solid pyramid()
{
    const Vec apex{16, 3};
    const Vec backLeft{3, 41};
    const Vec front{23, 46};
    const Vec backRight{46, 39};
    const std::vector<Vec> left{apex, backLeft, front};
    const std::vector<Vec> right{apex, front, backRight};
    Solid s;
    s.face = [=](Vec p) { return inConvex(p, left) ? 1 : inConvex(p, right) ? 2 : 0; };
    s.flatGrey = {0, 192, 128, 0};
    return s;
}

// Cylinder lying on the diagonal: its round end faces the viewer at the lower left, the body
// runs away to the upper right. In the picture the end is an ellipse (a circle turned slightly
// away) and the body is that ellipse swept along the axis.
struct CylinderGeometry
{
    Vec axis{std::numbers::sqrt2 / 2, -std::numbers::sqrt2 / 2};  // towards the far end
    Vec across{std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2}; // towards the lower right
    double radius = 12.5;                                         // semi-axis across the axis
    double foreshortened = 8;                                     // semi-axis along the axis
    double length = 26;
    // The axis is centred in the picture.
    Vec nearCentre = Vec{24.5, 24.5} - (length / 2) * axis;
};

Solid cylinder()
{
    const CylinderGeometry g;
    Solid s;
    s.face = [=](Vec p) {
        const Vec q = p - g.nearCentre;
        const double u = dot(q, g.across) / g.radius;      // -1 upper left .. 1 lower right
        const double t = dot(q, g.axis) / g.foreshortened; // along the axis, in end units
        if (u * u + t * t <= 1)
            return 1; // the near end
        if (std::abs(u) > 1)
            return 0;
        const double half = std::sqrt(1 - u * u);
        return t > 0 && t <= g.length / g.foreshortened + half ? 2 : 0;
    };
    // The light comes from the upper left and a little from the front.
    s.shade = [=](int f, Vec p) {
        const Vec q = p - g.nearCentre;
        const double u = std::clamp(dot(q, g.across) / g.radius, -1.0, 1.0);
        if (f == 2) {
            // Round side: its normal turns from the upper left (u = -1) through the viewer to
            // the lower right (u = 1).
            const double nx = u;
            const double nz = std::sqrt(1 - u * u);
            return wrapped(-0.62 * nx + 0.78 * nz);
        }
        // Flat end: it faces the viewer and the lower left, so it is fairly bright, with a soft
        // gradient so that it reads as lit from the same side as the body.
        const double t = dot(q, g.axis) / g.foreshortened;
        return wrapped(0.45 - 0.18 * u + 0.08 * t);
    };
    s.smoothMin = 79;
    s.smoothMax = 182;
    return s;
}

// Cone on its base: apex at the top centre, the base an ellipse seen from a little above, so only
// its front half shows as the bottom edge. The light comes from the left.
struct ConeGeometry
{
    Vec apex{24.5, 3};
    Vec baseCentre{24.5, 40};
    double a = 21; // half width of the base
    double b = 6;  // half depth of the base as seen
};

Solid cone()
{
    const ConeGeometry g;
    // The flanks touch the base ellipse where the tangents from the apex meet it.
    const double h = g.baseCentre.y - g.apex.y;
    const double ty = -g.b * g.b / h;
    const double tx = g.a * std::sqrt(1 - (ty * ty) / (g.b * g.b));
    const std::vector<Vec> flank{g.apex, g.baseCentre + Vec{-tx, ty}, g.baseCentre + Vec{tx, ty}};
    Solid s;
    s.face = [=](Vec p) {
        const Vec q = p - g.baseCentre;
        const bool inBase = (q.x * q.x) / (g.a * g.a) + (q.y * q.y) / (g.b * g.b) <= 1;
        return inBase || inConvex(p, flank) ? 1 : 0;
    };
    s.shade = [=](int, Vec p) {
        // Position across the cone at this height, -1 at the left flank to 1 at the right.
        const double halfWidth = std::max(0.5, g.a * (p.y - g.apex.y) / h);
        const double u = std::clamp((p.x - g.apex.x) / halfWidth, -1.0, 1.0);
        // The surface normal turns by asin(u); light from the left keeps falling off across
        // the whole visible half, so the cone goes from light at the left to dark at the right.
        const double turn = std::asin(u) + pi / 2; // 0 at the left flank .. pi at the right
        return std::cos(turn / 2);
    };
    s.smoothMin = 12;
    s.smoothMax = 185;
    return s;
}

// Boxes in oblique view: the front face is seen square on, the top and the right side recede up
// and to the right at 45 degrees.
Solid box(Vec frontTopLeft, double w, double h, double depth)
{
    const Vec ftl = frontTopLeft;
    const Vec ftr = ftl + Vec{w, 0};
    const Vec fbl = ftl + Vec{0, h};
    const Vec fbr = ftl + Vec{w, h};
    const Vec back{depth, -depth};
    const std::vector<Vec> top{ftl, ftr, ftr + back, ftl + back};
    const std::vector<Vec> front{ftl, ftr, fbr, fbl};
    const std::vector<Vec> side{ftr, fbr, fbr + back, ftr + back};
    Solid s;
    s.face = [=](Vec p) {
        if (inConvex(p, front))
            return 2;
        if (inConvex(p, top))
            return 1;
        if (inConvex(p, side))
            return 3;
        return 0;
    };
    s.flatGrey = {0, 192, 167, 128};
    return s;
}

// A flat box: much wider than high, with a deep top so that it reads as a box lying down.
Solid cuboid()
{
    return box({2, 23}, 34, 14, 11);
}

// A cube: the front is a square, the depth as in the flat box's proportion.
Solid cube()
{
    return box({2, 14}, 33, 33, 12);
}

// Ball lit from the upper left and the front: the highlight sits up and left of the middle, the
// shadow at the lower right rim.
Solid sphere()
{
    const Vec centre{24.5, 24.5};
    const double radius = 22.5;
    Solid s;
    s.face = [=](Vec p) { return dot(p - centre, p - centre) <= radius * radius ? 1 : 0; };
    s.shade = [=](int, Vec p) {
        const Vec q = (1 / radius) * (p - centre);
        const double nz = std::sqrt(std::max(0.0, 1 - dot(q, q)));
        const double lx = -0.5, ly = -0.55, lz = 0.67; // unit vector towards the light
        const double nDotL = q.x * lx + q.y * ly + nz * lz;
        // A soft highlight: the reflection of the light towards the viewer.
        const double rz = 2 * nDotL * nz - lz;
        const double highlight = std::pow(std::max(0.0, rz), 12);
        return wrapped(nDotL) + 0.35 * highlight;
    };
    s.smoothMin = 45;
    s.smoothMax = 249;
    return s;
}

// A 24-bit uncompressed bitmap with the classic 40-byte information header, written by hand so
// that every header field is exactly as intended (image writers differ in what they fill in).
void writeBmp(const fs::path &file, const Picture &pic)
{
    const int rowBytes = (pic.width * 3 + 3) / 4 * 4;
    const int imageSize = rowBytes * pictureHeight;
    const int offset = 14 + 40;
    std::vector<std::uint8_t> out;
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xff));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    // File header.
    out.push_back('B');
    out.push_back('M');
    u32(static_cast<std::uint32_t>(offset + imageSize));
    u16(0);
    u16(0);
    u32(offset);
    // Information header. A positive height means the rows are stored bottom-up.
    u32(40);
    u32(static_cast<std::uint32_t>(pic.width));
    u32(pictureHeight);
    u16(1);  // planes
    u16(24); // bits per pixel
    u32(0);  // no compression
    u32(static_cast<std::uint32_t>(imageSize));
    u32(1000); // pixels per metre, across
    u32(1000); // and down
    u32(0);    // no palette
    u32(0);
    for (int y = pictureHeight - 1; y >= 0; --y) {
        for (int x = 0; x < pic.width; ++x) {
            const Rgb c = pic.pixels[static_cast<std::size_t>(y * pic.width + x)];
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (int k = pic.width * 3; k < rowBytes; ++k)
            out.push_back(0);
    }
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char *>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!f) {
        std::fprintf(stderr, "drawAssets: cannot write %s\n", file.string().c_str());
        std::exit(1);
    }
}

// Five pictures are 50 columns wide and the cube 51. Everything past column 48 lies outside the
// 49-pixel picture box and never shows: the pyramid's last column carries a strip of
// (160, 160, 164), the cube's two extra columns stay white.
void drawPictures(const fs::path &dir)
{
    Picture p = render(pyramid(), 50);
    for (int y = 0; y < pictureHeight; ++y)
        p.at(49, y) = {160, 160, 164};
    writeBmp(dir / "pyramid.bmp", p);
    writeBmp(dir / "cylinder.bmp", render(cylinder(), 50));
    writeBmp(dir / "cone.bmp", render(cone(), 50));
    writeBmp(dir / "cuboid.bmp", render(cuboid(), 50));
    writeBmp(dir / "cube.bmp", render(cube(), 51));
    writeBmp(dir / "sphere.bmp", render(sphere(), 50));
}

// ---------------------------------------------------------------------------------------------
// The icon
// ---------------------------------------------------------------------------------------------

// A lit ball cut into four jigsaw pieces. The geometry is given on the unit square [-1, 1]^2 so
// that every size is drawn from the same shapes rather than scaled from one bitmap; the mask is
// hard (fully opaque or fully transparent) because the window icon has a 1-bit mask.

enum Piece
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// Which piece a point of the ball belongs to. The pieces meet along the two middle lines, and
// each piece pushes one knob into a neighbour and takes one knob from another, like a jigsaw:
// red pushes into blue, blue into green, green into yellow and yellow into red.
Piece pieceAt(double x, double y)
{
    Piece p = x < 0 ? (y < 0 ? TopLeft : BottomLeft) : (y < 0 ? TopRight : BottomRight);

    // A knob: a round head on a narrower neck, standing on the dividing line. `along` is the
    // position along the line, `out` the distance into the neighbour's side.
    auto knob = [](double along, double out) {
        constexpr double at = 0.47;  // where on the half-line the knob sits
        constexpr double head = 0.2; // radius of the head
        constexpr double reach = 0.22;
        constexpr double neck = 0.11;
        if (out < 0)
            return false;
        const double da = along - at;
        const double dh = out - reach;
        return da * da + dh * dh <= head * head || (std::abs(da) <= neck && out <= reach);
    };
    if (knob(-y, x))
        p = TopLeft; // red knob into blue, on the upper half of the vertical line
    if (knob(x, y))
        p = TopRight; // blue knob into green, on the right half of the horizontal line
    if (knob(y, -x))
        p = BottomRight; // green knob into yellow, on the lower half of the vertical line
    if (knob(-x, -y))
        p = BottomLeft; // yellow knob into red, on the left half of the horizontal line
    return p;
}

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(0);
    constexpr double ballRadius = 0.96;
    const double pixel = 2.0 / size;                // one pixel in unit-square coordinates
    const double seam = std::max(1.0, size / 32.0); // width of the dark lines, in pixels
    const double rim = ballRadius - seam * pixel;   // inside this the ball is not edge
    const std::array<std::array<double, 3>, 4> colours{{
        {235, 25, 20}, // red
        {30, 80, 235}, // blue
        {250, 215, 0}, // yellow
        {20, 170, 40}, // green
    }};
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const double x = (i + 0.5) * pixel - 1;
            const double y = (j + 0.5) * pixel - 1;
            const double r2 = x * x + y * y;
            if (r2 > ballRadius * ballRadius)
                continue;

            // A pixel on the seam between two pieces: sample a small ring around it.
            const Piece here = pieceAt(x, y);
            bool onSeam = std::sqrt(r2) > rim;
            const double half = 0.5 * seam * pixel;
            for (int k = 0; k < 16 && !onSeam; ++k) {
                const double a = 2 * pi * k / 16;
                onSeam = pieceAt(x + half * std::cos(a), y + half * std::sin(a)) != here;
            }

            // Ball shading as for the grey sphere: wrapped diffuse light from the upper left plus
            // a white highlight.
            const double nx = x / ballRadius;
            const double ny = y / ballRadius;
            const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
            const double lx = -0.5, ly = -0.55, lz = 0.67;
            const double nDotL = nx * lx + ny * ly + nz * lz;
            const double diffuse = 0.3 + 0.7 * (0.5 + 0.5 * nDotL);
            const double rz = 2 * nDotL * nz - lz;
            const double highlight = 0.75 * std::pow(std::max(0.0, rz), 20);

            const auto &c = colours[static_cast<std::size_t>(here)];
            std::array<int, 3> rgb{};
            for (std::size_t k = 0; k < 3; ++k) {
                double v = c[k] * diffuse;
                v = v + (255 - v) * highlight;
                if (onSeam)
                    v *= 0.3;
                rgb[k] = static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
            }
            img.setPixel(i, j, qRgba(rgb[0], rgb[1], rgb[2], 255));
        }
    }
    return img;
}

void drawIcons(const fs::path &dir)
{
    fs::create_directories(dir / "icons");
    auto save = [](const QImage &img, const fs::path &file) {
        if (!img.save(QString::fromStdString(file.string()), "PNG")) {
            std::fprintf(stderr, "drawAssets: cannot write %s\n", file.string().c_str());
            std::exit(1);
        }
    };
    save(drawIcon(32), dir / "pickwell.png");
    for (int size : {16, 48, 64, 128, 256})
        save(drawIcon(size), dir / "icons" / ("pickwell-" + std::to_string(size) + ".png"));
}

} // namespace

int main(int argc, char **argv)
{
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::path("assets");
    fs::create_directories(dir);
    drawPictures(dir);
    drawIcons(dir);
    return 0;
}
