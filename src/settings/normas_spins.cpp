// The numeric rules of the rules window: the spins' arrows, and the text boxes into which
// a value can be typed, which take it when the person presses Enter or anything else.

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "core/textos.h"
#include "settings/normas_ventana.h"
#include "ui/controles.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"

namespace vdr {

namespace {

// What a spin's text box holds at most while the person types.
constexpr size_t kLargoTecleado = 6;
constexpr QRgb kMarino = Rgb(0, 0, 128);

Control& Busca(Ventana& v, const char* nombre, int indice) { return *v.Busca(nombre, indice); }

// The number a typed text starts with: leading blanks skipped, an optional sign, digits
// and decimals after a point or a comma; 0 when there are no digits.
double NumeroInicial(std::string_view texto) {
    size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    double signo = 1;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) {
        if (texto[i] == '-') signo = -1;
        ++i;
    }
    double valor = 0;
    while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]))) {
        valor = valor * 10 + (texto[i] - '0');
        if (valor > 1e9) valor = 1e9;
        ++i;
    }
    if (i < texto.size() && (texto[i] == '.' || texto[i] == ',')) {
        double escala = 0.1;
        for (++i; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])); ++i) {
            valor += (texto[i] - '0') * escala;
            escala /= 10;
        }
    }
    return signo * valor;
}

bool EnFlechas(const Control& spin, int x, int y) {
    const int w = spin.Ancho();
    return x >= w - 22 && x <= w - 3 && y >= 5 && y <= 25 && y != 15;
}

}  // namespace

void Normas::Pic_Spin_MouseMove(int indice, int, int, int x, int y) {
    Control& spin = Busca(*ventana_, "Pic_Spin", indice);
    const bool enFlechas = EnFlechas(spin, x, y);
    if (enFlechas && spin.Cursor == kCursorPorDefecto) {
        PonCursor(spin, kCursorManoIndice);
    } else if (!enFlechas && spin.Cursor != kCursorPorDefecto) {
        spin.Cursor = kCursorPorDefecto;
    }
}

void Normas::Pic_Spin_MouseDown(int indice, int, int, int, int y) {
    if (CursorActual != kCursorManoIndice) return;
    Ventana& v = *ventana_;
    float valor = static_cast<float>(VariableSpin(indice));
    PulsaSpin(Busca(v, "Pic_Spin", indice), Busca(v, "Tex_Spin", indice), indice, valor, y);
}

void Normas::Pic_Spin_MouseUp(int, int, int, int, int) { PulsadoSpin = false; }

void Normas::Tex_Spin_LostFocus(int indice) {
    if (foco_ == indice) {
        foco_ = 0;
        seleccionado_ = false;
    }
    Control& texto = Busca(*ventana_, "Tex_Spin", indice);
    std::string t = texto.Texto;
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const TipoSelectorNumerico& limites = SelectorNumerico[indice];
    double valor = NumeroInicial(t);
    if (valor > limites.Maximo) valor = limites.Maximo;
    if (valor < limites.Minimo) valor = limites.Minimo;
    // A value between the steps is kept as typed; one with decimals becomes the nearest
    // whole number, which the limits, being whole, still hold.
    AsignaValorSpin(indice, valor);
    texto.Texto = FormateaValorSpin(indice, static_cast<float>(VariableSpin(indice)));
    PintaTexto(indice);
}

void Normas::QuitaFoco(const Control* pulsado) {
    if (foco_ == 0) return;
    if (pulsado == ventana_->Busca("Tex_Spin", foco_)) return;
    Tex_Spin_LostFocus(foco_);
}

void Normas::DaFoco(int indice) {
    if (foco_ != 0 && foco_ != indice) Tex_Spin_LostFocus(foco_);
    foco_ = indice;
    seleccionado_ = true;
    PintaTexto(indice);
}

void Normas::PintaTexto(int indice) {
    Control& texto = Busca(*ventana_, "Tex_Spin", indice);
    PintaCuadroTexto(texto);
    if (foco_ == indice) {
        Superficie& s = texto.Lienzo();
        const int ancho = s.AnchoTexto(texto.Texto);
        const int alto = s.AltoTexto();
        const int y = (s.Alto() - alto) / 2;
        if (seleccionado_ && !texto.Texto.empty()) {
            s.CajaLlena(4, y, 4 + ancho, y + alto - 1, kMarino);
            s.ColorTinta = kBlanco;
            s.TextoTransparente = true;
            s.PosX = 4;
            s.PosY = y;
            s.Escribe(texto.Texto);
        } else {
            s.Linea(5 + ancho, 3, 5 + ancho, s.Alto() - 4, kNegro);
        }
    }
    texto.Refresca();
}

void Normas::Tecla(int codigo) {
    if (foco_ == 0) return;
    Control& texto = Busca(*ventana_, "Tex_Spin", foco_);
    switch (codigo) {
        case 13:  // Enter
        case 9:   // Tab
            Tex_Spin_LostFocus(foco_);
            return;
        case 8:  // Backspace
            if (seleccionado_) {
                texto.Texto.clear();
            } else if (!texto.Texto.empty()) {
                texto.Texto.pop_back();
            }
            break;
        default:
            if (codigo < 32 || codigo > 126) return;
            if (seleccionado_) {
                texto.Texto.assign(1, static_cast<char>(codigo));
            } else if (texto.Texto.size() < kLargoTecleado) {
                texto.Texto += static_cast<char>(codigo);
            }
            break;
    }
    seleccionado_ = false;
    PintaTexto(foco_);
}

}  // namespace vdr
