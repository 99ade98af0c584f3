// The Spanish deck. Every card is drawn four times larger than its cell and reduced with
// smoothing, which gives clean anti-aliased edges at the real size.

#include "dibujo_espanola.h"

#include <cmath>
#include <vector>

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "figuras_espanola.h"
#include "trazos.h"
#include "table/dibujo/imagenes.h"

namespace generador {

namespace {

constexpr int kEscala = 4;
// Card units: every coordinate below is in the card's own units (its cell size), because the
// painter is scaled by kEscala before anything is drawn.
constexpr double kAncho = vdr::kAnchoCarta;
constexpr double kAlto = vdr::kAltoCarta;
// For a 101 x 141 card the centre is (50.5, 70.5); several pip layouts put their middle row or
// column here.
constexpr double kCentroX = kAncho / 2;
constexpr double kCentroY = kAlto / 2;

// These colours live in this file's anonymous namespace, so they are separate from the same-named
// colours in figuras_espanola.cpp, and some of the values differ.
const QColor kPapel(255, 253, 245);
const QColor kOroClaro(255, 226, 110);
const QColor kOro(236, 180, 40);
const QColor kOroOscuro(150, 95, 10);
const QColor kRojo(200, 30, 35);
const QColor kRojoOscuro(130, 15, 20);
const QColor kAzul(35, 85, 175);
const QColor kAzulOscuro(20, 45, 110);
const QColor kVerde(40, 130, 60);
const QColor kCarne(246, 206, 168);
const QColor kCarneOscura(205, 150, 110);
const QColor kAcero(215, 228, 240);
const QColor kAceroOscuro(90, 115, 150);
const QColor kMadera(176, 112, 48);
const QColor kMaderaOscura(100, 58, 20);
const QColor kMaderaClara(222, 170, 100);

// A two-stop linear gradient from c1 at a to c2 at b. Points are in the painter's current
// coordinates, so inside a DibujaPinta call they are relative to the sign's centre.
QLinearGradient Degradado(QPointF a, QPointF b, QColor c1, QColor c2) {
    QLinearGradient g(a, b);
    g.setColorAt(0, c1);
    g.setColorAt(1, c2);
    return g;
}

// ----------------------------------------------------------------------------------- signs

// A golden coin of radius r at the origin: a beaded rim and a rosette.
void DibujaOro(QPainter& p, double r, bool adornada) {
    // The light source sits up and left of centre; a radius of 1.3r lets the dark stop reach round
    // to the far rim from that off-centre focus.
    QRadialGradient brillo(QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    brillo.setColorAt(0, kOroClaro);
    brillo.setColorAt(0.6, kOro);
    brillo.setColorAt(1, kOroOscuro);
    if (adornada) {
        // Rays of the sun behind the big coin.
        p.setPen(Trazo(0.5, kOroOscuro));
        p.setBrush(kOro);
        QPainterPath rayos;
        // 16 rays, one every π/8 (22.5°). Each is a triangle whose base spans ±π/16 on a circle of
        // 0.9r, so the base corner of one ray coincides with the next ray's, and whose tip reaches
        // 1.28r. The coin, drawn next, covers the inner bases.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            const double b = a + M_PI / 16;
            const double c = a - M_PI / 16;
            rayos.moveTo(r * 0.9 * std::cos(c), r * 0.9 * std::sin(c));
            rayos.lineTo(r * 1.28 * std::cos(a), r * 1.28 * std::sin(a));
            rayos.lineTo(r * 0.9 * std::cos(b), r * 0.9 * std::sin(b));
        }
        p.drawPath(rayos);
    }
    // Stroke widths grow with the radius but have a floor: for r = 11.5 the rim is 0.575 wide, and
    // for r = 8 it stays at 0.5.
    Rellena(p, Elipse({0, 0}, r, r), brillo, std::max(0.5, r * 0.05), kOroOscuro);
    p.setBrush(Qt::NoBrush);
    p.setPen(Trazo(std::max(0.4, r * 0.04), kOroOscuro));
    p.drawEllipse(QPointF(0, 0), r * 0.74, r * 0.74);
    // Beads between the rims.
    p.setPen(Qt::NoPen);
    p.setBrush(kOroOscuro);
    // The ace's coin (radius 31) gets 24 beads; every pip coin is at most 17 and gets 12.
    const int cuentas = r > 20 ? 24 : 12;
    for (int i = 0; i < cuentas; ++i) {
        const double a = i * 2 * M_PI / cuentas;
        p.drawEllipse(QPointF(r * 0.87 * std::cos(a), r * 0.87 * std::sin(a)), r * 0.045,
                      r * 0.045);
    }
    // The rosette: eight red petals around a golden heart.
    QPainterPath petalos;
    // Eight ellipses centred 0.36r out on the x axis, turned by multiples of 45°, are merged into
    // one path so that a single call fills and strokes them all.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        QPainterPath petalo = Elipse({r * 0.36, 0}, r * 0.24, r * 0.1);
        petalos.addPath(QTransform().rotateRadians(a).map(petalo));
    }
    Rellena(p, petalos, kRojo, std::max(0.3, r * 0.025), kRojoOscuro);
    Rellena(p, Elipse({0, 0}, r * 0.16, r * 0.16), kOroClaro, std::max(0.3, r * 0.03), kOroOscuro);
    // Only the ace (adornada) gets this inner blue ring, between the rosette and the beads.
    if (adornada) {
        p.setPen(Trazo(0.5, kAzul));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), r * 0.62, r * 0.62);
    }
}

// A goblet of half height h at the origin: bowl, knot, stem and foot.
void DibujaCopa(QPainter& p, double h, bool adornada) {
    // For a pip of half height 17, w is 13.26. Every coordinate of the goblet is a multiple of w
    // or h, so it scales as one shape.
    const double w = h * 0.78;  // half width of the bowl's lip
    // The stroke width scales with the size, with a floor of 0.45 for small cups.
    const double g = std::max(0.45, h * 0.035);
    const QLinearGradient oro = Degradado({-w, 0}, {w, 0}, kOroOscuro, kOroClaro);
    // A three-stop gradient, brightest a third of the way across, gives the bowl and foot a
    // rounded look that the two-stop `oro` of the stem and lid lacks.
    QLinearGradient oroCuerpo({-w, 0}, {w, 0});
    oroCuerpo.setColorAt(0, kOroOscuro);
    oroCuerpo.setColorAt(0.35, kOroClaro);
    oroCuerpo.setColorAt(1, kOro);
    // Foot.
    QPainterPath pie;
    // The foot runs from the base at y = h up to where it meets the stem at 0.55h, mirrored about
    // x = 0.
    pie.moveTo(-w * 0.62, h);
    pie.cubicTo(-w * 0.6, h * 0.78, -w * 0.15, h * 0.72, -w * 0.12, h * 0.55);
    pie.lineTo(w * 0.12, h * 0.55);
    pie.cubicTo(w * 0.15, h * 0.72, w * 0.6, h * 0.78, w * 0.62, h);
    pie.closeSubpath();
    Rellena(p, pie, oroCuerpo, g);
    // Stem with a blue knot.
    Rellena(
        p,
        Poligono(
            {{-w * 0.1, h * 0.58}, {w * 0.1, h * 0.58}, {w * 0.1, h * 0.05}, {-w * 0.1, h * 0.05}}),
        oro, g);
    // The knot sits at 0.3h, drawn after the stem so it covers it.
    Rellena(p, Elipse({0, h * 0.3}, w * 0.26, h * 0.1), kAzul, g);
    // Bowl.
    QPainterPath cuenco;
    // The bowl runs from the lip at -0.78h down to its bottom at 0.1h, just overlapping the stem's
    // top at 0.05h.
    cuenco.moveTo(-w, -h * 0.78);
    cuenco.cubicTo(-w * 0.98, -h * 0.1, -w * 0.55, h * 0.1, 0, h * 0.1);
    cuenco.cubicTo(w * 0.55, h * 0.1, w * 0.98, -h * 0.1, w, -h * 0.78);
    cuenco.closeSubpath();
    Rellena(p, cuenco, oroCuerpo, g);
    // A red band round the bowl and the lip's rim.
    QPainterPath banda;
    banda.moveTo(-w * 0.97, -h * 0.5);
    banda.lineTo(w * 0.97, -h * 0.5);
    banda.lineTo(w * 0.9, -h * 0.3);
    banda.lineTo(-w * 0.9, -h * 0.3);
    banda.closeSubpath();
    // Intersecting with the bowl trims the band's straight ends to the bowl's curved sides.
    Rellena(p, banda.intersected(cuenco), kRojo, g * 0.8);
    // The lip is an ellipse as wide as the bowl, shaded from light above to dark below, with a
    // darker inner ellipse as the opening.
    Rellena(p, Elipse({0, -h * 0.78}, w, h * 0.12),
            Degradado({0, -h}, {0, -h * 0.6}, kOroClaro, kOroOscuro), g);
    Rellena(p, Elipse({0, -h * 0.78}, w * 0.8, h * 0.06), kOroOscuro, g * 0.6);
    if (adornada) {
        // Jewels on the band and a lid with a cross-shaped finial.
        for (double x : {-w * 0.5, 0.0, w * 0.5})
            Rellena(p, Elipse({x, -h * 0.4}, w * 0.08, h * 0.06), kAzul, g * 0.6);
        // The lid arches from -0.84h up to about -1.15h; the red ball sits on top of it at -1.1h.
        QPainterPath tapa;
        tapa.moveTo(-w * 0.85, -h * 0.84);
        tapa.cubicTo(-w * 0.7, -h * 1.15, w * 0.7, -h * 1.15, w * 0.85, -h * 0.84);
        tapa.closeSubpath();
        Rellena(p, tapa, oro, g);
        Rellena(p, Elipse({0, -h * 1.1}, w * 0.12, w * 0.12), kRojo, g);
    }
}

// A straight sword of length l pointing down: pommel, grip, guard and blade.
void DibujaEspada(QPainter& p, double l, bool adornada, double grosor) {
    // The blade width is proportional to length and grosor, floored at 3: 9.52 for the two's
    // 112-long sword, 4.76 for the 56-long crossed ones, about 5.3 for the nine's upright (114 ×
    // 0.085 × 0.55).
    const double w = std::max(3.0, l * 0.085 * grosor);
    const double g = std::max(0.4, l * 0.006);
    // The sword spans -l/2 (pommel) to l/2 (point), so DibujaPinta's translate centres it; the
    // guard sits a fifth of the length below the top.
    const double arriba = -l / 2;
    const double guarda = arriba + l * 0.2;
    // Blade with a ridge.
    QPainterPath hoja;
    hoja.moveTo(-w / 2, guarda);
    hoja.lineTo(w / 2, guarda);
    // The blade narrows from w at the guard to 0.84w, then closes to the point over the last 1.2w.
    hoja.lineTo(w * 0.42, l / 2 - w * 1.2);
    hoja.lineTo(0, l / 2);
    hoja.lineTo(-w * 0.42, l / 2 - w * 1.2);
    hoja.closeSubpath();
    Rellena(p, hoja, Degradado({-w / 2, 0}, {w / 2, 0}, kAcero, kAceroOscuro), g, kAzulOscuro);
    p.setPen(Trazo(g * 0.8, kAzulOscuro));
    p.drawLine(QPointF(0, guarda + w), QPointF(0, l / 2 - w * 1.5));
    // Grip wrapped in red.
    const QRectF puno(-w * 0.32, arriba + w * 0.9, w * 0.64, guarda - arriba - w * 0.9);
    p.setPen(Trazo(g));
    p.setBrush(kRojo);
    p.drawRect(puno);
    p.setPen(Trazo(g * 0.6, kRojoOscuro));
    // Diagonal wraps every 0.35w down the grip, each rising 0.15w from left to right.
    for (double y = puno.top() + w * 0.35; y < puno.bottom(); y += w * 0.35)
        p.drawLine(QPointF(puno.left(), y), QPointF(puno.right(), y - w * 0.15));
    // Guard with curled quillons.
    QPainterPath cruz;
    // Four cubic curves trace the lower and upper edges of the guard; its ends curl up to 0.6w
    // above the guard line and reach 1.9w out on each side.
    cruz.moveTo(-w * 1.9, guarda - w * 0.6);
    cruz.cubicTo(-w * 1.6, guarda + w * 0.3, -w * 0.6, guarda + w * 0.25, 0, guarda + w * 0.3);
    cruz.cubicTo(w * 0.6, guarda + w * 0.25, w * 1.6, guarda + w * 0.3, w * 1.9, guarda - w * 0.6);
    cruz.cubicTo(w * 1.5, guarda - w * 0.1, w * 0.6, guarda - w * 0.3, 0, guarda - w * 0.3);
    cruz.cubicTo(-w * 0.6, guarda - w * 0.3, -w * 1.5, guarda - w * 0.1, -w * 1.9,
                 guarda - w * 0.6);
    Rellena(p, cruz, Degradado({0, guarda - w}, {0, guarda + w}, kOroClaro, kOroOscuro), g);
    // Pommel.
    Rellena(p, Elipse({0, arriba + w * 0.55}, w * 0.55, w * 0.55),
            Degradado({-w, arriba}, {w, arriba + w}, kOroClaro, kOroOscuro), g);
    // Only the ace gets the blue jewel on the guard and the ribbon round the blade.
    if (adornada) {
        Rellena(p, Elipse({0, guarda}, w * 0.28, w * 0.28), kAzul, g * 0.7);
        // A ribbon wound round the upper blade.
        QPainterPath cinta;
        cinta.moveTo(-w * 1.3, guarda + l * 0.1);
        cinta.cubicTo(-w * 0.2, guarda + l * 0.06, w * 0.4, guarda + l * 0.16, w * 1.5,
                      guarda + l * 0.12);
        cinta.lineTo(w * 1.5, guarda + l * 0.16);
        cinta.cubicTo(w * 0.4, guarda + l * 0.2, -w * 0.2, guarda + l * 0.1, -w * 1.3,
                      guarda + l * 0.14);
        cinta.closeSubpath();
        Rellena(p, cinta, kRojo, g * 0.8);
    }
}

// A knotted club of length l, thick end up: a tapered trunk with cut branch stubs.
void DibujaBasto(QPainter& p, double l, bool adornada, double grosor) {
    // The head is twice the handle's width. For a 56-long club with grosor 1, a = 10.64 and b =
    // 5.32; the floors only apply to much shorter clubs.
    const double a = std::max(3.0, l * 0.19 * grosor);   // width at the head
    const double b = std::max(2.0, l * 0.095 * grosor);  // width at the handle
    const double g = std::max(0.45, l * 0.008);
    // As with the sword, the club spans -l/2 to l/2 about its centre, head up.
    const double t = -l / 2;
    QPainterPath tronco;
    // The trunk's sides bulge just below the head, then narrow to a rounded handle end; the last
    // quadratic closes it with a domed top.
    tronco.moveTo(-a / 2, t + a * 0.25);
    tronco.cubicTo(-a * 0.62, t + l * 0.3, -b * 0.5, t + l * 0.55, -b * 0.55, l / 2 - b * 0.4);
    tronco.quadTo(0, l / 2 + b * 0.35, b * 0.55, l / 2 - b * 0.4);
    tronco.cubicTo(b * 0.45, t + l * 0.55, a * 0.58, t + l * 0.3, a / 2, t + a * 0.25);
    tronco.quadTo(0, t - a * 0.25, -a / 2, t + a * 0.25);
    // Branch stubs, alternating sides, drawn before the trunk so it overlaps their roots.
    const double pasos[] = {0.24, 0.44, 0.64};
    for (int i = 0; i < 3; ++i) {
        const double y = t + l * pasos[i];
        // Stubs alternate left, right, left from the head down.
        const double lado = i % 2 == 0 ? -1 : 1;
        // Width interpolated linearly between head and handle at the same fraction: with a = 10.64
        // and b = 5.32, the stub at 0.44 sees 8.30.
        const double anchoAqui = a + (b - a) * pasos[i];
        QPainterPath rama;
        const double x0 = lado * anchoAqui * 0.3;
        const double x1 = lado * (anchoAqui * 0.5 + a * 0.45);
        rama.moveTo(x0, y - a * 0.16);
        rama.lineTo(x1, y - a * 0.42);
        rama.lineTo(x1 + lado * a * 0.02, y - a * 0.12);
        rama.lineTo(x0, y + a * 0.14);
        rama.closeSubpath();
        Rellena(p, rama, kMadera, g, kMaderaOscura);
        Rellena(p, Elipse({x1, y - a * 0.27}, a * 0.08, a * 0.16), kMaderaClara, g * 0.8,
                kMaderaOscura);
        // Green leaves sprout from the stub ends only on the ace.
        if (adornada) {
            QPainterPath hoja;
            hoja.moveTo(x1, y - a * 0.4);
            hoja.quadTo(x1 + lado * a * 0.5, y - a * 1.1, x1 + lado * a * 0.15, y - a * 1.4);
            hoja.quadTo(x1 - lado * a * 0.1, y - a * 0.9, x1, y - a * 0.4);
            Rellena(p, hoja, kVerde, g * 0.8, QColor(20, 70, 30));
        }
    }
    Rellena(p, tronco, Degradado({-a / 2, 0}, {a / 2, 0}, kMaderaClara, kMaderaOscura), g,
            kMaderaOscura);
    // Knots on the trunk and bark grain.
    p.setPen(Trazo(g * 0.8, kMaderaOscura));
    p.setBrush(kMaderaOscura);
    // Three knots at 34%, 54% and 74% of the length, alternating right, left, right of the centre
    // line.
    for (int i = 0; i < 3; ++i) {
        const double y = t + l * (0.34 + i * 0.2);
        const double x = (i % 2 == 0 ? 1 : -1) * a * 0.12;
        p.drawEllipse(QPointF(x, y), a * 0.07, a * 0.11);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Trazo(g * 0.5, QColor(120, 70, 25)));
    p.drawLine(QPointF(a * 0.18, t + l * 0.1), QPointF(b * 0.12, t + l * 0.85));
    // The cut face of the head.
    Rellena(p, Elipse({0, t + a * 0.22}, a * 0.42, a * 0.17), kMaderaClara, g, kMaderaOscura);
    p.setPen(Trazo(g * 0.6, kMadera));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, t + a * 0.22), a * 0.22, a * 0.08);
}

}  // namespace

// Palo 1 gives gold-brown, 2 red, 3 blue; 4 and any other value give green. The frame and the
// corner numbers take this colour.
QColor ColorPalo(int palo) {
    switch (palo) {
        case 1:
            return QColor(185, 120, 0);
        case 2:
            return QColor(196, 20, 28);
        case 3:
            return QColor(30, 75, 165);
        default:
            return QColor(30, 115, 45);
    }
}

// save and restore keep the translate and rotate local, so the caller's transform is unchanged.
// Rotating after translating turns the sign about its own centre. Palo 1 to 3 pick coin, cup and
// sword; every other value draws a club.
void DibujaPinta(QPainter& p, int palo, QPointF centro, double tamano, double angulo, bool adornada,
                 double grosor) {
    p.save();
    p.translate(centro);
    p.rotate(angulo);
    switch (palo) {
        case 1:
            DibujaOro(p, tamano, adornada);
            break;
        case 2:
            DibujaCopa(p, tamano, adornada);
            break;
        case 3:
            DibujaEspada(p, tamano, adornada, grosor);
            break;
        default:
            DibujaBasto(p, tamano, adornada, grosor);
            break;
    }
    p.restore();
}

namespace {

// ------------------------------------------------------------------------------- pip cards

struct Pinta {
    // angulo is in degrees, with 0 meaning upright; grosor thins swords and clubs and defaults to
    // full width.
    double x, y, tamano, angulo;
    double grosor = 1.0;
};

// Coins and cups stand upright in the traditional places of each number.
std::vector<Pinta> PintasRedondas(int palo, int numero) {
    // Cups are sized by half height, so their sizes are raised by 12%: the two's 17 becomes 19.04
    // for cups, but stays 17 for coins.
    const double f = palo == 2 ? 1.12 : 1.0;  // cups are given by half height
    // Adds one sign per x in `xs`, all at height y, size t (scaled by f) and upright.
    auto fila = [&](std::vector<Pinta>& v, std::initializer_list<double> xs, double y, double t) {
        for (double x : xs) v.push_back({x, y, t * f, 0});
    };
    std::vector<Pinta> v;
    const double c = kCentroX;
    // Numbers 2 to 8 have their own places; the default case covers 9, a 3 × 3 grid.
    switch (numero) {
        case 2:
            fila(v, {c}, 36, 17);
            fila(v, {c}, 105, 17);
            break;
        case 3:
            fila(v, {c}, 30, 15.5);
            fila(v, {c}, kCentroY, 15.5);
            fila(v, {c}, 111, 15.5);
            break;
        case 4:
            fila(v, {30, 71}, 38, 15.5);
            fila(v, {30, 71}, 103, 15.5);
            break;
        case 5:
            fila(v, {29, 72}, 33, 13);
            fila(v, {c}, kCentroY, 13);
            fila(v, {29, 72}, 108, 13);
            break;
        case 6:
            for (double y : {32.0, kCentroY, 109.0}) fila(v, {31, 70}, y, 13);
            break;
        case 7:
            for (double y : {32.0, kCentroY, 109.0}) fila(v, {25, 76}, y, 12);
            fila(v, {c}, 51, 12);
            break;
        case 8:
            for (double y : {32.0, kCentroY, 109.0}) fila(v, {25, 76}, y, 12);
            fila(v, {c}, 51, 12);
            fila(v, {c}, 90, 12);
            break;
        default:
            for (double y : {31.0, kCentroY, 110.0}) fila(v, {25, c, 76}, y, 11.3);
            break;
    }
    return v;
}

// Swords and clubs cross in pairs, as on the traditional deck, or lean towards each other
// in two columns; odd numbers add one upright down the middle.
std::vector<Pinta> PintasLargas(int numero) {
    // Crossed pairs lean 27° each way; the two columns lean 16°, the left column one way and the
    // right column the mirror way.
    constexpr double kCruce = 27;
    constexpr double kInclina = 16;
    std::vector<Pinta> v;
    // Two signs with the same centre, turned -27° and +27°, cross in an X.
    auto aspa = [&](double x, double y, double l) {
        v.push_back({x, y, l, -kCruce});
        v.push_back({x, y, l, kCruce});
    };
    auto columnas = [&](std::initializer_list<double> ys, double l) {
        for (double y : ys) {
            v.push_back({27, y, l, kInclina});
            v.push_back({74, y, l, -kInclina});
        }
    };
    const double c = kCentroX;
    switch (numero) {
        case 2:
            aspa(c, kCentroY, 112);
            break;
        case 3:
            aspa(c, kCentroY, 108);
            // The third sword or club stands upright over the cross's centre, thinned to 0.85 so
            // the crossed ones stay visible.
            v.push_back({c, kCentroY, 112, 0, 0.85});
            break;
        case 4:
            aspa(c, 39, 64);
            aspa(c, 102, 64);
            break;
        case 5:
            columnas({40, 101}, 56);
            v.push_back({c, kCentroY, 110, 0, 0.6});
            break;
        case 6:
            columnas({31, kCentroY, 110}, 45);
            break;
        case 7:
            columnas({31, kCentroY, 110}, 45);
            v.push_back({c, kCentroY, 114, 0, 0.55});
            break;
        case 8:
            aspa(30, 40, 56);
            aspa(71, 40, 56);
            aspa(30, 101, 56);
            aspa(71, 101, 56);
            break;
        default:
            aspa(29, 40, 56);
            aspa(72, 40, 56);
            aspa(29, 101, 56);
            aspa(72, 101, 56);
            v.push_back({c, kCentroY, 116, 0, 0.55});
            break;
    }
    return v;
}

// Aces draw a single large adorned sign; tamano is indexed by palo, with slot 0 unused. The ace's
// cup moves down 4 units and its club leans 8°.
void DibujaPintas(QPainter& p, int palo, int numero) {
    if (numero == 1) {
        const double tamano[] = {0, 31, 30, 122, 120};
        DibujaPinta(p, palo, {kCentroX, kCentroY + (palo == 2 ? 4 : 0)}, tamano[palo],
                    palo == 4 ? 8 : 0, true);
        return;
    }
    // Coins and cups use the upright layouts, swords and clubs the crossed ones. In the drawing
    // loop, the first pass draws only signs with angle 0 and the second only the angled ones;
    // layouts with no upright sign draw everything in the second pass.
    const auto pintas = palo <= 2 ? PintasRedondas(palo, numero) : PintasLargas(numero);
    // The upright one goes under the crossed pairs.
    for (const bool cruzadas : {false, true})
        for (const Pinta& q : pintas)
            if ((q.angulo != 0) == cruzadas)
                DibujaPinta(p, palo, {q.x, q.y}, q.tamano, q.angulo, false, q.grosor);
}

// ----------------------------------------------------------------------- frame and index

// The frame inside the card's edge, broken by the suit's mark: oros none, copas one,
// espadas two and bastos three breaks in its top and bottom sides.
void DibujaMarco(QPainter& p, int palo) {
    // The frame is inset 3.5 units from each edge; each break leaves a 6-unit gap.
    constexpr double m = 3.5;
    constexpr double hueco = 6;
    const double izq = m;
    const double der = kAncho - m;
    const double arr = m;
    const double aba = kAlto - m;
    p.setPen(Trazo(0.9, ColorPalo(palo)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(izq, arr), QPointF(izq, aba));
    p.drawLine(QPointF(der, arr), QPointF(der, aba));
    // Breaks are spaced evenly: on a 101-wide card, izq is 3.5 and der 97.5, so copas breaks at
    // 50.5 and bastos at 27, 50.5 and 74. Each gap runs 3 units either side of its centre.
    const int cortes = palo - 1;
    for (double y : {arr, aba}) {
        double desde = izq;
        for (int i = 1; i <= cortes; ++i) {
            const double centro = izq + (der - izq) * i / (cortes + 1);
            p.drawLine(QPointF(desde, y), QPointF(centro - hueco / 2, y));
            desde = centro + hueco / 2;
        }
        p.drawLine(QPointF(desde, y), QPointF(der, y));
    }
}

// Numbers 10 to 12 are narrowed to 82% width so two digits fit the 12-wide box. The second copy is
// turned 180° about the card's far corner, so the box lands in the bottom-right corner, upside
// down.
void DibujaIndice(QPainter& p, int palo, int numero) {
    QFont fuente("Liberation Serif");
    fuente.setPixelSize(12);
    fuente.setBold(true);
    fuente.setStretch(numero >= 10 ? 82 : 100);
    p.setFont(fuente);
    p.setPen(ColorPalo(palo));
    const QString texto = QString::number(numero);
    const QRectF caja(5, 5, 12, 14);
    p.drawText(caja, Qt::AlignCenter, texto);
    p.save();
    p.translate(kAncho, kAlto);
    p.rotate(180);
    p.drawText(caja, Qt::AlignCenter, texto);
    p.restore();
}

}  // namespace

// The card is painted at kEscala times its size, into an image filled black. The painter lives in
// the inner block so painting ends before the image is scaled. Drawing order: paper and outline,
// frame, then pips (1 to 9) or figure (10 to 12), with the index last so it stays on top.
QImage DibujaCartaEspanola(int palo, int numero) {
    QImage grande(vdr::kAnchoCarta * kEscala, vdr::kAltoCarta * kEscala,
                  QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::black);
    {
        QPainter p(&grande);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(kEscala, kEscala);
        // The outline is inset half a unit on every side, with the corner radius reduced to match,
        // so it sits half a unit inside the cell's edge.
        QPainterPath borde;
        borde.addRoundedRect(QRectF(0.5, 0.5, kAncho - 1, kAlto - 1), vdr::kRadioEsquina - 0.5,
                             vdr::kRadioEsquina - 0.5);
        Rellena(p, borde, kPapel, 1.0, QColor(150, 150, 150));
        DibujaMarco(p, palo);
        if (numero <= 9)
            DibujaPintas(p, palo, numero);
        else
            DibujaFigura(p, palo, numero);
        DibujaIndice(p, palo, numero);
    }
    // Scaled straight to the card's size with smooth filtering, then converted to RGB32, which
    // drops the alpha channel.
    QImage carta = grande
                       .scaled(vdr::kAnchoCarta, vdr::kAltoCarta, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    vdr::LimpiaFueraDeCartas(carta);
    return carta;
}

// Rows are suits and columns are numbers: card (palo, numero) goes at ((numero − 1) × width, (palo
// − 1) × height). The Caballo de espadas (3, 11), for example, lands in column 10, row 2. All 48
// cards are drawn anew by DibujaCartaEspanola.
QImage DibujaBarajaEspanola() {
    QImage lamina(12 * vdr::kAnchoCarta, 4 * vdr::kAltoCarta, QImage::Format_RGB32);
    lamina.fill(Qt::black);
    QPainter p(&lamina);
    for (int palo = 1; palo <= 4; ++palo)
        for (int numero = 1; numero <= 12; ++numero)
            p.drawImage((numero - 1) * vdr::kAnchoCarta, (palo - 1) * vdr::kAltoCarta,
                        DibujaCartaEspanola(palo, numero));
    return lamina;
}

}  // namespace generador
