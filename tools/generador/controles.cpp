// The two strips of the drawn controls: the control strip (buttons, selector, display,
// spin arrows, lamps, potentiometer scale, scoreboard navigation, arrow icons) and the
// button strip (the 48 x 48 pictures of the toolbar and of the windows' buttons). Every
// sprite sits at the place and size the painters copy it from.

#include <functional>

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include "generador.h"
#include "platform/superficie.h"
#include "ui/estado_controles.h"

namespace {

using vdr::Rgb;

// Renders two sprite sheets with Qt and saves them to image files through a generator registered
// at static initialisation. TiraControles fills the control strip with silver and calls one helper
// per sprite, each painting a fixed region. Exact bar and display profiles are written pixel by
// pixel with Punto; boxes, triangles, lamps and arrows go through QPainter. TiraBotones lays out
// tiles with Baldosa, each of which can run an Icono callable that draws in tile coordinates.
// Helpers that paint open their own QPainter on the shared image and end it on return, so they
// must run one after another, never while another painter on that image is active.
const QColor kOscuro(64, 64, 64);
const QColor kSombra(128, 128, 128);
const QColor kMedio(160, 160, 160);
const QColor kBlanco(255, 255, 255);
const QColor kPlata(192, 192, 192);
const QColor kCara(212, 208, 200);
const QColor kCaraPulsada(190, 186, 178);
const QColor kLuz(236, 234, 230);
const QColor kVerdeOscuro(0, 100, 0);
const QColor kVerdeVivo(0, 230, 0);
const QColor kVisor(176, 200, 168);
const QColor kVisorLuz(208, 224, 202);

// Writes one pixel straight into the image, with no painter and no antialiasing, so the profiles
// come out exactly as chosen; coordinates are expected to lie inside the image.
void Punto(QImage& img, int x, int y, const QColor& c) { img.setPixel(x, y, c.rgb()); }

// The colour across a bar 23 pixels thick, at offset i (0 the top or left edge).
QColor PerfilBarra(int i, bool pulsado) {
    // Both outline rows are dark in either state. Raised, white and light sit just inside the top
    // and medium and shadow just inside the bottom; pressed swaps them so the bevel reads as sunk.
    // Example: offset 20 is medium when raised but the plain pressed face when pressed.
    if (i == 0 || i == 22) return kOscuro;
    if (!pulsado) {
        if (i == 1) return kBlanco;
        if (i == 2) return kLuz;
        if (i == 20) return kMedio;
        if (i == 21) return kSombra;
        return kCara;
    }
    if (i == 1) return kSombra;
    if (i == 2) return kMedio;
    if (i == 21) return kBlanco;
    return kCaraPulsada;
}

// The colour along a bar 131 pixels long at offset j (near end 0..26, far end 129..130),
// or invalid where the cross profile rules.
QColor ExtremoBarra(int j, int i, bool pulsado) {
    // The end columns are dark across the full thickness. Elsewhere the outline rows return
    // invalid so PerfilBarra's dark edge wins. Column 2 stops at offset 20 so it leaves the bottom
    // bevel row alone. Example: unpressed (1, 10) is white, (129, 10) shadow, (5, 10) falls back
    // to the cross profile.
    if (j == 0 || j == 130) return kOscuro;
    if (i == 0 || i == 22) return QColor();
    if (j == 1) return pulsado ? kSombra : kBlanco;
    if (j == 2 && i < 21) return pulsado ? kMedio : kLuz;
    if (j == 129) return pulsado ? kBlanco : kSombra;
    return QColor();
}

// A push-button bar: `vertical` transposes it, so the light still falls from the top left.
void DibujaBarra(QImage& img, int x0, int y0, bool pulsado, bool vertical) {
    // The end profile is asked first and the cross profile is used only when it returns invalid. A
    // horizontal bar covers 131 x 23 pixels from (x0, y0); a vertical one covers 23 x 131, with j
    // running down.
    for (int j = 0; j < 131; ++j) {
        for (int i = 0; i < 23; ++i) {
            QColor c = ExtremoBarra(j, i, pulsado);
            if (!c.isValid()) c = PerfilBarra(i, pulsado);
            if (vertical) Punto(img, x0 + i, y0 + j, c);
            else Punto(img, x0 + j, y0 + i, c);
        }
    }
}

// A small bevelled button face with a dark outline.
void DibujaCaja(QImage& img, int x0, int y0, int w, int h, bool pulsado) {
    // Face first, then a one-pixel bevel inset by one. When pressed, top and left turn shadow and
    // bottom and right vanish into the face. The outline comes last: drawRect with w - 1 and h - 1
    // and a one-pixel pen covers exactly w x h pixels.
    QPainter p(&img);
    p.fillRect(x0, y0, w, h, pulsado ? kCaraPulsada : kCara);
    p.setPen(pulsado ? kSombra : kBlanco);
    p.drawLine(x0 + 1, y0 + 1, x0 + w - 2, y0 + 1);
    p.drawLine(x0 + 1, y0 + 1, x0 + 1, y0 + h - 2);
    p.setPen(pulsado ? kCaraPulsada : kSombra);
    p.drawLine(x0 + 1, y0 + h - 2, x0 + w - 2, y0 + h - 2);
    p.drawLine(x0 + w - 2, y0 + 1, x0 + w - 2, y0 + h - 2);
    p.setPen(kOscuro);
    p.drawRect(x0, y0, w - 1, h - 1);
}

// fillPath uses only the brush colour, so the triangle has no outline whatever pen the painter
// holds.
void Triangulo(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& color) {
    QPainterPath camino;
    camino.moveTo(a);
    camino.lineTo(b);
    camino.lineTo(c);
    camino.closeSubpath();
    p.fillPath(camino, color);
}

// Potentiometer scale: a groove, a tick per unit from 0 to 10, figures 0, 5 and 10. The
// knob magnifies the strip from four columns right of its left edge, so the tick of value
// v sits at column v + 10, where it shows under the knob's red line.
void DibujaEscala(QImage& img) {
    // The 121 x 23 corner is cleared to silver. The groove is rows 4 to 7: shadow and dark above,
    // mid grey, and white along the bottom and right end, so it looks cut in.
    QPainter p(&img);
    p.fillRect(0, 0, 121, 23, kPlata);
    p.setPen(kSombra);
    p.drawLine(6, 4, 114, 4);
    p.drawLine(6, 4, 6, 7);
    p.setPen(kOscuro);
    p.drawLine(7, 5, 113, 5);
    p.setPen(QColor(96, 96, 96));
    p.drawLine(7, 6, 113, 6);
    p.setPen(kBlanco);
    p.drawLine(6, 7, 114, 7);
    p.drawLine(114, 4, 114, 7);
    // Eleven ticks at x = 10, 20, ... 110; those for k = 0, 5 and 10 reach row 14 instead of 12.
    for (int k = 0; k <= 10; ++k) {
        const int x = 10 + 10 * k;
        const bool larga = k % 5 == 0;
        p.setPen(kOscuro);
        p.drawLine(x, 10, x, larga ? 14 : 12);
    }
    QFont fuente = vdr::FuenteSans(6);
    // The pixel size replaces the point size passed to FuenteSans, so the figures are 8 strip
    // pixels high.
    fuente.setPixelSize(8);
    p.setFont(fuente);
    p.setPen(QColor(0, 0, 96));
    for (int k : {0, 5, 10}) {
        const int x = 10 + 10 * k;
        const QString t = QString::number(k);
        // Each figure is centred in a 21-pixel box around its tick. For example, k = 10 at x 110
        // is drawn across columns 100 to 120, the scale's last column.
        p.drawText(QRect(x - 10, 14, 21, 9), Qt::AlignHCenter | Qt::AlignTop, t);
    }
}

// Draws a 29 x 20 button at (x0, 24) with two green triangles pointing right. When pressed it
// takes the pressed face and the bright green, and it moves both triangles one pixel right and
// down. For example, x0 = 30 pressed puts the first triangle at (40, 30), (40, 40), (46, 35).
void DibujaSelector(QImage& img, int x0, bool pulsado) {
    DibujaCaja(img, x0, 24, 29, 20, pulsado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = pulsado ? 1 : 0;
    const QColor color = pulsado ? kVerdeVivo : kVerdeOscuro;
    Triangulo(p, {x0 + 9 + d, 24 + 5 + d}, {x0 + 9 + d, 24 + 15 + d}, {x0 + 15 + d, 24 + 10 + d},
              color);
    Triangulo(p, {x0 + 15 + d, 24 + 5 + d}, {x0 + 15 + d, 24 + 15 + d},
              {x0 + 21 + d, 24 + 10 + d}, color);
}

// The display of the selector and of the glass-digit bars: a dark sunken edge at the left
// and top, a grey-green body, a light bottom edge (the bars are 21 rows, one more).
void DibujaVisor(QImage& img) {
    // Columns 60 to 65, rows 24 to 44. The row rules run first and the column rules then override
    // them. (61, 24) keeps the row's shadow because column 61 turns dark only below row 24. (62,
    // 43) stays white because the column tint stops at row 42.
    for (int x = 60; x <= 65; ++x) {
        for (int y = 24; y <= 44; ++y) {
            QColor c = kVisor;
            if (y == 24) c = kSombra;
            else if (y == 25) c = kOscuro;
            else if (y == 26) c = QColor(150, 172, 144);
            else if (y == 42) c = kVisorLuz;
            else if (y >= 43) c = kBlanco;
            if (x == 60) c = kSombra;
            else if (x == 61 && y > 24) c = kOscuro;
            else if (x == 62 && y > 25 && y < 43) c = QColor(150, 172, 144);
            Punto(img, x, y, c);
        }
    }
}

// Spin arrows: two halves of ten rows, each a small button; the 21st row closes them.
void DibujaFlechasSpin(QImage& img, int x0, bool pulsado) {
    // The two 17 x 11 boxes share row 34, where the lower box's outline overwrites the upper's,
    // giving 21 rows from 24 to 44.
    DibujaCaja(img, x0, 24, 17, 11, pulsado);
    DibujaCaja(img, x0, 34, 17, 11, pulsado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = pulsado ? kVerdeVivo : kVerdeOscuro;
    const double d = pulsado ? 1 : 0;
    // The up tip sits at row 26.5 over a base at 32; the down arrow mirrors it, tip at 42.5 and
    // base at 37.
    Triangulo(p, {x0 + 8.5 + d, 26.5 + d}, {x0 + 3.5 + d, 32 + d}, {x0 + 13.5 + d, 32 + d}, color);
    Triangulo(p, {x0 + 8.5 + d, 42.5 + d}, {x0 + 3.5 + d, 37 + d}, {x0 + 13.5 + d, 37 + d}, color);
}

// Draws a lamp of radius 7.5 on a 17 x 17 silver square at (x0, 24). The gradient is centred at
// (x0 + 6.5, 30), up and left of the lamp's centre, so the highlight sits there and the colour
// darkens toward the lower right.
void DibujaLampara(QImage& img, int x0, bool encendida) {
    QPainter p(&img);
    p.fillRect(x0, 24, 17, 17, kPlata);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centro(x0 + 8.5, 24 + 8.5);
    QRadialGradient brillo(QPointF(x0 + 6.5, 24 + 6), 9);
    if (encendida) {
        brillo.setColorAt(0, QColor(220, 255, 220));
        brillo.setColorAt(0.35, QColor(40, 255, 40));
        brillo.setColorAt(1, QColor(0, 150, 0));
    } else {
        brillo.setColorAt(0, QColor(90, 140, 90));
        brillo.setColorAt(0.35, QColor(0, 90, 0));
        brillo.setColorAt(1, QColor(0, 40, 0));
    }
    p.setPen(QPen(QColor(40, 56, 40), 1));
    p.setBrush(brillo);
    p.drawEllipse(centro, 7.5, 7.5);
}

// Scoreboard navigation: four 24 x 24 buttons (first, back, forward, last) on a strip.
void DibujaIconoNavegacion(QPainter& p, int x, int y, int boton, const QColor& color) {
    // punta puts the tip at ax and the base six pixels behind it. With direccion -1 the base lies
    // to the right, so the tip points left; +1 points right. Each triangle is 12 pixels tall,
    // centred on y + 12.
    const double cy = y + 12;
    auto punta = [&](double ax, double direccion) {
        Triangulo(p, {ax, cy}, {ax - 6 * direccion, cy - 6}, {ax - 6 * direccion, cy + 6}, color);
    };
    // Case 0 is a bar at x + 4 with two left triangles spanning x + 7 to 19. Cases 1 and 2 span x
    // + 6 to 18, pointing left and right. Any other value mirrors case 0, with the bar at x + 18.
    switch (boton) {
        case 0:
            p.fillRect(QRectF(x + 4, cy - 6, 2, 12), color);
            punta(x + 7, -1);
            punta(x + 13, -1);
            break;
        case 1: punta(x + 6, -1); punta(x + 12, -1); break;
        case 2: punta(x + 18, 1); punta(x + 12, 1); break;
        default:
            punta(x + 17, 1);
            punta(x + 11, 1);
            p.fillRect(QRectF(x + 18, cy - 6, 2, 12), color);
            break;
    }
}

void DibujaNavegacion(QImage& img) {
    {
        QPainter p(&img);
        // The frame covers columns 0 to 112 and rows 94 to 119; the pressed row at y 121 lies
        // below it, on the strip's silver.
        p.fillRect(0, 94, 113, 26, kPlata);
        p.setPen(kSombra);
        p.drawRect(0, 94, 112, 25);
    }
    for (int b = 0; b < 4; ++b) {
        // Buttons at x 1, 30, 59 and 88; the last ends at 111, inside the frame. The two boxes are
        // drawn before this iteration's painter starts.
        const int x = 1 + 29 * b;
        DibujaCaja(img, x, 95, 24, 24, false);
        DibujaCaja(img, x, 121, 24, 24, true);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        DibujaIconoNavegacion(p, x, 95, b, kVerdeOscuro);
        // The pressed icon sits one pixel right and one down from its box at 121, like the other
        // pressed buttons' triangles.
        DibujaIconoNavegacion(p, x + 1, 122, b, kVerdeVivo);
    }
}

// Arrow icons of the action buttons 83 and 84 on the button's own face colour: left,
// right, down, up.
void DibujaFlechasAccion(QImage& img, int y0, bool pulsado) {
    QPainter p(&img);
    p.fillRect(0, y0, 64, 17, pulsado ? kCaraPulsada : kCara);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = pulsado ? kVerdeVivo : kVerdeOscuro;
    const QColor borde = pulsado ? QColor(0, 110, 0) : QColor(0, 60, 0);
    for (int k = 0; k < 4; ++k) {
        QPainterPath flecha;
        // An arrow pointing right in a 16 x 17 cell; turned for the others.
        flecha.moveTo(2, 6.5);
        flecha.lineTo(8, 6.5);
        flecha.lineTo(8, 2.5);
        flecha.lineTo(14, 8.5);
        flecha.lineTo(8, 14.5);
        flecha.lineTo(8, 10.5);
        flecha.lineTo(2, 10.5);
        flecha.closeSubpath();
        const double giro[] = {180, 0, 90, -90};
        // QTransform applies the last translate first, then the turn, then the move, so the arrow
        // turns about the cell centre (8, 8.5). With y pointing down, 90 turns right into down.
        // Example: k = 2 sends the tip (14, 8.5) to (40, y0 + 14.5).
        QTransform t;
        t.translate(16 * k + 8, y0 + 8.5);
        t.rotate(giro[k]);
        t.translate(-8, -8.5);
        p.setPen(QPen(borde, 1));
        p.setBrush(color);
        p.drawPath(t.map(flecha));
    }
}

QImage TiraControles() {
    QImage img(vdr::kAnchoTiraControles, vdr::kAltoTiraControles, QImage::Format_RGB32);
    // The silver shows between sprites. The scale is at (0, 0); the selectors, display, spin
    // arrows and lamps run along row 24 from x 0 to 136. The bars are at rows 46 and 70 and
    // columns 132 and 156, the navigation from row 94, the arrows at rows 200 and 217. No regions
    // overlap, so call order doesn't change the picture.
    img.fill(kPlata);
    DibujaEscala(img);
    DibujaSelector(img, 0, false);
    DibujaSelector(img, 30, true);
    DibujaVisor(img);
    DibujaFlechasSpin(img, 66, false);
    DibujaFlechasSpin(img, 84, true);
    DibujaLampara(img, 102, false);
    DibujaLampara(img, 120, true);
    DibujaBarra(img, 0, 46, false, false);
    DibujaBarra(img, 0, 70, true, false);
    DibujaBarra(img, 132, 46, false, true);
    DibujaBarra(img, 156, 46, true, true);
    DibujaNavegacion(img);
    DibujaFlechasAccion(img, 200, false);
    DibujaFlechasAccion(img, 217, true);
    return img;
}

// ---- The button strip: two rows of nine 48 x 48 pictures at a pitch of 49.

using Icono = std::function<void(QPainter&)>;

// Paints a 48 x 48 tile at (x0, y0) with a diagonal gradient face, bevel and dark outline. If
// icono is set, it translates to the tile corner and runs it with antialiasing, so icons draw in
// coordinates 0 to 47. An empty icono leaves a plain tile. The bevel is drawn before antialiasing
// is switched on, so it stays sharp.
void Baldosa(QImage& img, int x0, int y0, const Icono& icono) {
    QPainter p(&img);
    QLinearGradient cara(x0, y0, x0 + 48, y0 + 48);
    cara.setColorAt(0, QColor(246, 242, 232));
    cara.setColorAt(1, QColor(206, 198, 184));
    p.fillRect(x0, y0, 48, 48, cara);
    p.setPen(kBlanco);
    p.drawLine(x0 + 1, y0 + 1, x0 + 46, y0 + 1);
    p.drawLine(x0 + 1, y0 + 1, x0 + 1, y0 + 46);
    p.setPen(kSombra);
    p.drawLine(x0 + 2, y0 + 46, x0 + 46, y0 + 46);
    p.drawLine(x0 + 46, y0 + 2, x0 + 46, y0 + 46);
    p.setPen(kOscuro);
    p.drawRect(x0, y0, 47, 47);
    if (!icono) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x0, y0);
    icono(p);
}

// Draws a 16 x 24 rounded card centred on (x, y), turned by angulo degrees, with a round pip of
// radius 4. save and restore keep the turn out of later drawing, which still uses Baldosa's
// translation.
void Carta(QPainter& p, double x, double y, double angulo, const QColor& palo) {
    p.save();
    p.translate(x, y);
    p.rotate(angulo);
    p.setPen(QPen(kOscuro, 1));
    p.setBrush(kBlanco);
    p.drawRoundedRect(QRectF(-8, -12, 16, 24), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(palo);
    p.drawEllipse(QPointF(0, 0), 4, 4);
    p.restore();
}

// Two cards at -15 and 10 degrees, the second over the first, then a green triangle pointing right
// across their lower right.
void IconoPartida(QPainter& p) {
    Carta(p, 18, 22, -15, QColor(200, 0, 0));
    Carta(p, 26, 21, 10, QColor(20, 20, 20));
    p.setPen(QPen(QColor(0, 70, 0), 1));
    p.setBrush(QColor(0, 170, 0));
    QPainterPath t;
    t.moveTo(27, 28);
    t.lineTo(41, 35);
    t.lineTo(27, 42);
    t.closeSubpath();
    p.drawPath(t);
}

void IconoJugadores(QPainter& p) {
    // Head of radius 6 x escala, centred 9 x escala above y; the body is the top half of a circle
    // 22 x escala wide whose top is at y, as drawChord counts sixteenths of a degree. The smaller
    // back figure comes first so the front one covers it; the front body spans x 9 to 31, rows 24
    // to 35.
    auto persona = [&](double x, double y, double escala, const QColor& c) {
        p.setPen(QPen(c.darker(160), 1));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y - 9 * escala), 6 * escala, 6 * escala);
        p.drawChord(QRectF(x - 11 * escala, y, 22 * escala, 22 * escala), 0, 180 * 16);
    };
    persona(31, 20, 0.85, QColor(200, 120, 40));
    persona(20, 24, 1.0, QColor(40, 90, 200));
}

// Dark red cover, white page inset by three pixels, six grey lines four rows apart from row 16,
// and a red ribbon at the top right.
void IconoNormas(QPainter& p) {
    p.setPen(QPen(QColor(90, 30, 10), 1));
    p.setBrush(QColor(150, 40, 20));
    p.drawRoundedRect(QRectF(10, 8, 28, 33), 2, 2);
    p.setBrush(kBlanco);
    p.drawRect(QRectF(13, 11, 22, 27));
    p.setPen(QPen(kSombra, 1.2));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(16, 16 + 4 * i), QPointF(32, 16 + 4 * i));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawRect(QRectF(30, 8, 4, 10));
}

void IconoTutor(QPainter& p) {
    QRadialGradient luz(QPointF(21, 16), 14);
    luz.setColorAt(0, QColor(255, 255, 210));
    luz.setColorAt(1, QColor(240, 200, 0));
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(luz);
    p.drawEllipse(QPointF(24, 19), 11, 11);
    p.setBrush(kMedio);
    p.setPen(QPen(kOscuro, 1));
    p.drawRect(QRectF(19, 29, 10, 8));
    p.drawLine(QPointF(19, 32), QPointF(29, 32));
    p.drawLine(QPointF(19, 34.5), QPointF(29, 34.5));
    p.setPen(QPen(QColor(240, 180, 0), 1.5));
    for (const auto& [a, b] : {std::pair{QPointF(24, 3), QPointF(24, 6)},
                               {QPointF(8, 19), QPointF(11, 19)},
                               {QPointF(37, 19), QPointF(40, 19)},
                               {QPointF(12, 7), QPointF(14, 9)},
                               {QPointF(36, 7), QPointF(34, 9)}})
        p.drawLine(a, b);
}

// Axes meet at (9, 39). The three bars, nine pixels apart, stand on row 38 with heights 14, 26 and
// 20.
void IconoEstadisticas(QPainter& p) {
    p.setPen(QPen(kOscuro, 1.5));
    p.drawLine(QPointF(9, 39), QPointF(40, 39));
    p.drawLine(QPointF(9, 39), QPointF(9, 8));
    const QColor colores[] = {QColor(200, 40, 40), QColor(40, 150, 40), QColor(40, 80, 200)};
    const double altos[] = {14, 26, 20};
    p.setPen(QPen(kOscuro, 1));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colores[i]);
        p.drawRect(QRectF(13 + 9 * i, 38 - altos[i], 7, altos[i]));
    }
}

// A sheet with four green bands eight rows apart and six holes down each side. Each band has a
// blue line whose end alternates between x 24 and 26.
void IconoMarcador(QPainter& p) {
    p.setPen(QPen(kSombra, 1));
    p.setBrush(kBlanco);
    p.drawRect(QRectF(11, 6, 26, 36));
    p.setBrush(QColor(200, 230, 200));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(15, 10 + 8 * i, 18, 4));
    p.setBrush(QColor(210, 210, 210));
    for (int i = 0; i < 6; ++i) {
        p.drawEllipse(QPointF(13.5, 10 + 6 * i), 1.2, 1.2);
        p.drawEllipse(QPointF(34.5, 10 + 6 * i), 1.2, 1.2);
    }
    p.setPen(QPen(QColor(0, 0, 120), 1.3));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(17, 12 + 8 * i), QPointF(24 + 2 * (i % 2), 12 + 8 * i));
}

void IconoAyuda(QPainter& p) {
    QRadialGradient disco(QPointF(20, 18), 20);
    disco.setColorAt(0, QColor(90, 140, 255));
    disco.setColorAt(1, QColor(0, 40, 170));
    p.setPen(QPen(QColor(0, 20, 100), 1));
    p.setBrush(disco);
    p.drawEllipse(QPointF(24, 24), 17, 17);
    QFont fuente = vdr::FuenteSans(20, true);
    fuente.setPixelSize(26);
    p.setFont(fuente);
    p.setPen(kBlanco);
    p.drawText(QRectF(7, 7, 34, 34), Qt::AlignCenter, QStringLiteral("?"));
}

void Puerta(QPainter& p) {
    p.setPen(QPen(QColor(70, 40, 10), 1));
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(22, 7, 17, 34));
    p.setBrush(QColor(160, 100, 40));
    QPainterPath hoja;
    hoja.moveTo(39, 7);
    hoja.lineTo(44, 11);
    hoja.lineTo(44, 44);
    hoja.lineTo(39, 41);
    hoja.closeSubpath();
    p.drawPath(hoja);
}

// Draws a horizontal arrow from x0 to a tip at x1 on row y: a 7-pixel shaft up to x1 - 7, then a
// head 16 pixels tall. Example: (5, 32, 25) gives a shaft from 5 to 25 and a tip at (32, 25).
void FlechaVerde(QPainter& p, double x0, double x1, double y) {
    p.setPen(QPen(QColor(0, 80, 0), 1));
    p.setBrush(QColor(0, 190, 0));
    QPainterPath f;
    f.moveTo(x0, y - 3.5);
    f.lineTo(x1 - 7, y - 3.5);
    f.lineTo(x1 - 7, y - 8);
    f.lineTo(x1, y);
    f.lineTo(x1 - 7, y + 8);
    f.lineTo(x1 - 7, y + 3.5);
    f.lineTo(x0, y + 3.5);
    f.closeSubpath();
    p.drawPath(f);
}

// The arrow is drawn after the door, so from x 22 to 32 it lies over the doorway.
void IconoSalir(QPainter& p) {
    Puerta(p);
    FlechaVerde(p, 5, 32, 25);
}

// The same stroke is drawn twice: 9 wide in dark green, then 6 wide in bright green, leaving a
// 1.5-pixel dark rim.
void IconoSi(QPainter& p) {
    QPainterPath v;
    v.moveTo(9, 25);
    v.lineTo(19, 36);
    v.lineTo(39, 11);
    p.setPen(QPen(QColor(0, 90, 0), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(v);
    p.setPen(QPen(QColor(0, 200, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(v);
}

// As in IconoSi, the wide dark pass comes first and the narrow bright one over it, giving the
// cross a dark rim.
void IconoNo(QPainter& p) {
    for (const auto& [ancho, color] : {std::pair{9.0, QColor(120, 0, 0)}, {6.0, QColor(230, 20, 20)}}) {
        p.setPen(QPen(color, ancho, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 13), QPointF(35, 35));
        p.drawLine(QPointF(35, 13), QPointF(13, 35));
    }
}

// Tab, back and a white paper first, then the slanted front flap last, so it covers their lower
// parts.
void IconoHistorico(QPainter& p) {
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(220, 170, 50));
    p.drawRoundedRect(QRectF(7, 11, 16, 8), 2, 2);
    p.drawRect(QRectF(7, 15, 34, 24));
    p.setBrush(kBlanco);
    p.drawRect(QRectF(11, 13, 26, 6));
    p.setBrush(QColor(245, 200, 80));
    QPainterPath tapa;
    tapa.moveTo(7, 39);
    tapa.lineTo(11, 21);
    tapa.lineTo(44, 21);
    tapa.lineTo(41, 39);
    tapa.closeSubpath();
    p.drawPath(tapa);
}

void IconoTotales(QPainter& p) {
    QFont fuente = vdr::FuenteSans(20, true);
    fuente.setPixelSize(34);
    p.setFont(fuente);
    p.setPen(QColor(0, 0, 140));
    p.drawText(QRectF(0, 0, 48, 46), Qt::AlignCenter, QString(QChar(0x03A3)));
}

// Two rows of nine tiles at a 49-pixel pitch, so a one-pixel silver gap stays between tiles. Each
// {} entry gives a blank tile because Baldosa skips an empty icono.
QImage TiraBotones() {
    QImage img(vdr::kAnchoTiraBotones, vdr::kAltoTiraBotones, QImage::Format_RGB32);
    img.fill(kPlata);
    const Icono arriba[9] = {IconoPartida, IconoJugadores, IconoNormas, IconoTutor,
                             IconoEstadisticas, IconoMarcador, IconoAyuda, IconoSalir, {}};
    const Icono abajo[9] = {IconoSi, IconoNo, {}, {}, {}, IconoHistorico,
                            IconoAyuda, IconoSalir, IconoTotales};
    for (int i = 0; i < 9; ++i) {
        Baldosa(img, 49 * i, 0, arriba[i]);
        Baldosa(img, 49 * i, 49, abajo[i]);
    }
    return img;
}

// Both strips are rendered and saved before the results are combined, so a failed first save
// doesn't skip the second. The result is true only when both saves succeed.
[[maybe_unused]] const bool registrado = generador::Registra("controles", [](const std::filesystem::path& carpeta) {
    const bool a = TiraControles().save(QString::fromStdString(
        (carpeta / vdr::kFicheroTiraControles).string()));
    const bool b = TiraBotones().save(QString::fromStdString(
        (carpeta / vdr::kFicheroTiraBotones).string()));
    return a && b;
});

}  // namespace
