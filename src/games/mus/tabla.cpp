#include "games/mus/tabla.h"

// Own
#include "games/mus/valores.h"
#include "model/estado_mesa.h"

// std
#include <algorithm>
#include <utility>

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

// The lance's scale of the table's hands that take part in it, valued by `valor`.
template <typename Valor, typename Participa>
void Escala(EscalaLanceMus& e, Valor valor, Participa participa) {
    e = EscalaLanceMus{};
    std::pair<int32_t, int32_t> manos[kNumCombinacionesMus];
    int n = 0;
    for (int i = 1; i <= kNumCombinacionesMus; ++i) {
        const TipoCombinacionMus& t = CombinacionesMus[i];
        if (participa(t)) manos[n++] = {valor(t), t.Peso};
    }
    std::sort(manos, manos + n);
    for (int i = 0; i < n; ++i) {
        if (e.Valores == 0 || e.Valor[e.Valores - 1] != manos[i].first) e.Valor[e.Valores++] = manos[i].first;
        e.Peso[e.Valores - 1] += manos[i].second;
        e.Total += manos[i].second;
    }
    for (int k = e.Valores - 1; k > 0; --k) e.PesoPorEncima[k - 1] = e.PesoPorEncima[k] + e.Peso[k];
}

// The weights of the hands of the scale above, equal to and below `v`.
struct Reparto {
    int32_t encima = 0;
    int32_t igual = 0;
    int32_t debajo = 0;
};

Reparto Compara(const EscalaLanceMus& e, int32_t v) {
    const int32_t* fin = e.Valor + e.Valores;
    const int k = static_cast<int>(std::lower_bound(e.Valor, fin, v) - e.Valor);
    Reparto r;
    if (k < e.Valores) {
        r.igual = e.Valor[k] == v ? e.Peso[k] : 0;
        r.encima = e.Valor[k] == v ? e.PesoPorEncima[k] : e.PesoPorEncima[k] + e.Peso[k];
    }
    r.debajo = e.Total - r.encima - r.igual;
    return r;
}

void PonMayorMejor(int lance, const Reparto& r) {
    CombinacionesLance[lance][kMejores] = r.encima;
    CombinacionesLance[lance][kIguales] = r.igual;
    CombinacionesLance[lance][kPeores] = r.debajo;
}

}  // namespace

void GeneraTablaMus() {
    for (auto& r : CombinacionesMus) r = TipoCombinacionMus{};
    Constructor constructor;
    constructor.Recorre(0, 0, 0, 0);
    auto todas = [](const TipoCombinacionMus&) { return true; };
    Escala(estadoTablaMus.Escalas[kGrandes], [](const TipoCombinacionMus& t) { return t.Grandes; }, todas);
    Escala(estadoTablaMus.Escalas[kChicas], [](const TipoCombinacionMus& t) { return t.Chicas; }, todas);
    Escala(estadoTablaMus.Escalas[kPares], [](const TipoCombinacionMus& t) { return t.Pares; }, todas);
    Escala(estadoTablaMus.Escalas[kJuego], [](const TipoCombinacionMus& t) { return int32_t{t.OrdenJuego}; },
           [](const TipoCombinacionMus& t) { return t.PuntosJuego != 0; });
    Escala(estadoTablaMus.Escalas[kPunto], [](const TipoCombinacionMus& t) { return int32_t{t.Punto}; },
           [](const TipoCombinacionMus& t) { return t.Punto >= 1; });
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
    const auto& escalas = estadoTablaMus.Escalas;
    PonMayorMejor(kGrandes, Compara(escalas[kGrandes], v.Grandes));
    PonMayorMejor(kChicas, Compara(escalas[kChicas], v.Chicas));
    PonMayorMejor(kPares, Compara(escalas[kPares], v.Pares));
    if (!conJuego) {
        TotalConJuego = escalas[kPunto].Total;
        PonMayorMejor(kPunto, Compara(escalas[kPunto], v.Punto));
    } else {
        TotalConPares = escalas[kJuego].Total;
        // A lower order is a better juego.
        const Reparto r = Compara(escalas[kJuego], v.OrdenJuego);
        PonMayorMejor(kJuego, {r.debajo, r.igual, r.encima});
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
