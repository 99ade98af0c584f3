#pragma once
// What the shown table holds beyond its bare felt: whether a box of it shows anything, the
// box that a drawing covers, and what a seat's money shows (its chips and its count).

#include <ostream>
#include <string>

#include <QImage>
#include <QRect>

#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/asientos/nombres.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/ventana_mesa.h"

namespace prueba {

inline bool EsFieltro(int x, int y) {
    return (vdr::Mesa().Fondo().LeePixel(x, y) & 0xFFFFFF) == (vdr::kVerdeMesa & 0xFFFFFF);
}

inline bool HayAlgoEn(const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!EsFieltro(x, y)) return true;
    return false;
}

// The box that `dibuja` covers when it draws on a bare felt; the table is put back as it was.
template <typename F>
QRect CajaDibujada(F dibuja) {
    vdr::Superficie& mesa = vdr::Mesa().Fondo();
    const QImage antes = mesa.Imagen().copy();
    mesa.CajaLlena(0, 0, antes.width() - 1, antes.height() - 1, vdr::kVerdeMesa);
    dibuja();
    QRect caja;
    for (int y = 0; y < antes.height(); ++y)
        for (int x = 0; x < antes.width(); ++x)
            if (!EsFieltro(x, y)) caja |= QRect(x, y, 1, 1);
    mesa.Imagen() = antes;
    return caja;
}

// What the table shows of a seat's money: whether its chip area holds anything but the felt,
// and whether its count box does.
struct DineroVisto {
    bool fichas = false;
    bool cifra = false;
    bool operator==(const DineroVisto&) const = default;
};
inline void PrintTo(const DineroVisto& d, std::ostream* os) {
    *os << (d.fichas ? "chips" : "no chips") << (d.cifra ? " and count" : ", no count");
}

// The count box beside a seat: where a figure is written.
inline QRect CajaCifra(int asiento) {
    return CajaDibujada([asiento] {
        std::string cifra = "888";
        vdr::EscribeCifraJugador(asiento, cifra);
    });
}

inline DineroVisto DineroDe(int asiento, const QRect& cifra) {
    vdr::CalculaZonaJugador(asiento);
    return {HayAlgoEn(QRect(vdr::PosXZona, vdr::PosYZona, vdr::AnchoAux, vdr::AltoAux)),
            HayAlgoEn(cifra)};
}

}  // namespace prueba
