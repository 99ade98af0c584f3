/*
 * Runs the modal Personalizar window. It has one panel per seat (name, on/off state, control, card
 * visibility, level, character and voice), plus the play direction, the information window, pause,
 * sound, voices, card back and speed. Each open instance goes on a stack, and the newest is the
 * one Abierto returns. The constructor creates every control hidden, and Form_Load notes the seat
 * states and the card back, then draws. Controls edit their globals directly. The exit button
 * checks the seat count, asks before a seat change during a match, trims names, redraws the table
 * and unloads. A close by any other route restores the seat states noted at opening.
 */
#include "settings/personal.h"

#include <algorithm>
#include <vector>

#include "core/codigos.h"
#include "model/asientos_activados.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/mensajes.h"
#include "model/registro_juegos.h"
#include "platform/servicios.h"
#include "settings/personal_direccion.h"
#include "settings/personal_mensajes.h"
#include "settings/personal_nombre.h"
#include "table/persona/barra.h"
#include "table/persona/continuar.h"
#include "table/marco/disposicion.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_disposicion.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/jugador.h"
#include "table/asientos/nombres.h"
#include "table/dibujo/sprites.h"
#include "table/persona/sugerencia.h"
#include "table/asientos/tantos.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/controles.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

// Size of a seat's name box.
constexpr int kAnchoNombre = 83;
constexpr int kAltoNombre = 19;
constexpr QRgb kMorado = Rgb(128, 0, 128);

// The windows alive, the last opened last: whatever order they go in, none is left behind.
std::vector<FormularioPersonal*>& Abiertos() {
    // The destructor erases its own entry wherever it is, so windows can close in any order.
    static std::vector<FormularioPersonal*> abiertos;
    return abiertos;
}

// The labels of this window's selectors, by control index.
void LlenaValoresSelector() {
    for (auto& fila : ValorSelector) {
        for (auto& valor : fila) valor.clear();
    }
    auto pon = [](int indice, std::initializer_list<const char*> valores) {
        int v = 1;
        for (const char* valor : valores) ValorSelector[indice][v++] = valor;
    };
    // The index families are 8 (direction), 9 (information), 10 (voice), 11 to 14 (seat state), 21
    // to 24 (cards), 25 to 28 (control) and 31 to 34 (character).
    pon(8, {"Directo", "Inverso"});
    pon(9, {"Activada", "Desactivada"});
    pon(10, {"Mujer", "Hombre"});
    for (int i = 1; i <= 4; ++i) {
        pon(10 + i, {"Activado", "Desactivado"});
        pon(20 + i, {"Ocultas", "Visibles"});
        pon(24 + i, {"Automático", "Manual"});
        pon(30 + i, {"Conservador", "Medio", "Agresivo"});
    }
}

void PonCursorMesa(int codigo) {
    if (MesaCargada()) Mesa().AplicaCursor(codigo);
}

}  // namespace

// Returns what MuestraMensaje returns for the message's title, text, lines, buttons and topic.
bool AvisaPersonal(const MensajePersonal& m) {
    return MuestraMensaje(m.titulo, m.texto, m.lineas, m.botones, m.tema);
}

int FormularioPersonal::PosXPanel(int jugador) {
    // Indexed by seat 1 to 4. Seats out of range are clamped into 0 to 4: seat 3 gives x 468, and
    // seat 7 is read as seat 4, giving x 245.
    static const int x[] = {0, 19, 245, 468, 245};
    return x[std::clamp(jugador, 0, 4)];
}

int FormularioPersonal::PosYPanel(int jugador) {
    static const int y[] = {0, 192, 33, 192, 351};
    return y[std::clamp(jugador, 0, 4)];
}

// Registered before controls are created, so Abierto already returns this window while it loads.
FormularioPersonal::FormularioPersonal() : ventana_("Personal", kAnchoPersonal, kAltoPersonal) {
    Abiertos().push_back(this);
    ventana_.FijaTitulo("Personalizar");
    CreaControles();
    Form_Load();
}

FormularioPersonal::~FormularioPersonal() { std::erase(Abiertos(), this); }

FormularioPersonal* FormularioPersonal::Abierto() {
    return Abiertos().empty() ? nullptr : Abiertos().back();
}

Control& FormularioPersonal::Pon(const std::string& nombre, int indice, int ancho, int alto,
                                 TipoControl tipo) {
    Control& c = ventana_.Agrega(nombre, indice, tipo);
    c.Mueve(0, 0, ancho, alto);
    c.Lienzo().FijaFuente(FuenteSans(8.25));
    return c;
}

// The background is cleared only here; DibujaPersonal paints over it.
void FormularioPersonal::CreaControles() {
    Superficie& f = ventana_.Fondo();
    f.ColorFondo = kPlata;
    f.Borra();
    f.FijaFuente(FuenteSans(8.25, true));

    auto selector = [this](int indice, int ancho) {
        Control& c = Pon("Pic_Selector", indice, ancho, 38);
        c.AlPulsar = [this, indice](int, int, int x, int y) { Pic_Selector_MouseDown(indice, x, y); };
        c.AlMover = [this, indice](int, int, int x, int y) { Pic_Selector_MouseMove(indice, x, y); };
        c.FijaVisible(false);
    };
    auto potenciometro = [this](int indice) {
        Control& c = Pon("Pic_Potenciometro", indice, 131, 43);
        c.AlPulsar = [this, indice](int, int, int x, int) { Pic_Potenciometro_MouseDown(indice, x); };
        c.AlMover = [this, indice](int, int, int x, int y) {
            Pic_Potenciometro_MouseMove(indice, x, y);
        };
        c.AlSoltar = [this, indice](int, int, int, int) { Pic_Potenciometro_MouseUp(indice); };
        c.FijaVisible(false);
    };
    auto pulsador = [this](int indice, int ancho, int alto, const char* descripcion) {
        Control& c = Pon("Pic_Pulsador", indice, ancho, alto);
        c.Lienzo().FijaFuente(FuenteSans(8.25, true));
        c.Descripcion = descripcion;
        c.AlPulsar = [this, indice](int, int, int, int) { Pic_Pulsador_MouseDown(indice); };
        c.FijaVisible(false);
    };

    for (int i = 1; i <= 4; ++i) {
        Control& nombre = Pon("Txt_Nombre", i, kAnchoNombre, kAltoNombre, TipoControl::Texto);
        nombre.Lienzo().FijaFuente(FuenteSans(8.25, true));
        nombre.Cursor = 3;  // the text pointer
        nombre.AlPulsar = [this, i](int, int, int x, int) { Txt_Nombre_Click(i, x); };
        nombre.FijaVisible(false);
    }
    // The per-seat families are 10+i state, 20+i cards, 24+i control, 30+i character, 60+i level
    // and 90+i voice button, each with i from 1 to 4.
    for (int i = 1; i <= 4; ++i) {
        selector(10 + i, 148);
        selector(20 + i, 148);
        selector(24 + i, 148);
        selector(30 + i, 148);
        potenciometro(60 + i);
        pulsador(90 + i, 34, 23,
                 i <= 2 ? " Modificar la voz de este jugador "
                        : "  Modificar la voz de este jugador ");
    }
    selector(8, 178);
    selector(9, 178);
    potenciometro(65);
    // The switches are 45 for pause, 44 for sound and 47 for voices, as DibujaPersonal uses them.
    for (int indice : {45, 44, 47}) {
        Control& c = Pon("Pic_Buleano", indice, 140, 23);
        c.AlPulsar = [this, indice](int, int, int, int) { Pic_Buleano_MouseDown(indice); };
        c.FijaVisible(false);
    }
    pulsador(89, 23, 119, " Cambiar el reverso de las cartas ");

    Control& ayuda = Pon("Pic_BotAyuda", 0, kLadoBotonTira, kLadoBotonTira);
    ayuda.Descripcion = "Ayuda sobre Personalizar";
    ayuda.AlPulsar = [this](int, int, int, int) { Pic_BotAyuda_MouseDown(); };
    Control& salir = Pon("Pic_BotSalir", 0, kLadoBotonTira, kLadoBotonTira);
    salir.Descripcion = "Salir de Personalizar";
    salir.AlPulsar = [this](int, int, int, int) { Pic_BotSalir_MouseDown(); };

    // The voice panel and what lies on it come last, so that they cover the seat panels.
    Control& panel = Pon("Pic_ModiVoz", 0, kAnchoPanelVoz, kAltoPanelVoz);
    // A press on the panel itself, between its controls, leaves it open.
    panel.AlPulsar = [](int, int, int, int) {};
    panel.FijaVisible(false);
    // Index 10 has its own width, 131, and lives on the voice panel.
    selector(10, 131);
    potenciometro(66);
    potenciometro(67);
    pulsador(90, 99, 23, " Oir una prueba ");
    Control& cerrar = Pon("Lab_Cerrar", 0, 60, 14, TipoControl::Etiqueta);
    cerrar.Texto = "Cerrar panel";
    // The label's press does nothing itself. Closing is left to AlHacerClic, while the wrapping
    // below still adds the loss of name focus.
    cerrar.AlPulsar = [](int, int, int, int) {};
    cerrar.AlHacerClic = [this] { Lab_Cerrar_Click(); };
    cerrar.FijaVisible(false);

    // A press anywhere but on a name box takes the keys away from the name boxes.
    for (const auto& c : ventana_.Controles()) {
        if (c->Nombre() == "Txt_Nombre") continue;
        c->AlPulsar = [this, propio = c->AlPulsar](int boton, int shift, int x, int y) {
            QuitaFocoNombre();
            if (propio) propio(boton, shift, x, y);
        };
    }
    // A press on the bare window closes the voice panel, through Form_MouseDown.
    ventana_.AlPulsar = [this](int, int, int, int) {
        QuitaFocoNombre();
        Form_MouseDown();
    };
    ventana_.AlTecla = [this](int codigo) { Tecla(codigo); };
    ventana_.TomaTeclasDeEdicion = true;
    // The window system's close box works as the exit button, with its checks.
    ventana_.AlPedirCierre = [this] {
        Pic_BotSalir_MouseDown();
        return false;
    };
}

void FormularioPersonal::Form_Load() {
    // Seats 1 to 4 are noted for the change check at exit and for the restore in Muestra.
    for (int i = 1; i <= 4; ++i) estadoAlAbrir_[i] = EstadoJugador[i];
    // The bank of a game with a fixed bank keeps its name.
    const int banca = JuegoEnCurso().BancaFija;
    // A BancaFija of 0 matches no seat from 1 to 4, so every name box stays active.
    for (int i = 1; i <= 4; ++i) ventana_.Busca("Txt_Nombre", i)->Activo = i != banca;
    LlenaValoresSelector();
    DibujaPersonal();
    // The back design is noted so that the exit redraws card backs only when it has changed.
    reversoAlAbrir_ = DisenoReverso;
    PonCursorMesa(kCursorPorDefecto);
}

void FormularioPersonal::Muestra() {
    // Centred on the table's layout size, with no fallback for a zero size.
    ventana_.Centra(AnchoPantalla, AltoPantalla);
    // The keys go to no name box until one is clicked: the help button has the focus.
    foco_ = 0;
    ventana_.MuestraModal();
    // Closed by the end of the program and not by its exit button, the window keeps the
    // seats it opened with: a change of them needs the exit's checks and, during a match, the
    // person's word that the match may end. A match kept with a seat switched off behind its
    // back could not be continued.
    if (!descargado_) {
        for (int i = 1; i <= 4; ++i) EstadoJugador[i] = estadoAlAbrir_[i];
    }
}

bool FormularioPersonal::PanelVozVisible() { return ventana_.Busca("Pic_ModiVoz")->Visible(); }

void FormularioPersonal::DibujaPersonal() {
    Superficie& f = ventana_.Fondo();
    DibujaMarco3D(f);
    // A purple cross behind the four panels, three pixels outside them.
    f.CajaLlena(16, 189, 16 + 766, 189 + 160, kMorado);
    f.CajaLlena(242, 30, 242 + 317, 30 + 478, kMorado);
    DibujaDireccion();
    for (int i = 1; i <= 4; ++i) DibujaPanelSeat(i);

    Control& sentido = *ventana_.Busca("Pic_Selector", 8);
    sentido.Mueve(38, 50);
    DibujaSelector(sentido, 8, SentidoJuego);
    sentido.FijaVisible(true);
    Control& informacion = *ventana_.Busca("Pic_Selector", 9);
    informacion.Mueve(38, 115);
    DibujaSelector(informacion, 9, VentanaInformacion);
    informacion.FijaVisible(true);

    Control& pausa = *ventana_.Busca("Pic_Buleano", 45);
    pausa.Mueve(59, 377);
    DibujaBuleano(pausa, 45, PausaEntreJugadas);
    pausa.FijaVisible(true);

    // The sound group: erased, then drawn as the sound setting has it.
    f.CajaLlena(53, 420, 53 + 152, 420 + 80, kPlata);
    Control& sonido = *ventana_.Busca("Pic_Buleano", 44);
    sonido.Mueve(59, 431);
    DibujaBuleano(sonido, 44, Sonido);
    sonido.FijaVisible(true);
    Control& voces = *ventana_.Busca("Pic_Buleano", 47);
    voces.FijaVisible(false);
    if (Sonido) {
        f.Caja(53, 420, 53 + 151, 420 + 79, kBlanco);
        f.Caja(54, 421, 54 + 151, 421 + 79, kGris);
        voces.Mueve(59, 466);
        DibujaBuleano(voces, 47, VocesJugadores);
        voces.FijaVisible(true);
    }

    Control& cambiar = *ventana_.Busca("Pic_Pulsador", 89);
    cambiar.Mueve(718, 370, 23, 119);
    DibujaBoton(cambiar, 89, false, false, kBotonVertical);
    cambiar.FijaVisible(true);
    DibujaReverso();

    Control& velocidad = *ventana_.Busca("Pic_Potenciometro", 65);
    velocidad.Mueve(605, 75);
    DibujaPotenciometro(velocidad, 65, VelocidadJuego);
    velocidad.FijaVisible(true);

    // The button strips are loaded before their images are copied onto the help and exit buttons.
    CargaTirasControles();
    Control& ayuda = *ventana_.Busca("Pic_BotAyuda");
    ayuda.Mueve(14, ventana_.Alto() - 60);
    Control& salir = *ventana_.Busca("Pic_BotSalir");
    salir.Mueve(ventana_.Ancho() - 62, ventana_.Alto() - 60);
    for (auto [boton, origen] :
         {std::pair{&ayuda, kOrigenBotonAyuda}, std::pair{&salir, kOrigenBotonSalir}}) {
        boton->Lienzo().Copia(0, 0, kLadoBotonTira, kLadoBotonTira, Pic_BmpBoton, origen,
                              kFilaBotonesTira);
        PonCursor(*boton, kCursorManoIndice);
    }
    ventana_.Refresca();
}

void FormularioPersonal::DibujaPanelSeat(int i) {
    Superficie& f = ventana_.Fondo();
    const int x = PosXPanel(i);
    const int y = PosYPanel(i);
    // A raised panel with a bevel two pixels wide.
    f.CajaLlena(x, y, x + 312, y + 154, kPlata);
    f.Caja(x, y, x + 312, y + 154, kGris);
    f.Caja(x + 1, y + 1, x + 1 + 310, y + 1 + 152, kGris);
    f.Linea(x, y, x + 312, y, kBlanco);
    f.Linea(x + 1, y + 1, x + 1 + 310, y + 1, kBlanco);
    f.Linea(x, y, x, y + 154, kBlanco);
    f.Linea(x + 1, y + 1, x + 1, y + 1 + 152, kBlanco);

    // The frame places the name box in its middle again, before any shift for the Voz button.
    Control& nombre = *ventana_.Busca("Txt_Nombre", i);
    f.ColorFondo = kPlata;
    DibujaMarcoTexto(ventana_, nombre, x + 7, y + 14, " Jugador  ");
    nombre.Texto = NombreJugador[i];
    // The text is set first so that Txt_Nombre_Change works on this seat's current name.
    Txt_Nombre_Change(i);

    Control& estado = *ventana_.Busca("Pic_Selector", 10 + i);
    estado.Mueve(x + 158, y + 8);
    DibujaSelector(estado, 10 + i, EstadoJugador[i]);
    estado.FijaVisible(true);

    Control& control = *ventana_.Busca("Pic_Selector", 24 + i);
    Control& cartas = *ventana_.Busca("Pic_Selector", 20 + i);
    Control& nivel = *ventana_.Busca("Pic_Potenciometro", 60 + i);
    Control& caracter = *ventana_.Busca("Pic_Selector", 30 + i);
    Control& voz = *ventana_.Busca("Pic_Pulsador", 90 + i);
    // Only a switched-on seat (state 1) that is not the fixed bank shows its four other controls;
    // otherwise only the name and state controls are shown.
    const bool completo = EstadoJugador[i] == 1 && JuegoEnCurso().BancaFija != i;
    if (completo) {
        control.Mueve(x + 7, y + 56);
        DibujaSelector(control, 24 + i, ControlJuego[i]);
        cartas.Mueve(x + 158, y + 56);
        DibujaSelector(cartas, 20 + i, CartasJugador[i]);
        nivel.Mueve(x + 15, y + 104);
        DibujaPotenciometro(nivel, 60 + i, NivelJuego[i]);
        caracter.Mueve(x + 158, y + 104);
        DibujaSelector(caracter, 30 + i, CaracterJugador[i]);
    }
    for (Control* c : {&control, &cartas, &nivel, &caracter}) c->FijaVisible(completo);
    voz.FijaVisible(false);
    // The voice button needs sound and voices both on. The name box moves 19 pixels left, and the
    // button goes 95 pixels right of the box and 2 pixels up.
    if (completo && Sonido && VocesJugadores) {
        nombre.Mueve(nombre.X() - 19, nombre.Y());
        // The button is sized at the origin before DibujaBoton, then moved into place.
        voz.Mueve(0, 0, 34, 23);
        DibujaBoton(voz, 90 + i, false, false, kBotonHorizontal);
        voz.Mueve(nombre.X() + 95, nombre.Y() - 2);
        voz.FijaVisible(true);
    }
}

void FormularioPersonal::DibujaDireccion() {
    // The direction image holds two squares, one above the other: the top one for SentidoJuego 1
    // and the second for any other value.
    PosYDibujo = static_cast<int16_t>(SentidoJuego == 1 ? 0 : kLadoDireccion);
    ventana_.Fondo().Copia(kXDireccion, kYDireccion, kLadoDireccion, kLadoDireccion,
                           ImagenDireccion(), 0, PosYDibujo);
}

void FormularioPersonal::DibujaReverso() {
    // The backs are loaded with the game; a window opened before (or in a test) loads them.
    if (Pic_BarReversos[1].isNull()) CargaImagenesFijas();
    DibujaCarta(ventana_.Fondo(), kXReversoPersonal, kYReversoPersonal, kOrientacionDerecha, 0, 0,
                kVistaReverso, 0);
}

void FormularioPersonal::Form_MouseDown() { MuestraPanelVoz(false); }

void FormularioPersonal::QuitaFocoNombre() {
    const int anterior = foco_;
    foco_ = 0;
    todoMarcado_ = false;
    // foco_ is cleared before repainting, so the old box is drawn without focus.
    if (anterior != 0) PintaNombre(anterior);
}

void FormularioPersonal::Pic_BotAyuda_MouseDown() {
    ReproduceSonido(kSonidoBoton, kSonidoCompleto);
    Plataforma().ayuda->MuestraTema(kTemaPersonal);
}

void FormularioPersonal::Pic_BotSalir_MouseDown() {
    PonCursorMesa(kCursorReloj);
    ReproduceSonido(kSonidoBoton, kSonidoCompleto);

    const RegistroJuego& juego = JuegoEnCurso();
    for (int i = 1; i <= 4; ++i) {
        // A player whose cards everybody sees can no longer signal to the partner.
        if (juego.HaceSenas && CartasJugador[i] == 2) PuedeHacerSenas[i] = false;
    }
    // With too few seats the window warns and returns before Form_Unload, so it stays open.
    if (AsientosActivados() < kMinimoAsientosActivados) {
        AvisaPersonal(kMsgNumeroJugadores);
        PonCursorMesa(kCursorPorDefecto);
        return;
    }

    bool cambiados = false;
    for (int i = 1; i <= 4; ++i) cambiados = cambiados || EstadoJugador[i] != estadoAlAbrir_[i];
    if (cambiados) {
        // Preset to true, so with no match in progress, or at the first hand, a seat change is
        // accepted without asking.
        ResultadoMsg = true;
        if (PartidaEnCurso && NumMano > 1) AvisaPersonal(kMsgJugadoresActivados);
        if (ResultadoMsg) {
            LosAsientosActivadosSonLosJugadores();
            NuevaPartidaPorJugadores = true;
            SituaMazoEnHuecoLibre();
        } else {
            // When the change is declined, seats go back to their noted states, but the rest of
            // the exit goes on.
            for (int i = 1; i <= 4; ++i) EstadoJugador[i] = estadoAlAbrir_[i];
        }
    }
    SinParejasConMenosDeCuatro();
    for (int i = 1; i <= 4; ++i) {
        const std::string& n = NombreJugador[i];
        // Spaces are trimmed at both ends, so "  Jugador 2 " becomes "Jugador 2", and a name of
        // only spaces becomes empty.
        const auto inicio = n.find_first_not_of(' ');
        NombreJugador[i] = inicio == std::string::npos
                               ? std::string()
                               : n.substr(inicio, n.find_last_not_of(' ') - inicio + 1);
    }

    if (PartidaEnCurso && ManoEnCurso) {
        for (int i = 1; i <= 4; ++i) {
            // SerieActual is set before each DibujaJugador. In a bank game the current player gets
            // SerieEnJuego, and the others get NumSeries, at least 1.
            SerieActual = 1;
            if (juego.EsJuegoDeBanca) {
                SerieActual = i == JugadorActual ? SerieEnJuego : std::max<int16_t>(1, NumSeries[i]);
            }
            if (EstadoJugador[i] == 1) DibujaJugador(i);
        }
        if (PausaEntreJugadas && !RepartoManualEnCurso) MuestraBotonContinuar(false);
    }
    if (PartidaEnCurso && !EsperandoJugador) EscribeNombresJugadores();
    if (VentanaInformacion == 2) OcultaSugerencia();
    // A changed back redraws the score plate backs (when the game has a plate), the deck and the
    // discards, but not during a manual deal.
    if (DisenoReverso != reversoAlAbrir_) {
        if (juego.Placa != PlacaDeTantos::Ninguna) {
            PreparaReverso();
            if (!RepartoManualEnCurso) {
                for (int i = 1; i <= 4; ++i) {
                    if (EstadoJugador[i] == 1) DibujaTantosJugador(i);
                }
            }
        }
        if (!RepartoManualEnCurso) {
            if (CartasEnMazo > 0) DibujaMazo();
            if (NumDescartes > 0) DibujaDescartes();
        }
    }
    // Form_Unload sets descargado_, so Muestra does not undo the seat changes accepted above.
    Form_Unload();
    PonCursorMesa(kCursorPorDefecto);
}

void FormularioPersonal::Form_Unload() {
    descargado_ = true;
    MuestraPanelVoz(false);
    ventana_.Cierra();
    // The table's names are rewritten only while a hand is in progress.
    if (ManoEnCurso) EscribeNombresJugadores();
}

void VentanaPersonal::Muestra() {
    // The window is a local object, so it leaves the stack when Muestra returns.
    FormularioPersonal formulario;
    formulario.Muestra();
}

}  // namespace vdr
