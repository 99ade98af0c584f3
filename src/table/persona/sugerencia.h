#pragma once
// The information window of the table, `Pic_Sugerencia`: five lines that explain the
// current phase to the person, a "más ayuda" link that opens the help at the topic of the
// explanation, and a close button that first says how to bring the window back and, on a
// second press, switches it off. The link and the close button are drawn inside the panel
// and answer there, so that whoever hides the panel hides them with it.

#include <array>
#include <string>

namespace vdr {

constexpr int kAnchoSugerencia = 211;
constexpr int kAltoSugerencia = 80;
constexpr int kLineasSugerencia = 5;
// The notice shown by the first press on the close button, and its help id.
constexpr int kTemaCierreSugerencia = 0;
constexpr int kIdAyudaCierreSugerencia = 2121;

// Inside the panel: the link and the close button.
struct RectanguloPanel {
    int x, y, ancho, alto;
    bool Contiene(int px, int py) const {
        return px >= x && py >= y && px < x + ancho && py < y + alto;
    }
};
inline constexpr RectanguloPanel kRectMasAyuda{5, 0, 55, 19};
inline constexpr RectanguloPanel kRectCerrarSuge{kAnchoSugerencia - 15 - 5, 1, 15, 15};

inline constexpr const char* kDescripcionMasAyuda = " Ampliar la información sobre este tema";
inline constexpr const char* kDescripcionCerrarSuge = "Cerrar esta ventana";

// The five lines of a topic: its text cut into slices of 29 characters, without wrapping.
std::array<std::string, kLineasSugerencia> LineasTema(int tema);

// Draws topic `tema` (0..62) in the panel and shows it, while "Ventana de información" is
// Activada; otherwise leaves the screen and ContextoAyuda as they are.
void MuestraAyudaFase(int tema);
// Hides the panel.
void OcultaSugerencia();

// The panel's two controls, with any mouse button.
void Bot_CerrarSuge_MouseDown(int boton, int shift, int x, int y);
void Pic_MasAyuda_MouseDown(int boton, int shift, int x, int y);

}  // namespace vdr
