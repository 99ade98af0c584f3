// Sota, Caballo and Rey: a page boy standing, a knight on his horse and a crowned king,
// in the red, yellow, blue and flesh tones of the traditional deck. Drawn in card
// coordinates (101 x 141), facing the viewer's left as on the old woodcuts.

#include "figuras_espanola.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "dibujo_espanola.h"
#include "trazos.h"

namespace generador {

namespace {

// These colours live in this file's anonymous namespace, separate from dibujo_espanola.cpp's
// colours of the same names; kAzul, kCarne and kCarneOscura have different values here.
const QColor kRojo(200, 30, 35);
const QColor kRojoOscuro(130, 15, 20);
const QColor kAzul(40, 90, 180);
const QColor kAzulOscuro(20, 45, 110);
const QColor kAmarillo(245, 200, 50);
const QColor kAmarilloOscuro(190, 135, 20);
const QColor kCarne(248, 210, 172);
const QColor kCarneOscura(214, 158, 118);
const QColor kPeloRubio(222, 170, 60);
const QColor kPeloCastano(120, 70, 30);
const QColor kBlanco(250, 248, 240);
const QColor kGris(150, 145, 140);
const QColor kNegro(45, 40, 40);
const QColor kVerde(40, 130, 60);

// A smooth closed shape through the points (each segment a quadratic through midpoints).
QPainterPath Curva(std::initializer_list<QPointF> puntos) {
    // The path starts at the midpoint between the last and first points. Each point then serves as
    // the control of a quadratic that ends at the midpoint to the next point, so the outline runs
    // through the midpoints and rounds off each given point as a corner. Four square corners, for
    // example, give a rounded diamond touching each side's middle.
    std::vector<QPointF> v(puntos);
    QPainterPath camino;
    const size_t n = v.size();
    camino.moveTo((v[n - 1] + v[0]) / 2);
    for (size_t i = 0; i < n; ++i) camino.quadTo(v[i], (v[i] + v[(i + 1) % n]) / 2);
    camino.closeSubpath();
    return camino;
}

// A horizontal gradient across x0..x1 in card coordinates: 25% lighter at the left, the plain
// colour in the middle, darker at the right, so each garment looks lit from the left.
QBrush Tela(QColor color, double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, color.lighter(125));
    g.setColorAt(0.5, color);
    g.setColorAt(1, color.darker(135));
    return g;
}

// Each suit dresses its figures differently, as the old decks did.
struct Ropa {
    QColor principal;  // doublet or robe
    // Used for the Sota's cape, cap and first hose leg, and for the Caballo's saddle cloth and
    // flying cape.
    QColor capa;
    QColor calza;  // the hose's second leg, the rider's breeches
};

// Palo 4 and any other value get the last set. The Rey uses its own colour tables, not this
// function.
Ropa RopaDe(int palo) {
    const QColor verde(45, 125, 70);
    switch (palo) {
        case 1:
            return {kAzul, kRojo, kAmarillo};
        case 2:
            return {kRojo, kAzul, kAmarillo};
        case 3:
            return {verde, kRojo, kAmarillo};
        default:
            return {kRojo, verde, kAzul};
    }
}

// A stroke of trim (the gold braid of a garment).
void Galon(QPainter& p, QPointF a, QPointF b, double ancho = 1.6) {
    // A wider dark stroke goes under the yellow one, leaving a 0.4-unit dark edge on each side:
    // the default 1.6 braid is 2.4 wide in all.
    p.setPen(Trazo(ancho + 0.8, kAmarilloOscuro));
    p.drawLine(a, b);
    p.setPen(Trazo(ancho, kAmarillo));
    p.drawLine(a, b);
}

// A face turned slightly to the viewer's left, with hair and, for the king, a beard.
void Cabeza(QPainter& p, QPointF c, QColor pelo, bool barba) {
    // The face's half width and half height; the hair, fringe and features are placed as offsets
    // from c.
    const double rx = 7.2;
    const double ry = 8.6;
    // Hair behind the head, down to the neck.
    Rellena(p,
            Curva({{c.x() - 8.5, c.y() - 4},
                   {c.x() - 2, c.y() - 11},
                   {c.x() + 9, c.y() - 6},
                   {c.x() + 10, c.y() + 6},
                   {c.x() + 7, c.y() + 11},
                   {c.x() - 1, c.y() + 4},
                   {c.x() - 9, c.y() + 8}}),
            pelo, 0.5);
    // The skin highlight is set up and left of the face's centre, matching the light the Tela
    // gradients suggest.
    QRadialGradient piel(c + QPointF(-2, -2), 10);
    piel.setColorAt(0, kCarne);
    piel.setColorAt(1, kCarneOscura);
    Rellena(p, Elipse(c, rx, ry), piel, 0.6);
    // Fringe.
    Rellena(p,
            Curva({{c.x() - 7, c.y() - 3},
                   {c.x() - 3, c.y() - 10},
                   {c.x() + 7, c.y() - 8},
                   {c.x() + 6, c.y() - 4},
                   {c.x(), c.y() - 6}}),
            pelo, 0.4);
    // Eyes, brows, nose and mouth.
    p.setPen(Trazo(0.5));
    p.setBrush(kNegro);
    p.drawEllipse(c + QPointF(-3.4, 0), 0.8, 0.9);
    p.drawEllipse(c + QPointF(2.2, 0), 0.8, 0.9);
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(-5, -2.2), c + QPointF(-2, -2.5));
    p.drawLine(c + QPointF(1, -2.5), c + QPointF(4, -2.2));
    QPainterPath nariz;
    nariz.moveTo(c + QPointF(-0.8, 0.3));
    nariz.quadTo(c + QPointF(-2.2, 3.6), c + QPointF(-0.3, 3.8));
    p.drawPath(nariz);
    // Only the Rey has a beard: a white shape below the mouth with a grey moustache line and three
    // grey strands.
    if (barba) {
        Rellena(p,
                Curva({{c.x() - 7, c.y() + 1},
                       {c.x() - 6, c.y() + 9},
                       {c.x() - 1, c.y() + 17},
                       {c.x() + 5, c.y() + 9},
                       {c.x() + 7, c.y() + 1},
                       {c.x(), c.y() + 7}}),
                kBlanco, 0.5, kGris);
        p.setPen(Trazo(0.9, kGris));
        p.drawLine(c + QPointF(-4, 5.2), c + QPointF(3, 5.2));
        p.setPen(Trazo(0.4, kGris));
        for (double x : {-3.0, 0.0, 3.0}) p.drawLine(c + QPointF(x, 8), c + QPointF(x * 0.6, 13));
    } else {
        // Faces without a beard get a red mouth and two translucent pink cheeks (alpha 110).
        p.setPen(Trazo(0.9, kRojo));
        p.drawLine(c + QPointF(-2.2, 6), c + QPointF(0.8, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 150, 140, 110));
        p.drawEllipse(c + QPointF(-4.5, 3.5), 1.8, 1.3);
        p.drawEllipse(c + QPointF(3.5, 3.5), 1.8, 1.3);
    }
}

// A slightly flattened disc; callers pass a smaller r, such as 2.3, for hands resting against the
// body.
void Mano(QPainter& p, QPointF c, double r = 2.6) {
    Rellena(p, Elipse(c, r, r * 0.9), kCarne, 0.5);
}

// A sleeve from the shoulder to the wrist, with a white cuff.
void Brazo(QPainter& p, QPointF hombro, QPointF muneca, QColor color, double grueso = 3.6) {
    p.setPen(Trazo(grueso + 1.2, kTinta));
    p.drawLine(hombro, muneca);
    p.setPen(Trazo(grueso, color));
    p.drawLine(hombro, muneca);
    // d is the unit direction from shoulder to wrist, so the cuff runs 2.2 to 0.8 units back from
    // the wrist along the arm. For the Sota's (59, 55)→(68, 62) arm, the length is √130 ≈ 11.4.
    const QPointF d =
        (muneca - hombro) / std::hypot(muneca.x() - hombro.x(), muneca.y() - hombro.y());
    p.setPen(Trazo(grueso * 0.9, kBlanco));
    p.drawLine(muneca - d * 2.2, muneca - d * 0.8);
}

// A ruff collar.
void Gola(QPainter& p, QPointF c, double rx) {
    Rellena(p, Elipse(c, rx, rx * 0.35), kBlanco, 0.5);
    p.setPen(Trazo(0.35, kGris));
    // Pleats every 2.2 units across the ruff: with rx = 8, seven lines start at x = -6.5, -4.3,
    // -2.1, 0.1, 2.3, 4.5 and 6.7.
    for (double x = -rx + 1.5; x < rx - 0.5; x += 2.2)
        p.drawLine(c + QPointF(x, -rx * 0.25), c + QPointF(x + 0.6, rx * 0.25));
}

// ------------------------------------------------------------------------------- the Sota

void DibujaSota(QPainter& p, int palo) {
    // Painted back to front: cape, legs, shoes, doublet, belt, left arm, neck, ruff, head,
    // feather, cap, then the right arm with its sign.
    const Ropa ropa = RopaDe(palo);
    // Cape behind the body.
    Rellena(p, Curva({{36, 50}, {24, 70}, {20, 104}, {30, 108}, {40, 98}, {44, 56}}),
            Tela(ropa.capa, 18, 44), 0.6);
    // Legs in parti-coloured hose, and shoes.
    Rellena(p, Poligono({{38, 96}, {45.5, 96}, {45, 127}, {39, 127}}), Tela(ropa.capa, 38, 46));
    Rellena(p, Poligono({{48.5, 96}, {56, 96}, {55, 127}, {49, 127}}), Tela(ropa.calza, 48, 56));
    Rellena(p, Curva({{35, 130}, {37, 126}, {45, 126}, {46, 131}}), kNegro, 0.5);
    Rellena(p, Curva({{48, 131}, {49, 126}, {57, 126}, {59, 130}}), kNegro, 0.5);
    // Doublet with its flared skirt.
    QPainterPath jubon;
    jubon.moveTo(34, 52);
    jubon.quadTo(47, 47, 60, 52);
    jubon.lineTo(62, 78);
    jubon.quadTo(67, 90, 66, 99);
    jubon.quadTo(47, 103, 28, 99);
    jubon.quadTo(27, 90, 32, 78);
    jubon.closeSubpath();
    Rellena(p, jubon, Tela(ropa.principal, 28, 66), 0.7);
    Galon(p, {47, 52}, {47, 100});
    Galon(p, {29, 97}, {65, 97}, 1.8);
    // Belt with a buckle.
    Galon(p, {32.5, 77}, {61.5, 77}, 2.4);
    Rellena(p, Elipse({47, 77}, 2, 1.8), kAmarilloOscuro, 0.4);
    // Left arm resting on the hip.
    Brazo(p, {35, 55}, {31, 74}, ropa.principal);
    Brazo(p, {31, 74}, {38, 80}, ropa.principal, 3.2);
    Mano(p, {39, 80}, 2.3);
    // Neck, ruff and head with a feathered cap.
    Rellena(p, Poligono({{44, 40}, {50, 40}, {50, 49}, {44, 49}}), kCarne, 0.5);
    Gola(p, {47, 49}, 8);
    Cabeza(p, {47, 34}, kPeloRubio, false);
    QPainterPath pluma;
    pluma.moveTo(52, 24);
    pluma.cubicTo(58, 14, 66, 12, 70, 14);
    pluma.cubicTo(64, 16, 60, 20, 53, 26);
    Rellena(p, pluma, kAzul, 0.4);
    Rellena(p, Curva({{36, 27}, {42, 19}, {54, 19}, {59, 26}, {47, 28}}), Tela(ropa.capa, 36, 59),
            0.5);
    Galon(p, {37.5, 26.5}, {57.5, 26.5}, 1.2);
    // The right arm carries the suit sign.
    switch (palo) {
        // Coins and cups are drawn after the sleeve, so the object covers it, and the hand goes on
        // last.
        case 1:
            Brazo(p, {59, 55}, {68, 62}, ropa.principal);
            DibujaPinta(p, 1, {75, 52}, 11.5);
            Mano(p, {70, 61});
            break;
        case 2:
            Brazo(p, {59, 55}, {68, 66}, ropa.principal);
            DibujaPinta(p, 2, {74, 55}, 12);
            Mano(p, {72, 66});
            break;
        case 3:
            // Turned 180°, the sword points up. With length 84 about y = 52, its pommel ends at y
            // = 94 and its guard at about 77.2, so the hand at y = 80 lands on the grip. For
            // swords and clubs the sign goes first, so the arm and hand cover the grip.
            DibujaPinta(p, 3, {74, 52}, 84, 180);
            Brazo(p, {59, 55}, {70, 78}, ropa.principal);
            Mano(p, {74, 80});
            break;
        default:
            DibujaPinta(p, 4, {75, 80}, 90, 6);
            Brazo(p, {59, 55}, {70, 70}, ropa.principal);
            Mano(p, {74, 70});
            break;
    }
}

// ---------------------------------------------------------------------------- the Caballo

void DibujaCaballo(QPainter& p, int palo) {
    // Painted back to front: tail, far legs, body, head, mane, bridle, near legs, hooves, saddle
    // cloth, the rider's cape, doublet, leg and arm, head, hat, then the arm with the sign.
    const Ropa ropa = RopaDe(palo);
    const QColor pelaje(236, 230, 220);
    // The body's shading runs top to bottom across its own y range, 84 to 112, from near white to
    // grey-brown.
    QLinearGradient sombra(0, 84, 0, 112);
    sombra.setColorAt(0, QColor(250, 248, 244));
    sombra.setColorAt(1, QColor(190, 182, 170));
    // Tail.
    Rellena(p, Curva({{81, 90}, {90, 99}, {91, 116}, {86, 120}, {85, 106}, {79, 98}}), kGris, 0.5);
    // Far legs first, darker.
    const QColor lejos(205, 198, 186);
    Rellena(p, Poligono({{37, 104}, {43, 106}, {40, 118}, {32, 123}, {30, 120}, {36, 116}}), lejos);
    Rellena(p, Poligono({{70, 106}, {76, 106}, {77, 129}, {72, 129}}), lejos);
    // Body and neck.
    QPainterPath cuerpo;
    cuerpo.moveTo(30, 92);
    cuerpo.cubicTo(29, 80, 25, 72, 21, 63);
    cuerpo.lineTo(31, 56);
    cuerpo.cubicTo(37, 65, 42, 77, 48, 81);
    cuerpo.cubicTo(60, 79, 76, 79, 83, 87);
    cuerpo.cubicTo(88, 97, 85, 110, 76, 112);
    cuerpo.cubicTo(60, 115, 44, 115, 36, 110);
    cuerpo.cubicTo(31, 106, 30, 99, 30, 92);
    Rellena(p, cuerpo, sombra, 0.7);
    // Head, bowed towards the left.
    QPainterPath cabeza;
    cabeza.moveTo(21, 59);
    cabeza.cubicTo(16, 59, 9, 67, 6, 76);
    cabeza.cubicTo(5, 82, 10, 85, 13, 83);
    cabeza.cubicTo(17, 79, 24, 75, 30, 70);
    cabeza.closeSubpath();
    // Joining the jaw ellipse to the head shape gives the head and cheek a single outline.
    Rellena(p, cabeza.united(Elipse({23, 64}, 7, 6.5)), sombra, 0.7);
    Rellena(p, Poligono({{23, 57}, {25, 50}, {28, 57}}), pelaje, 0.5);
    p.setBrush(kNegro);
    p.setPen(Qt::NoPen);
    // The eye, then the nostril near the muzzle.
    p.drawEllipse(QPointF(20, 64), 1.2, 1.2);
    p.drawEllipse(QPointF(8.5, 79), 0.8, 0.6);
    // Mane.
    Rellena(p, Curva({{27, 55}, {33, 60}, {39, 71}, {46, 81}, {40, 79}, {33, 69}}), kGris, 0.4);
    // Nostril and mouth, then the bridle: a strap behind the cheek, a noseband and the reins.
    p.setPen(Trazo(0.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(7.5, 81), QPointF(11, 81.5));
    p.setPen(Trazo(0.8, kRojoOscuro));
    p.drawLine(QPointF(25, 58), QPointF(22.5, 70));
    p.drawLine(QPointF(9.5, 76), QPointF(16.5, 76.5));
    p.setPen(Trazo(0.6, kRojoOscuro));
    // The reins end at (49, 76), right under the rider's hand, which Mano draws later at the same
    // place.
    p.drawLine(QPointF(11.5, 80), QPointF(49, 76));
    // Near legs: the front one raised.
    Rellena(p, Poligono({{41, 107}, {48, 109}, {44, 119}, {38, 125}, {35, 122}, {40, 117}}),
            pelaje);
    Rellena(p, Poligono({{61, 109}, {68, 109}, {67, 129}, {62, 129}}), pelaje);
    p.setPen(Trazo(0.5));
    p.setBrush(kNegro);
    // Black hooves at the foot of each straight leg; the two ellipses are the raised front hooves.
    p.drawRect(QRectF(61.5, 128, 5, 3));
    p.drawRect(QRectF(71.5, 128, 6, 3));
    p.drawEllipse(QPointF(35, 123), 2.2, 1.8);
    p.drawEllipse(QPointF(32, 121.5), 2.2, 1.8);
    // Saddle cloth with its fringe.
    QPainterPath manta;
    manta.moveTo(46, 84);
    manta.lineTo(70, 84);
    manta.lineTo(72, 104);
    manta.lineTo(48, 106);
    manta.closeSubpath();
    Rellena(p, manta, Tela(ropa.capa, 46, 72), 0.6);
    Galon(p, {48, 104}, {71.5, 102.5}, 1.6);
    Galon(p, {46.5, 86}, {70, 86}, 1.2);
    // The rider: doublet, cape flying behind, leg down the horse's side.
    Rellena(p, Curva({{62, 57}, {74, 60}, {85, 71}, {88, 85}, {79, 81}, {66, 71}}),
            Tela(ropa.capa, 62, 90), 0.6);
    QPainterPath jubon;
    jubon.moveTo(50, 58);
    jubon.quadTo(57, 54, 64, 58);
    jubon.lineTo(66, 84);
    jubon.quadTo(57, 87, 48, 84);
    jubon.closeSubpath();
    Rellena(p, jubon, Tela(ropa.principal, 48, 66), 0.7);
    Galon(p, {57, 58}, {57, 85});
    Galon(p, {49, 80}, {65.5, 80}, 2);
    // The rider's visible leg and boot hang over the saddle cloth, so they are drawn after it.
    Rellena(p, Poligono({{51, 84}, {60, 84}, {56, 100}, {50, 99}}), Tela(ropa.calza, 50, 60));
    Rellena(p, Poligono({{50, 98}, {56, 99}, {55, 108}, {49, 108}}), kNegro, 0.5);
    Rellena(p, Curva({{46, 110}, {48, 106}, {56, 106}, {56, 110}}), kNegro, 0.4);
    // Near arm holds the reins.
    Brazo(p, {52, 61}, {49, 75}, ropa.principal);
    Mano(p, {49, 76}, 2.3);
    Rellena(p, Poligono({{54, 42}, {60, 42}, {60, 52}, {54, 52}}), kCarne, 0.5);
    Gola(p, {57, 54}, 7.5);
    Cabeza(p, {57, 39}, kPeloCastano, false);
    // A broad hat.
    Rellena(p, Elipse({57, 31}, 12, 3), kAzulOscuro, 0.5);
    Rellena(p, Curva({{50, 31}, {52, 23}, {62, 23}, {64, 31}}), Tela(kAzul, 50, 64), 0.5);
    Galon(p, {50.5, 29.5}, {63.5, 29.5}, 1.1);
    switch (palo) {
        case 1:
            Brazo(p, {63, 61}, {74, 50}, ropa.principal);
            DibujaPinta(p, 1, {79, 40}, 11);
            Mano(p, {75, 49});
            break;
        case 2:
            Brazo(p, {63, 61}, {74, 50}, ropa.principal);
            DibujaPinta(p, 2, {79, 38}, 11.5);
            Mano(p, {76, 49});
            break;
        case 3:
            // At 200° the 64-long sword points up and slightly to the right above the raised hand.
            DibujaPinta(p, 3, {78, 30}, 64, 200);
            Brazo(p, {63, 61}, {71, 52}, ropa.principal);
            Mano(p, {72, 55});
            break;
        default:
            DibujaPinta(p, 4, {79, 32}, 56, 18);
            Brazo(p, {63, 61}, {72, 52}, ropa.principal);
            Mano(p, {74, 53});
            break;
    }
}

// -------------------------------------------------------------------------------- the Rey

void DibujaRey(QPainter& p, int palo) {
    // The colours are indexed by palo − 1, so this function needs palo in 1..4. For copas (2), for
    // example, the robe is blue and the mantle red.
    const QColor verde(45, 125, 70);
    const QColor tunicas[] = {kRojo, kAzul, verde, kRojo};
    const QColor mantos[] = {kAzul, kRojo, kRojo, verde};
    // The sleeves take the robe's colour.
    const QColor manga = tunicas[palo - 1];
    // Mantle, blue outside, behind the robe.
    Rellena(p, Curva({{34, 50}, {24, 80}, {20, 126}, {48, 130}, {78, 126}, {72, 80}, {62, 50}}),
            Tela(mantos[palo - 1], 20, 78), 0.7);
    // Robe down to the feet.
    QPainterPath tunica;
    tunica.moveTo(36, 52);
    tunica.quadTo(48, 47, 60, 52);
    tunica.lineTo(66, 126);
    tunica.quadTo(48, 130, 30, 126);
    tunica.closeSubpath();
    Rellena(p, tunica, Tela(tunicas[palo - 1], 30, 66), 0.7);
    Galon(p, {48, 53}, {48, 128}, 2.2);
    Galon(p, {31, 124}, {65, 124}, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmarilloOscuro);
    // Five gold buttons down the robe's front, at y = 88, 96, 104, 112 and 120.
    for (double y = 88; y < 122; y += 8) p.drawEllipse(QPointF(48, y), 1.2, 1.2);
    Galon(p, {36.5, 76}, {59.5, 76}, 2.6);
    Rellena(p, Curva({{35, 130}, {37, 127}, {45, 127}, {46, 132}}), kNegro, 0.5);
    Rellena(p, Curva({{50, 132}, {51, 127}, {59, 127}, {61, 130}}), kNegro, 0.5);
    // Ermine cape over the shoulders.
    Rellena(p, Curva({{33, 52}, {48, 46}, {63, 52}, {65, 62}, {48, 66}, {31, 62}}), kBlanco, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kNegro);
    // Black ermine spots on the white cape.
    for (const QPointF& q :
         {QPointF(37, 57), QPointF(43, 61), QPointF(53, 61), QPointF(59, 57), QPointF(48, 57)})
        p.drawEllipse(q, 0.8, 1.4);
    // Left hand holds the mantle's edge.
    Brazo(p, {36, 56}, {35, 80}, manga, 4);
    Mano(p, {35, 82});
    // Neck, head, beard and crown.
    Cabeza(p, {48, 35}, kGris, true);
    // The crown has four tips, at x = 38, 45, 51 and 58, with dips between them; each tip gets a
    // gold ball below.
    QPainterPath corona;
    corona.moveTo(39, 29);
    corona.lineTo(38, 17);
    corona.lineTo(42, 23);
    corona.lineTo(45, 14);
    corona.lineTo(48, 22);
    corona.lineTo(51, 14);
    corona.lineTo(54, 23);
    corona.lineTo(58, 17);
    corona.lineTo(57, 29);
    corona.closeSubpath();
    QLinearGradient oro(0, 14, 0, 30);
    oro.setColorAt(0, QColor(255, 230, 120));
    oro.setColorAt(1, kAmarilloOscuro);
    Rellena(p, corona, oro, 0.6);
    for (const QPointF& q : {QPointF(38, 17), QPointF(45, 14), QPointF(51, 14), QPointF(58, 17)})
        Rellena(p, Elipse(q, 1.3, 1.3), kAmarillo, 0.4);
    // A band across the crown's base, set with red, blue and green stones.
    Rellena(p, Poligono({{39, 25.5}, {57, 25.5}, {57, 29}, {39, 29}}), kAmarilloOscuro, 0.4);
    Rellena(p, Elipse({48, 27.2}, 1.7, 1.3), kRojo, 0.4);
    Rellena(p, Elipse({42.5, 27.2}, 1.2, 1.1), kAzul, 0.3);
    Rellena(p, Elipse({53.5, 27.2}, 1.2, 1.1), kVerde, 0.3);
    switch (palo) {
        case 1:
            Brazo(p, {60, 57}, {68, 72}, manga, 4);
            DibujaPinta(p, 1, {74, 64}, 11.5);
            Mano(p, {69, 73});
            break;
        case 2:
            Brazo(p, {60, 57}, {68, 72}, manga, 4);
            DibujaPinta(p, 2, {73, 62}, 12);
            Mano(p, {70, 73});
            break;
        case 3:
            // As with the Sota, the 86-long sword turned 180° about y = 52 puts the guard at about
            // 77.8 and the pommel at 95, so the hand at y = 80 holds the grip.
            DibujaPinta(p, 3, {73, 52}, 86, 180);
            Brazo(p, {60, 57}, {69, 78}, manga, 4);
            Mano(p, {73, 80});
            break;
        default:
            DibujaPinta(p, 4, {74, 62}, 74, 8);
            Brazo(p, {60, 57}, {69, 74}, manga, 4);
            Mano(p, {73, 75});
            break;
    }
}

}  // namespace

// Number 10 draws the Sota, 11 the Caballo, and any other value the Rey. All three draw in card
// coordinates on the painter they are given.
void DibujaFigura(QPainter& p, int palo, int numero) {
    switch (numero) {
        case 10:
            DibujaSota(p, palo);
            break;
        case 11:
            DibujaCaballo(p, palo);
            break;
        default:
            DibujaRey(p, palo);
            break;
    }
}

}  // namespace generador
