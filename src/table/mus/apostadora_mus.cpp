// The Mus bet panel: the lance in play, the envite set with "-" and "+", and the answers
// the seat in turn may give, for itself or for the pair.

#include <algorithm>

#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/persona/apostadora.h"
#include "platform/ventana.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"

namespace vdr {

namespace {

// The title colour of the lance's name.
constexpr QRgb kVerdeTitulo = Rgb(0, 255, 0);
// The value of ApuestaMayor once an órdago has been called.
constexpr int kOrdago = 999;

// Places one panel button at offset (x, y) inside the panel, sets its caption and redraws it
// raised or pressed.
void Situa(int caption, int x, int y, int ancho, const std::string& texto, bool pulsado = false) {
    Control& panel = Apostadora();
    Control& b = BotonApostadora(caption);
    b.Mueve(panel.X() + x, panel.Y() + y, ancho, kAltoBotonApostadora);
    TextoBotonApuesta(caption) = texto;
    DibujaBotonApostadora(b, pulsado);
}

}  // namespace

void DibujaEnvitesMus() {
    // The game fixes the envite options for the seat in turn first, because every flag read below
    // depends on them.
    if (const auto fija = JuegoEnCurso().FijaOpcionesEnvite) fija(JugadorActual);
    PreparaApostadora();
    Control& panel = Apostadora();
    Superficie& s = panel.Lienzo();
    const int lance = std::clamp<int>(LanceActual, 1, 5);
    // The name's x per lance; the lance is clamped to 1..5 so that it indexes both tables.
    static const int kXLance[] = {0, 47, 51, 54, 53, 53};
    s.FijaFuente(FuenteSans(8, true));
    s.ColorTinta = kVerdeTitulo;
    s.PosX = kXLance[lance];
    s.PosY = 21;
    s.Escribe(NombreLance[lance]);
    DibujaFichasApostadora();
    // All nine answer buttons are hidden first, so only those placed below show.
    for (const int c : {kCaptionIgualar, kCaptionAnular, kCaptionOrdago, kCaptionPaso, kCaptionPasamos,
                        kCaptionApuesto, kCaptionApostamos, kCaptionMenos, kCaptionMas})
        BotonApostadora(c).FijaVisible(false);
    panel.FijaVisible(true);
    Mesa().AlFrente(panel);

    if (PuedeEnvidar) {
        Situa(kCaptionMenos, 12, 35, 27, "-", PulsadoMenos);
        Situa(kCaptionMas, 102, 35, 27, "+", PulsadoMas);
    }
    // Once an órdago is on the table, the answer is to accept it, not to raise.
    const bool acepta = PuedeAceptar || ApuestaMayor == kOrdago;
    const std::string solo = acepta ? "Acepto" : "Envido";
    const std::string pareja = acepta ? "Aceptamos" : "Envidamos";
    if (HablaPorPareja) {
        Situa(kCaptionApostamos, 12, 65, 117, pareja);
    } else if (HablaSolo) {
        Situa(kCaptionApuesto, 12, 65, 117, solo);
    } else {
        // Speaking alone or for the pair: the two buttons share the row, 45 and 70 pixels wide.
        Situa(kCaptionApuesto, 12, 65, 45, solo);
        Situa(kCaptionApostamos, 59, 65, 70, pareja);
    }
    // Órdago takes row 95 when no pass is allowed, else the row under the pass buttons.
    int fila = 95;
    if (!NoPuedePasar) {
        if (PasaSolo) {
            Situa(kCaptionPaso, 12, 95, 117, "Paso");
        } else {
            Situa(kCaptionPaso, 12, 95, 45, "Paso");
            Situa(kCaptionPasamos, 59, 95, 70, "Pasamos");
        }
        fila = 125;
    }
    // Once called, the órdago is not offered again.
    if (ApuestaMayor != kOrdago) Situa(kCaptionOrdago, 23, fila, 95, "Órdago");
    panel.Refresca();
    Mesa().Refresca();
}

}  // namespace vdr
