#include "games/mus/tabla.h"

// Own
#include "games/mus/valores.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

// The números of the Mus deck from the highest down: the order of the table follows it.
constexpr int16_t kNumerosMus[10] = {12, 11, 10, 7, 6, 5, 4, 3, 2, 1};
constexpr int kEntradas = 40;  // each número with 1, 2, 3 or 4 copies

struct Entrada {
    int numero;
    int copias;
};

constexpr Entrada EntradaEn(int posicion) { return {kNumerosMus[posicion / 4], posicion % 4 + 1}; }

// Walks the strictly increasing sequences of entries in lexicographic order, a sequence
// before its extensions. Sequences that already exceed four cards, or that repeat the
// número of the entry before, never become hands, so the walk leaves them at once: the hands
// come out in the same order as with the full walk.
class Constructor {
  public:
    void Recorre(int desde, int nivel, int copias, int numeroAnterior) {
        for (int posicion = desde; posicion < kEntradas; ++posicion) {
            const Entrada entrada = EntradaEn(posicion);
            if (entrada.numero == numeroAnterior || copias + entrada.copias > 4) continue;
            secuencia_[nivel] = entrada;
            if (copias + entrada.copias == 4) {
                Anota(nivel + 1);
            } else if (nivel + 1 < 4) {
                Recorre(posicion + 1, nivel + 1, copias + entrada.copias, entrada.numero);
            }
        }
    }

  private:
    void Anota(int entradas) {
        int slot = 1;
        for (int e = 0; e < entradas; ++e) {
            for (int palo = 1; palo <= secuencia_[e].copias; ++palo, ++slot) {
                ManoTrabajo[slot][1] = static_cast<int16_t>(palo);
                ManoTrabajo[slot][2] = static_cast<int16_t>(secuencia_[e].numero);
            }
        }
        CalculaValoresMus(JugadorActual, 1);
        if (registro_ >= kNumCombinacionesMus) return;
        auto& r = CombinacionesMus[++registro_];
        r.Grandes = ValoresMano.Grandes;
        r.Chicas = ValoresMano.Chicas;
        r.Pares = ValoresMano.Pares;
        r.PuntosJuego = ValoresMano.PuntosJuego;
        r.OrdenJuego = ValoresMano.OrdenJuego;
        r.TreintaYUnaReal = ValoresMano.TreintaYUnaReal;
        r.Punto = ValoresMano.Punto;
        r.Peso = ValoresMano.Peso;
    }

    Entrada secuencia_[4]{};
    int registro_ = 0;
};

// The column of a table hand against the compared one.
inline int Columna(bool mejor, bool igual) { return mejor ? kMejores : igual ? kIguales : kPeores; }

template <typename T>
inline int ColumnaMayorMejor(T tabla, T mano) {
    return Columna(tabla > mano, tabla == mano);
}

double Porcentaje(int32_t parte, int32_t base) {
    return base == 0 ? 0.0 : static_cast<double>(parte) * 100.0 / static_cast<double>(base);
}

}  // namespace

void GeneraTablaMus() {
    for (auto& r : CombinacionesMus) r = TipoCombinacionMus{};
    Constructor constructor;
    constructor.Recorre(0, 0, 0, 0);
}

void ComparaCombinaciones() {
    TotalConPares = 0;
    TotalConJuego = 0;
    TotalCombinaciones = kTotalManosMus;
    for (auto& fila : CombinacionesLance) {
        for (auto& c : fila) c = 0;
    }

    const TipoValoresMus& v = ValoresMano;
    const bool conJuego = v.PuntosJuego != 0;
    for (int i = 1; i <= kNumCombinacionesMus; ++i) {
        const TipoCombinacionMus& t = CombinacionesMus[i];
        CombinacionesLance[kGrandes][ColumnaMayorMejor(t.Grandes, v.Grandes)] += t.Peso;
        CombinacionesLance[kChicas][ColumnaMayorMejor(t.Chicas, v.Chicas)] += t.Peso;
        CombinacionesLance[kPares][ColumnaMayorMejor(t.Pares, v.Pares)] += t.Peso;
        if (!conJuego) {
            if (t.Punto >= 1) {
                TotalConJuego += t.Peso;
                CombinacionesLance[kPunto][ColumnaMayorMejor(t.Punto, v.Punto)] += t.Peso;
            }
        } else if (t.PuntosJuego != 0) {
            TotalConPares += t.Peso;
            // A lower order is a better juego.
            CombinacionesLance[kJuego][Columna(t.OrdenJuego < v.OrdenJuego,
                                               t.OrdenJuego == v.OrdenJuego)] += t.Peso;
        }
    }

    for (int lance = kGrandes; lance <= kPunto; ++lance) ProbabilidadLance[lance] = 0.0f;
    for (int lance = kGrandes; lance <= kPares; ++lance) {
        ProbabilidadLance[lance] = static_cast<float>(
            Porcentaje(CombinacionesLance[lance][kMejores] + CombinacionesLance[lance][kIguales],
                       TotalCombinaciones));
    }
    // An empty base (the table not built) leaves the percentage at 0, not a division by 0.
    if (conJuego) {
        ProbabilidadLance[kJuego] =
            static_cast<float>(Porcentaje(CombinacionesLance[kJuego][kMejores], TotalConPares));
    } else {
        ProbabilidadLance[kPunto] =
            static_cast<float>(Porcentaje(CombinacionesLance[kPunto][kMejores], TotalConJuego));
    }
}

}  // namespace vdr
