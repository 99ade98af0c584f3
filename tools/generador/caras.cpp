// The strip of the signs' faces: a cartoon man with short brown hair in a blue shirt, on the
// green behind the seats, and the pieces that change him: other eyes, mouths, eyebrows, a
// wink, shrugged shoulders, the whole head tilted, lifted or turned (also with a woman's
// hair), the shirts of the other seats, the woman's hair as a mask and an image, and the
// four card backs held in front of the chest. Every piece is cut from a whole face drawn in
// that pose, so that it meets the face around it without a seam.

#include <cmath>
#include <filesystem>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "generador.h"
#include "table/mus/caras_mus.h"

namespace {

using vdr::PiezaCara;

// Every face is drawn at four times its size and then smoothly scaled down. The drawing functions
// work in face coordinates, 170 × 141, because the painter is scaled by this factor.
constexpr int kEscala = 4;

const QColor kPiel(240, 196, 160);
const QColor kPielSombra(214, 160, 124);
const QColor kContorno(92, 52, 32);
const QColor kPeloHombre(112, 66, 30);
const QColor kPeloMujer(196, 142, 52);
const QColor kLabio(188, 70, 70);
const QColor kAzul(40, 84, 196);
const QColor kRojo(200, 36, 36);
const QColor kAmarillo(236, 200, 30);

// These enums choose among the drawing branches in DibujaOjo, DibujaBoca, DibujaCabeza and Torso.
enum class Ojos { Frente, Abajo, Izquierda, Derecha, Cerrados };
enum class Boca { Normal, Lengua, Dientes, Lado, LenguaEsquina, MuerdeLabio, Fruncidos };
enum class Cabeza { Recta, Inclinada, Barbilla, Girada };
enum class Hombros { Normales, Derecho, Ambos };

// The defaults give the base face of piece 51. DibujaTira copies it and changes one or two fields
// for each other piece.
struct Pose {
    QColor camisa = kAzul;
    Ojos ojos = Ojos::Frente;
    bool guino = false;
    Boca boca = Boca::Normal;
    bool cejasAlzadas = false;
    Hombros hombros = Hombros::Normales;
    Cabeza cabeza = Cabeza::Recta;
    bool mujer = false;
    bool cartas = false;
};

// Round caps and joins for every outline drawn with it.
QPen Trazo(const QColor& c, double ancho) {
    QPen pen(c, ancho);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The shoulders' outline: the shirt never reaches above row 117 while they rest, so that
// the whole-head pieces (down to row 116) never carry a shirt colour; shrugged, they stay
// below row 113, where their own pieces begin.
QPainterPath Torso(Hombros hombros) {
    // Both shoulders rise only for Ambos. Derecho raises the right one alone, and Normales raises
    // neither.
    const bool izquierdo = hombros == Hombros::Ambos;
    const bool derecho = hombros != Hombros::Normales;
    QPainterPath t;
    // The outline runs from x −2 to 172, past both edges of the 170-wide face. The fill therefore
    // reaches both sides, and its stroke falls outside the picture.
    t.moveTo(-2, 142);
    if (izquierdo) {
        t.lineTo(-2, 118);
        t.cubicTo(10, 113.5, 40, 113.5, 60, 116.5);
    } else {
        t.lineTo(-2, 138);
        t.cubicTo(12, 126, 36, 119, 60, 117.5);
    }
    t.lineTo(110, 117.5);
    if (derecho) {
        t.cubicTo(130, 113.5, 160, 113.5, 172, 118);
    } else {
        t.cubicTo(134, 119, 158, 126, 172, 138);
    }
    t.lineTo(172, 142);
    t.closeSubpath();
    return t;
}

void DibujaCuerpo(QPainter& p, const Pose& pose) {
    // The neck, under the head and the collar.
    p.setPen(Trazo(kContorno, 0.8));
    p.setBrush(kPiel);
    // The neck is drawn first, so the shirt, which starts near row 117.5, covers its lower end
    // down to row 122.
    p.drawRect(QRectF(71, 88, 28, 34));

    QLinearGradient luz(0, 112, 0, 141);
    luz.setColorAt(0, pose.camisa.lighter(118));
    luz.setColorAt(1, pose.camisa.darker(125));
    p.setPen(Trazo(pose.camisa.darker(170), 1.2));
    p.setBrush(luz);
    p.drawPath(Torso(pose.hombros));
    // The open collar: a skin V and its two white flaps.
    QPainterPath uve;
    uve.moveTo(74, 117.8);
    uve.lineTo(85, 132);
    uve.lineTo(96, 117.8);
    uve.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kPiel);
    p.drawPath(uve);
    p.setPen(Trazo(QColor(150, 150, 150), 0.8));
    p.setBrush(QColor(250, 250, 250));
    QPainterPath solapaI;
    solapaI.moveTo(66, 118);
    solapaI.lineTo(74, 118);
    solapaI.lineTo(84, 132);
    solapaI.lineTo(70, 126);
    solapaI.closeSubpath();
    p.drawPath(solapaI);
    QPainterPath solapaD;
    solapaD.moveTo(104, 118);
    solapaD.lineTo(96, 118);
    solapaD.lineTo(86, 132);
    solapaD.lineTo(100, 126);
    solapaD.closeSubpath();
    p.drawPath(solapaD);
}

// Four card backs held upright at the chest, filling their whole piece, and the hands that
// hold them: the piece is copied opaque onto every shirt colour.
void DibujaCartas(QPainter& p) {
    // The cards stand 11.5 apart and are 12.5 wide, so each overlaps the next by 1; the last is
    // half a pixel wider. From row 120 they run 30 rows down, past the face's 141st row, to fill
    // their piece to its bottom.
    const double xs[] = {62, 73.5, 85, 96.5};
    for (int i = 0; i < 4; ++i) {
        const QRectF carta(xs[i], 120, 12.5 + (i == 3 ? 0.5 : 0), 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 246));
        p.drawRect(carta);
        p.setBrush(QColor(170, 28, 34));
        // The panel is inset on three sides only; its bottom edge lies below the picture anyway.
        const QRectF panel = carta.adjusted(1.6, 1.6, -1.6, 0);
        p.drawRect(panel);
        p.save();
        p.setClipRect(panel);
        p.setPen(Trazo(QColor(236, 150, 140), 0.6));
        // Lines in both diagonals form a lattice. The loop spans −40 to 40 around the panel's left
        // edge, wider than the panel, so the clip bounds the pattern rather than the loop.
        for (double k = -40; k < 40; k += 4) {
            p.drawLine(QPointF(panel.left() + k, panel.top()),
                       QPointF(panel.left() + k + 30, panel.top() + 30));
            p.drawLine(QPointF(panel.left() + k, panel.top()),
                       QPointF(panel.left() + k - 30, panel.top() + 30));
        }
        p.restore();
        p.setPen(Trazo(QColor(60, 40, 40), 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(carta);
    }
    // The hands: a fist on each side with the thumbs over the cards.
    p.setPen(Trazo(kContorno, 0.8));
    p.setBrush(kPiel);
    // The fists sit over the outer cards, with the thumb bars just above them at row 128.
    p.drawRoundedRect(QRectF(60.5, 131, 16, 12), 5, 5);
    p.drawRoundedRect(QRectF(93.5, 131, 16, 12), 5, 5);
    p.drawRoundedRect(QRectF(70, 128, 11, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(89, 128, 11, 5), 2.5, 2.5);
    p.setPen(Trazo(kPielSombra.darker(110), 0.6));
    for (double x : {64.5, 68.5, 72.5}) p.drawLine(QPointF(x, 136), QPointF(x, 141));
    for (double x : {97.5, 101.5, 105.5}) p.drawLine(QPointF(x, 136), QPointF(x, 141));
}

// The woman's hair: a crown over the man's short hair, a fringe above the eyebrows and two
// falls to the shoulders that hide the ears; the face and the neck show between them.
QPainterPath PeloMujer() {
    // The outer outline minus the face window leaves a ring of hair. The crown and the falls go
    // around it, and the fringe is the window's wavy top edge.
    QPainterPath contorno;
    contorno.moveTo(41, 99);
    contorno.cubicTo(36, 80, 37, 58, 40, 40);
    contorno.cubicTo(44, 14, 64, 6, 85, 6);
    contorno.cubicTo(106, 6, 126, 14, 130, 40);
    contorno.cubicTo(133, 58, 134, 80, 129, 99);
    contorno.cubicTo(124, 96, 117, 99, 112, 96);
    contorno.lineTo(58, 96);
    contorno.cubicTo(53, 99, 46, 96, 41, 99);
    contorno.closeSubpath();
    QPainterPath cara;
    cara.moveTo(57, 96);
    cara.cubicTo(57, 70, 55, 50, 60, 38);
    // The fringe, in three soft waves.
    cara.cubicTo(67, 42, 72, 36, 78, 39);
    cara.cubicTo(84, 34, 90, 41, 96, 37);
    cara.cubicTo(102, 40, 106, 35, 110, 38);
    cara.cubicTo(115, 50, 113, 70, 113, 96);
    cara.closeSubpath();
    return contorno.subtracted(cara);
}

void DibujaPeloMujer(QPainter& p) {
    // No turn offset is taken. On a turned head the hair stays in place while the face and
    // features shift under it.
    const QPainterPath pelo = PeloMujer();
    QLinearGradient brillo(0, 6, 0, 100);
    brillo.setColorAt(0, kPeloMujer.lighter(125));
    brillo.setColorAt(1, kPeloMujer.darker(115));
    p.setPen(Trazo(kPeloMujer.darker(160), 1.0));
    p.setBrush(brillo);
    p.drawPath(pelo);
    p.save();
    p.setClipPath(pelo);
    p.setPen(Trazo(kPeloMujer.darker(135), 0.8));
    // Seven strands run on each side, mirrored around x 85: 44 + i·4.2 on the left against 126 −
    // i·4.2 on the right, all clipped to the hair.
    for (int i = 0; i < 7; ++i) {
        const double x = 44 + i * 4.2;
        p.drawLine(QPointF(x + 6, 30), QPointF(x - 1, 95));
        p.drawLine(QPointF(126 - i * 4.2 - 6, 30), QPointF(126 - i * 4.2 + 1, 95));
    }
    p.drawArc(QRectF(52, 12, 66, 40), 30 * 16, 120 * 16);
    p.restore();
}

void DibujaPeloHombre(QPainter& p, double giro) {
    QPainterPath pelo;
    // The turn moves only some points, and by 0.3 to 0.5 of it, so the hair slides less than the
    // features.
    pelo.moveTo(52 + giro * 0.3, 58);
    pelo.cubicTo(48, 30, 62, 13, 85 + giro * 0.4, 13);
    pelo.cubicTo(108, 13, 122, 30, 118 + giro * 0.3, 58);
    pelo.lineTo(115, 58);
    pelo.cubicTo(114, 44, 112, 38, 106, 33);
    pelo.cubicTo(96, 35, 80, 29, 72 + giro * 0.5, 31);
    pelo.cubicTo(64, 33, 58, 40, 56, 58);
    pelo.closeSubpath();
    p.setPen(Trazo(kPeloHombre.darker(150), 1.0));
    p.setBrush(kPeloHombre);
    p.drawPath(pelo);
    p.setPen(Trazo(kPeloHombre.lighter(135), 0.8));
    p.drawArc(QRectF(62 + giro * 0.4, 17, 44, 22), 40 * 16, 100 * 16);
    p.drawArc(QRectF(70 + giro * 0.4, 19, 30, 16), 50 * 16, 80 * 16);
}

void DibujaOjo(QPainter& p, QPointF c, double rx, Ojos ojos, bool cerrado) {
    // A closed eye, from a wink or from the pose, is a lid curve with three lashes. It returns
    // before any white is drawn.
    if (cerrado || ojos == Ojos::Cerrados) {
        p.setPen(Trazo(kContorno, 1.3));
        p.setBrush(Qt::NoBrush);
        QPainterPath parpado;
        parpado.moveTo(c.x() - rx, c.y());
        parpado.quadTo(c.x(), c.y() + 4.5, c.x() + rx, c.y());
        p.drawPath(parpado);
        for (int k = -1; k <= 1; ++k)
            p.drawLine(QPointF(c.x() + k * rx * 0.55, c.y() + 2.6),
                       QPointF(c.x() + k * rx * 0.75, c.y() + 4.8));
        return;
    }
    p.setPen(Trazo(kContorno, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(c, rx, 4.8);
    QPointF iris = c;
    // A sideways iris keeps 3.6 of the half-width: with rx 8 it moves by 4.4, with rx 6.4 by 2.8.
    // The clip below trims it to the white.
    if (ojos == Ojos::Abajo) iris += QPointF(0, 1.8);
    if (ojos == Ojos::Izquierda) iris += QPointF(-rx + 3.6, 0);
    if (ojos == Ojos::Derecha) iris += QPointF(rx - 3.6, 0);
    p.save();
    QPainterPath blanco;
    blanco.addEllipse(c, rx, 4.8);
    p.setClipPath(blanco);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 120, 60));
    p.drawEllipse(iris, 3.4, 3.4);
    p.setBrush(Qt::black);
    p.drawEllipse(iris, 1.7, 1.7);
    p.setBrush(Qt::white);
    p.drawEllipse(iris + QPointF(-1, -1.1), 0.8, 0.8);
    if (ojos == Ojos::Abajo) {
        // The upper lid comes down over a lowered gaze.
        p.setBrush(kPiel);
        // A skin bar from 6 above the centre to 1.4 above it covers the top of the white.
        p.drawRect(QRectF(c.x() - rx - 1, c.y() - 6, 2 * rx + 2, 4.6));
    }
    p.restore();
    p.setPen(Trazo(kContorno, 1.3));
    p.setBrush(Qt::NoBrush);
    // The control point sits at 1.9 times tapa. A normal lid therefore arcs about 9.1 above the
    // centre. For Abajo it lands at −1.4 × 1.9 + 2.4 ≈ −0.26, almost flat and just below the lid's
    // ends at −0.4.
    const double tapa = ojos == Ojos::Abajo ? -1.4 : -4.8;
    QPainterPath arriba;
    arriba.moveTo(c.x() - rx, c.y() + (ojos == Ojos::Abajo ? -0.4 : 0));
    arriba.quadTo(c.x(), c.y() + tapa * 1.9 + (ojos == Ojos::Abajo ? 2.4 : 0), c.x() + rx,
                  c.y() + (ojos == Ojos::Abajo ? -0.4 : 0));
    p.drawPath(arriba);
}

void DibujaCejas(QPainter& p, bool alzadas, bool guino, double giro) {
    // Raised brows sit at row 40 with a deeper arch of 6; resting brows sit at row 47 with an arch
    // of 3.
    const double y = alzadas ? 40 : 47;
    const double curva = alzadas ? 6 : 3;
    p.setPen(Trazo(kPeloHombre.darker(140), 2.6));
    p.setBrush(Qt::NoBrush);
    for (int lado = 0; lado < 2; ++lado) {
        const double cx = (lado == 0 ? 71 : 99) + giro;
        // The winking eye's brow comes down a little.
        const double baja = guino && lado == 0 ? 2.5 : 0;
        QPainterPath ceja;
        ceja.moveTo(cx - 9, y + 2 + baja);
        ceja.quadTo(cx, y - curva + baja, cx + 9, y + 2 + baja);
        p.drawPath(ceja);
    }
    if (alzadas) {
        p.setPen(Trazo(kPielSombra.darker(115), 1.0));
        // Three forehead lines run at rows 32.5, 35.1 and 37.7, each 1.5 shorter at both ends than
        // the one before.
        for (int k = 0; k < 3; ++k) {
            QPainterPath arruga;
            const double ya = 32.5 + k * 2.6;
            arruga.moveTo(70 + giro + k * 1.5, ya + 1.2);
            arruga.quadTo(85 + giro, ya - 1.6, 100 + giro - k * 1.5, ya + 1.2);
            p.drawPath(arruga);
        }
    }
}

void DibujaNariz(QPainter& p, double giro, bool levantada) {
    p.setPen(Trazo(kPielSombra.darker(125), 1.3));
    p.setBrush(Qt::NoBrush);
    const double x = 85 + giro;
    QPainterPath nariz;
    // Only a positive turn draws the profile nose, and only Girada sets one, with 8.
    if (giro > 0) {
        // In profile towards the turn.
        nariz.moveTo(x - 1, 60);
        nariz.quadTo(x + 7, 70, x + 5, 74);
        nariz.quadTo(x + 1, 75, x - 2, 73);
    } else {
        nariz.moveTo(x - 2, 61);
        nariz.quadTo(x - 4, 70, x - 5, 73);
        nariz.quadTo(x, 77, x + 5, 73);
    }
    p.drawPath(nariz);
    // The nostrils show only on the lifted chin.
    if (levantada) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 60, 50));
        p.drawEllipse(QPointF(x - 3, 73.4), 1.6, 1.0);
        p.drawEllipse(QPointF(x + 3, 73.4), 1.6, 1.0);
    }
}

void DibujaBoca(QPainter& p, Boca boca, double giro) {
    // Every mouth is centred at x 85 plus the turn, at row 88.
    const double x = 85 + giro;
    const double y = 88;
    p.setBrush(Qt::NoBrush);
    switch (boca) {
        case Boca::Normal: {
            p.setPen(Trazo(kLabio.darker(130), 2.0));
            QPainterPath b;
            b.moveTo(x - 10, y - 1);
            b.quadTo(x, y + 4, x + 10, y - 1);
            p.drawPath(b);
            break;
        }
        // The tongue ellipse is centred 7 below the mouth and clipped to the open mouth, so only
        // its top shows, in the mouth's lower half.
        case Boca::Lengua: {
            p.setPen(Trazo(kLabio.darker(140), 1.4));
            p.setBrush(QColor(90, 20, 26));
            p.drawEllipse(QPointF(x, y + 1), 8.5, 7);
            p.save();
            QPainterPath hueco;
            hueco.addEllipse(QPointF(x, y + 1), 8.5, 7);
            p.setClipPath(hueco);
            p.setPen(Trazo(QColor(180, 60, 80), 0.8));
            p.setBrush(QColor(236, 110, 130));
            p.drawEllipse(QPointF(x, y + 7), 7, 5.5);
            p.restore();
            break;
        }
        case Boca::Dientes: {
            p.setPen(Trazo(kLabio.darker(120), 1.6));
            p.setBrush(kLabio);
            p.drawRoundedRect(QRectF(x - 11, y - 4.5, 22, 9), 4.5, 4.5);
            p.setPen(Trazo(QColor(170, 170, 170), 0.6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(x - 8.5, y - 2.4, 17, 4.8));
            // The bound of 4.3 sits just past 4.25, so the third line at +4.25 is always drawn,
            // after the lines at −4.25 and 0.
            for (double k = -4.25; k <= 4.3; k += 4.25)
                p.drawLine(QPointF(x + k, y - 2.4), QPointF(x + k, y + 2.4));
            p.drawLine(QPointF(x - 8.5, y), QPointF(x + 8.5, y));
            break;
        }
        case Boca::Lado: {
            p.setPen(Trazo(kLabio.darker(130), 2.0));
            QPainterPath b;
            b.moveTo(x - 6, y + 1);
            b.cubicTo(x, y + 2, x + 8, y + 1, x + 13, y - 4);
            p.drawPath(b);
            p.setPen(Trazo(kPielSombra, 1.0));
            p.drawArc(QRectF(x + 12, y - 7, 5, 8), -60 * 16, 120 * 16);
            break;
        }
        case Boca::LenguaEsquina: {
            p.setPen(Trazo(QColor(180, 60, 80), 0.8));
            p.setBrush(QColor(236, 110, 130));
            p.drawEllipse(QPointF(x + 9, y + 2.5), 3.8, 3.2);
            p.setPen(Trazo(kLabio.darker(130), 2.0));
            p.setBrush(Qt::NoBrush);
            QPainterPath b;
            b.moveTo(x - 10, y - 1);
            b.quadTo(x - 1, y + 3, x + 9, y);
            p.drawPath(b);
            break;
        }
        case Boca::MuerdeLabio: {
            p.setPen(Trazo(kLabio.darker(120), 1.2));
            p.setBrush(kLabio);
            p.drawEllipse(QPointF(x, y + 2.5), 9, 3.5);
            p.setPen(Trazo(QColor(170, 170, 170), 0.6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(x - 6, y - 1.2, 12, 3.8));
            p.drawLine(QPointF(x, y - 1.2), QPointF(x, y + 2.6));
            p.drawLine(QPointF(x - 3, y - 1.2), QPointF(x - 3, y + 2.6));
            p.drawLine(QPointF(x + 3, y - 1.2), QPointF(x + 3, y + 2.6));
            p.setPen(Trazo(kLabio.darker(130), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(x - 8, y - 1.6), QPointF(x + 8, y - 1.6));
            break;
        }
        case Boca::Fruncidos: {
            p.setPen(Trazo(kLabio.darker(140), 1.2));
            p.setBrush(kLabio);
            p.drawEllipse(QPointF(x, y), 4.6, 4.0);
            p.setPen(Trazo(kLabio.darker(170), 0.8));
            p.drawEllipse(QPointF(x, y), 1.4, 1.0);
            // Six pucker lines radiate at 60° steps between two ellipses that are slightly flatter
            // in y than in x.
            for (int k = 0; k < 6; ++k) {
                const double a = k * M_PI / 3;
                p.drawLine(QPointF(x + 2.2 * std::cos(a), y + 1.9 * std::sin(a)),
                           QPointF(x + 4.0 * std::cos(a), y + 3.4 * std::sin(a)));
            }
            break;
        }
    }
}

// The head, drawn in its own frame: the pose tilts, lifts or turns that frame over the neck.
void DibujaCabeza(QPainter& p, const Pose& pose) {
    // The state is saved and restored so the head's transform never reaches the body drawn before
    // it or the cards drawn after it.
    p.save();
    double giro = 0;
    bool levantada = false;
    switch (pose.cabeza) {
        case Cabeza::Recta:
            break;
        case Cabeza::Inclinada:
            // Inclinada rotates the whole head 12° around (85, 60).
            p.translate(85, 60);
            p.rotate(12);
            p.translate(-85, -60);
            break;
        case Cabeza::Barbilla:
            // Lifted: the chin comes forward, the features ride up the face.
            p.translate(85, 14);
            p.scale(1.0, 0.93);
            p.translate(-85, -18);
            levantada = true;
            break;
        case Cabeza::Girada:
            // Girada keeps the frame as it is. Instead every feature shifts by the turn, 8, and
            // the outline by fractions of it.
            giro = 8;
            break;
    }
    // Ears, the near one hidden by the turn.
    p.setPen(Trazo(kContorno, 1.0));
    p.setBrush(kPiel);
    // The ear at x 119 is drawn only on an unturned head. The other ear moves by half the turn.
    if (giro == 0) p.drawEllipse(QPointF(119, 62), 5.5, 9);
    p.drawEllipse(QPointF(51 + giro * 0.5, 62), 5.5, 9);
    // The face.
    QPainterPath cara;
    cara.moveTo(85 + giro * 0.3, 20);
    cara.cubicTo(108 + giro * 0.5, 20, 119, 36, 119, 58);
    cara.cubicTo(119, 82, 104 + giro, 100, 85 + giro * 0.8, 100);
    cara.cubicTo(66 + giro * 0.6, 100, 51 + giro * 0.3, 82, 51 + giro * 0.3, 58);
    cara.cubicTo(51, 36, 62, 20, 85 + giro * 0.3, 20);
    QRadialGradient sombra(QPointF(78 + giro, 52), 56);
    sombra.setColorAt(0, kPiel.lighter(106));
    sombra.setColorAt(0.8, kPiel);
    sombra.setColorAt(1, kPielSombra);
    p.setPen(Trazo(kContorno, 1.1));
    p.setBrush(sombra);
    p.drawPath(cara);
    // Cheeks, never past the face's outline.
    p.save();
    // Intersecting with the face path keeps the blush and the chin shade inside the outline.
    p.setClipPath(cara, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 150, 130, 90));
    p.drawEllipse(QPointF(64 + giro, 76), 6, 4);
    p.drawEllipse(QPointF(106 + giro, 76), 6, 4);
    if (levantada) {
        // The underside of the lifted chin, a soft shade along the jaw.
        p.setBrush(QColor(200, 140, 110, 120));
        p.drawEllipse(QPointF(85, 100), 16, 4);
    }
    p.restore();

    // The hair comes after the face and before the brows and eyes, so the brows are drawn over the
    // fringe.
    if (pose.mujer) {
        DibujaPeloMujer(p);
    } else {
        DibujaPeloHombre(p, giro);
    }
    DibujaCejas(p, pose.cejasAlzadas, pose.guino, giro);
    // When the head is turned, the eye at 99 narrows to 6.4 and moves by 1.2 times the turn, to
    // 108.6. Only the eye at 71 takes the wink.
    const double rxLejano = giro > 0 ? 6.4 : 8;
    DibujaOjo(p, QPointF(71 + giro, 58.5), 8, pose.ojos, pose.guino);
    DibujaOjo(p, QPointF(99 + giro * 1.2, 58.5), rxLejano, pose.ojos, false);
    DibujaNariz(p, giro, levantada);
    DibujaBoca(p, pose.boca, giro);
    p.restore();
}

// The whole face in a pose, 170 × 141.
QImage Cara(const Pose& pose) {
    // The face is filled with the seat's green first, so antialiased edges blend into it. The body
    // comes next, then the head over the neck, then the cards over the collar.
    QImage grande(vdr::kAnchoCara * kEscala, vdr::kAltoCara * kEscala, QImage::Format_RGB32);
    grande.fill(QColor(QRgb(vdr::kVerdeCara)));
    QPainter p(&grande);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kEscala, kEscala);
    DibujaCuerpo(p, pose);
    DibujaCabeza(p, pose);
    if (pose.cartas) DibujaCartas(p);
    p.end();
    // The 4× picture is smoothly scaled down to 170 × 141, and the result is kept in RGB32.
    return grande
        .scaled(vdr::kAnchoCara, vdr::kAltoCara, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Cuts the piece's landing rectangle out of the face and lays it at its place in the strip.
void Pon(QPainter& tira, int numero, const QImage& cara) {
    // An unknown number yields no piece, and then nothing is drawn. Otherwise the rectangle at x,
    // y of the face is laid unscaled at ox, oy in the strip.
    const PiezaCara* pieza = vdr::PiezaDeCara(numero);
    if (!pieza) return;
    tira.drawImage(QPoint(pieza->ox, pieza->oy), cara,
                   QRect(pieza->x, pieza->y, pieza->ancho, pieza->alto));
}

// The hair alone, drawn hard-edged: black on white as the mask that opens its place, and
// the hair on black as the image laid into it.
void PonPelo(QPainter& tira) {
    // A transparent layer holds only the woman's hair, so its alpha marks exactly where the hair
    // covers.
    QImage capa(vdr::kAnchoCara * kEscala, vdr::kAltoCara * kEscala, QImage::Format_ARGB32);
    capa.fill(Qt::transparent);
    {
        QPainter p(&capa);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kEscala, kEscala);
        DibujaPeloMujer(p);
    }
    const QImage pelo = capa.scaled(vdr::kAnchoCara, vdr::kAltoCara, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    const PiezaCara& m = vdr::kMascaraPelo;
    const PiezaCara& i = vdr::kImagenPelo;
    QImage mascara(m.ancho, m.alto, QImage::Format_RGB32);
    QImage imagen(i.ancho, i.alto, QImage::Format_RGB32);
    for (int y = 0; y < m.alto; ++y) {
        for (int x = 0; x < m.ancho; ++x) {
            const QRgb c = pelo.pixel(m.x + x, m.y + y);
            // Pixels at least half covered, with alpha 128 or more, count as hair; the rest are
            // left to the face around them.
            const bool hay = qAlpha(c) >= 128;
            mascara.setPixel(x, y, hay ? 0xFF000000 : 0xFFFFFFFF);
            // Straight colour from the premultiplied edge, so the XOR lays the hair's own tone.
            const int a = std::max(1, qAlpha(c));
            // Outside the hair the image is black, so laying it by XOR leaves those strip pixels
            // as they were.
            imagen.setPixel(
                x, y,
                hay ? qRgb(std::min(255, qRed(c) * 255 / a), std::min(255, qGreen(c) * 255 / a),
                           std::min(255, qBlue(c) * 255 / a))
                    : 0xFF000000);
        }
    }
    tira.drawImage(m.ox, m.oy, mascara);
    tira.drawImage(i.ox, i.oy, imagen);
}

QImage DibujaTira() {
    QImage tira(vdr::kAnchoTiraSenas, vdr::kAltoTiraSenas, QImage::Format_RGB32);
    // The strip's background fills every place that no piece covers.
    tira.fill(QColor(QRgb(vdr::kFondoTiraSenas)));
    QPainter t(&tira);
    Pose base;
    // Piece 51 is the base face; pieces 52 and 53 repeat it in the red and yellow shirts.
    Pon(t, 51, Cara(base));
    {
        Pose roja = base;
        roja.camisa = kRojo;
        Pon(t, 52, Cara(roja));
        Pose amarilla = base;
        amarilla.camisa = kAmarillo;
        Pon(t, 53, Cara(amarilla));
    }
    const std::pair<int, Ojos> ojos[] = {
        {61, Ojos::Abajo}, {62, Ojos::Izquierda}, {63, Ojos::Derecha}, {1, Ojos::Cerrados}};
    for (const auto& [numero, o] : ojos) {
        Pose pose = base;
        pose.ojos = o;
        Pon(t, numero, Cara(pose));
    }
    const std::pair<int, Boca> bocas[] = {{3, Boca::Lengua},      {4, Boca::Dientes},
                                          {5, Boca::Lado},        {6, Boca::LenguaEsquina},
                                          {7, Boca::MuerdeLabio}, {9, Boca::Fruncidos}};
    for (const auto& [numero, b] : bocas) {
        Pose pose = base;
        pose.boca = b;
        Pon(t, numero, Cara(pose));
    }
    {
        Pose cejas = base;
        cejas.cejasAlzadas = true;
        Pon(t, 8, Cara(cejas));
        Pose guino = base;
        guino.guino = true;
        Pon(t, 10, Cara(guino));
    }
    // One shoulder's pieces (11..13) share the strip with the right half of both shoulders'
    // (14..16): a shrug of the right shoulder alone is that half.
    const std::pair<int, QColor> camisas[] = {{14, kRojo}, {15, kAzul}, {16, kAmarillo}};
    for (const auto& [numero, color] : camisas) {
        Pose pose = base;
        pose.camisa = color;
        pose.hombros = Hombros::Derecho;
        // Pieces 11 to 13 take the right-shoulder shrug in red, blue and yellow; for red, 14 − 3 =
        // 11.
        Pon(t, numero - 3, Cara(pose));
    }
    for (const auto& [numero, color] : camisas) {
        Pose pose = base;
        pose.camisa = color;
        pose.hombros = Hombros::Ambos;
        Pon(t, numero, Cara(pose));
    }
    const std::pair<int, Cabeza> cabezas[] = {
        {18, Cabeza::Inclinada}, {20, Cabeza::Barbilla}, {22, Cabeza::Girada}};
    // Each head pose is drawn twice: the man at 18, 20 and 22, and the woman one number lower, at
    // 17, 19 and 21.
    for (const auto& [numero, c] : cabezas) {
        Pose hombre = base;
        hombre.cabeza = c;
        Pon(t, numero, Cara(hombre));
        Pose mujer = hombre;
        mujer.mujer = true;
        Pon(t, numero - 1, Cara(mujer));
    }
    PonPelo(t);
    {
        Pose cartas = base;
        cartas.cartas = true;
        Pon(t, 70, Cara(cartas));
    }
    t.end();
    return tira;
}

// The initializer calls Registra during static initialization, under the name "caras". The
// callback draws the strip and returns whether the PNG was written as kFicheroSenas in the given
// folder.
const bool registrado = generador::Registra("caras", [](const std::filesystem::path& carpeta) {
    return DibujaTira().save(QString::fromStdString((carpeta / vdr::kFicheroSenas).string()),
                             "PNG");
});

}  // namespace
