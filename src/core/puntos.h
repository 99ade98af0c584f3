#pragma once
// Points with four decimals (card values of a half, the pause factor): an integer number
// of ten-thousandths, so sums never drift.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace vdr {

class Puntos {
public:
    constexpr Puntos() = default;
    static constexpr Puntos DeDiezmilesimas(int64_t d) {
        Puntos p;
        p.d_ = d;
        return p;
    }
    static Puntos De(double valor) {
        return DeDiezmilesimas(static_cast<int64_t>(std::nearbyint(valor * 10000.0)));
    }
    constexpr Puntos(int entero) : d_(static_cast<int64_t>(entero) * 10000) {}

    constexpr int64_t Diezmilesimas() const { return d_; }
    double Valor() const { return static_cast<double>(d_) / 10000.0; }
    // Rounded to a whole number, halves to even.
    int Entero() const { return static_cast<int>(std::nearbyint(Valor())); }

    constexpr Puntos operator+(Puntos o) const { return DeDiezmilesimas(d_ + o.d_); }
    constexpr Puntos operator-(Puntos o) const { return DeDiezmilesimas(d_ - o.d_); }
    constexpr Puntos operator-() const { return DeDiezmilesimas(-d_); }
    Puntos& operator+=(Puntos o) { d_ += o.d_; return *this; }
    Puntos& operator-=(Puntos o) { d_ -= o.d_; return *this; }
    constexpr auto operator<=>(const Puntos&) const = default;

private:
    int64_t d_ = 0;
};

// Points read from a text: blanks anywhere are skipped, then an optional sign, digits and
// decimals are read up to the first other character (" 12 " 12, "+3" 3, "2.5", "abc" 0).
// Values beyond a thousand million are held at that bound.
Puntos LeePuntos(std::string_view texto);
// The text of points: "12", "-3", "2.5", with as few decimals as the value needs.
std::string TextoPuntos(Puntos puntos);

// Rounds to a whole number with halves to the even neighbour (229.5 → 230, 304.5 → 304).
inline int Redondea(double valor) { return static_cast<int>(std::nearbyint(valor)); }

}  // namespace vdr
