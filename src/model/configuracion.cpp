#include "model/configuracion.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "model/asientos_activados.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_piedras.h"
#include "model/lector_configuracion.h"
#include "platform/ficheros.h"
#include "model/estado_mesa.h"
#include "model/partida_entre_manos.h"
#include "model/registro_juegos.h"
#include "core/textos.h"
#include "model/mensajes.h"
#include "platform/servicios.h"

namespace vdr {

namespace {

const char* const kFicheroGeneral = "VDR32.INI";

fs::path RutaDatos(const std::string& nombre) { return BuscaFichero(fs::path(DirDatos), nombre); }

// The length of each record of a game's file: the line of settings and state, the line of
// chips and stones, the line of stakes and hands won, and each hand's line.
constexpr size_t kLargoEstado = 147;
constexpr size_t kLargoFichas = 80;
constexpr size_t kLargoGanadas = 28;
constexpr size_t kLargoMano = 200;

Guardado Guarda(const std::string& nombre, const std::vector<std::string>& registros) {
    Guardado guardado{nombre, {}};
    std::error_code error;
    if (!EscribeRegistros(RutaDatos(nombre), registros, &error)) {
        guardado.motivo = MotivoFallo(error ? error : std::make_error_code(std::errc::io_error));
    }
    return guardado;
}

// A number in its fixed columns, held within what they can show (a minus sign takes one
// of them): a value is never cut, so what is written reads back as it was written.
void PonNumero(Registro& r, int col, int ancho, long valor, const char* patron) {
    long mayor = 9;
    for (int i = 1; i < ancho; ++i) mayor = mayor * 10 + 9;
    const long menor = -(mayor / 10);
    valor = std::clamp(valor, menor, mayor);
    const std::string texto = valor < 0 ? "-" + Formatea(-valor, std::string(patron).substr(1))
                                        : Formatea(valor, patron);
    r.Pon(col, ancho, texto);
}
void PonBooleano(Registro& r, int col, bool valor) { r.Pon(col, 2, FormateaBooleano(valor)); }

std::string RecortaBlancos(std::string s) {
    const auto inicio = s.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    const auto fin = s.find_last_not_of(' ');
    return s.substr(inicio, fin - inicio + 1);
}

// Each word with an upper-case initial and the rest in lower case, on the Latin-1 bytes.
std::string RecapitalizaLatin1(std::string nombre) {
    bool inicio = true;
    for (char& ch : nombre) {
        auto c = static_cast<unsigned char>(ch);
        if (inicio) {
            if (c < 0x80) c = static_cast<unsigned char>(std::toupper(c));
            else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<unsigned char>(c - 0x20);
        } else {
            if (c < 0x80) c = static_cast<unsigned char>(std::tolower(c));
            else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 0x20);
        }
        inicio = c == ' ';
        ch = static_cast<char>(c);
    }
    return nombre;
}

int16_t LimitePartidaInicial(int juego) {
    return (juego == kChinchon || juego == kPumba) ? 50 : 3;
}

void PonValoresPorDefectoJuego() {
    const EstadoAplicacion defecto;
    for (int s = 1; s <= 4; ++s) {
        NombreJugador[s] = defecto.NombreJugador[s];
        NivelJuego[s] = defecto.NivelJuego[s];
        EstadoJugador[s] = defecto.EstadoJugador[s];
        CartasJugador[s] = defecto.CartasJugador[s];
        ControlJuego[s] = defecto.ControlJuego[s];
        CaracterJugador[s] = defecto.CaracterJugador[s];
        SexoVoz[s] = 2;
    }
    PausaEntreJugadas = defecto.PausaEntreJugadas;
    ModoJuego = defecto.ModoJuego;
    LeyApertura = defecto.LeyApertura;
    SentidoJuego = defecto.SentidoJuego;
    SistemaReparto = defecto.SistemaReparto;
    ComodinesEnJuego = defecto.ComodinesEnJuego;
    NumJugadores = 4;
    CartasEnBaraja = defecto.CartasEnBaraja;
    VentanaInformacion = defecto.VentanaInformacion;
    TurnoSalida = defecto.TurnoSalida;
    DisenoReverso = defecto.DisenoReverso;
    PermitirContrafallar = defecto.PermitirContrafallar;
    ObligacionMontar = defecto.ObligacionMontar;
    TipoBaraja = defecto.TipoBaraja;
    CartasSiempreOrdenadas = defecto.CartasSiempreOrdenadas;
    AsOrosComodin = defecto.AsOrosComodin;
    TipoMus = defecto.TipoMus;
    DetallarPasos = defecto.DetallarPasos;
    La31Real = defecto.La31Real;
    JuegosPartida = defecto.JuegosPartida;
    ImagenContrarios = defecto.ImagenContrarios;
    LimiteDescartes = defecto.LimiteDescartes;
    RestoInicial = defecto.RestoInicial;
    ApuestaSalida = defecto.ApuestaSalida;
    ApuestaMaxima = defecto.ApuestaMaxima;
    LimitePartida = LimitePartidaInicial(JuegoActual);
    PiedrasPorJuego = defecto.PiedrasPorJuego;
    PartidaEnCurso = false;
}

void ValidaJuego(Lector& lector) {
    for (int s = 1; s <= 4; ++s) {
        lector.Corrige(NivelJuego[s], 0, 100, 50, "el nivel de juego de los jugadores");
        lector.Corrige(EstadoJugador[s], 1, 2, 1, "los jugadores que están en la mesa");
        lector.Corrige(CartasJugador[s], 1, 2, 1, "las cartas a la vista de los jugadores");
        lector.Corrige(ControlJuego[s], 1, 2, 1, "quién maneja a cada jugador");
        lector.Corrige(CaracterJugador[s], 1, 3, 2, "el carácter de los jugadores");
        lector.Corrige(SexoVoz[s], 1, 2, 2, "las voces de los jugadores");
    }
    lector.Corrige(LeyApertura, 1, 14, 1, "la ley de apertura");
    lector.Corrige(SentidoJuego, 1, 2, 1, "el sentido del juego");
    lector.Corrige(SistemaReparto, 1, 2, 1, "el sistema de reparto");
    lector.Corrige(ComodinesEnJuego, 1, 3, 1, "los comodines");
    lector.Corrige(CartasEnBaraja, 1, 6, 1, "las cartas de la baraja");
    lector.Corrige(VentanaInformacion, 1, 2, 1, "la ventana de información");
    lector.Corrige(TurnoSalida, 1, 2, 1, "quién sale en la primera mano");
    lector.Corrige(DisenoReverso, 1, 8, 1, "el dibujo del reverso de las cartas");
    lector.Corrige(ObligacionMontar, 1, 2, 1, "la obligación de montar");
    lector.Corrige(TipoBaraja, 1, 2, 1, "el tipo de baraja");
    lector.Corrige(TipoMus, 1, 2, 2, "el tipo de mus");
    lector.Corrige(La31Real, 1, 6, 1, "la treinta y una real");
    lector.Corrige(JuegosPartida, 1, 3, 2, "los juegos de la partida");
    lector.Corrige(ImagenContrarios, 1, 2, 2, "la imagen de los contrarios");
    lector.Corrige(LimiteDescartes, 0, 5, 5, "el límite de descartes");
    lector.Corrige(PiedrasPorJuego, 20, 50, 30, "las piedras por juego");
    // A limit the rules window could never set would stall a match (no stake could be
    // laid with a maximum of 0): one outside its spin's range becomes its default.
    const EstadoAplicacion defecto;
    const struct {
        int16_t* valor;
        int spin;
        int16_t porDefecto;
        const char* que;
    } limites[] = {
        {&RestoInicial, kNormaRestoInicial, defecto.RestoInicial, "el resto inicial"},
        {&ApuestaSalida, kNormaApuestaSalida, defecto.ApuestaSalida, "la apuesta de salida"},
        {&ApuestaMaxima, kNormaApuestaMaxima, defecto.ApuestaMaxima, "la apuesta máxima"},
        {&LimitePartida, kNormaLimitePartida, LimitePartidaInicial(JuegoActual),
         "el límite de la partida"},
    };
    for (const auto& l : limites) {
        const LimitesSpin& rango = LimitesDeSpin(l.spin);
        lector.Corrige(*l.valor, rango.minimo, rango.maximo, l.porDefecto, l.que);
    }

    // Values the file gives as they are must still be usable: the play mode, seats that
    // exist, at least two players. A saved match that needed any of these mends is not
    // continued: it could not be resumed as it was.
    lector.Corrige(ModoJuego, 1, 2, 1, "el modo de juego");
    bool partidaValida = true;
    if (AsientosActivados() < kMinimoAsientosActivados) {
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        lector.Corregido("los jugadores que están en la mesa (había menos de dos)");
        partidaValida = false;
    }
    if (NumJugadores != AsientosActivados()) {
        partidaValida = partidaValida && !PartidaEnCurso;
        NumJugadores = static_cast<int16_t>(AsientosActivados());
        lector.Corregido("el número de jugadores");
    }
    if (!EnRango(JugadorMano, 1, 4)) {
        JugadorMano = 1;
        lector.Corregido("el jugador que es mano");
        partidaValida = false;
    }
    if (!EnRango(JugadorBanca, 1, 4)) {
        JugadorBanca = 2;
        lector.Corregido("el jugador que hace de banca");
        partidaValida = false;
    }
    if (Sentido != 1 && Sentido != -1) {
        Sentido = 1;
        lector.Corregido("el sentido del turno");
    }
    // No count of chips, stones, stakes or hands won is below zero: such a match was not
    // written by the program, and its chips would not add up.
    bool cuentasValidas = true;
    const auto noNegativo = [&cuentasValidas](int16_t& cuenta) {
        if (cuenta >= 0) return;
        cuenta = 0;
        cuentasValidas = false;
    };
    for (int p = 0; p <= 4; ++p) {
        for (int d = 1; d <= 6; ++d) noNegativo(Fichas[p][d]);
        noNegativo(Piedras[p]);
    }
    for (int s = 1; s <= 4; ++s) {
        noNegativo(Apuestas[s][1][2]);
        noNegativo(ManosGanadas[s]);
    }
    if (!cuentasValidas) {
        lector.Corregido("las fichas, las piedras, las apuestas o las manos ganadas");
        partidaValida = false;
    }
    if (PartidaEnCurso && !partidaValida) {
        PartidaEnCurso = false;
        NumMano = 0;
        lector.PartidaNoContinua();
    }
}

// A name as the file holds it, read as it would be written back: without the characters
// a name cannot store, then trimmed and capitalised, so that a first load and a second
// one give the same name.
std::string LeeNombre(const std::string& latin1) {
    std::string limpio;
    for (char c : latin1) {
        if (c != '"' && static_cast<unsigned char>(c) >= 0x20) limpio += c;
    }
    return DeLatin1(RecapitalizaLatin1(RecortaBlancos(limpio)));
}

void BancaDeBlackJack() {
    if (JuegoActual != kBlackJack) return;
    NombreJugador[2] = "Banca";
    EstadoJugador[2] = 1;
    NivelJuego[2] = 100;
    ControlJuego[2] = 1;
    for (int s = 1; s <= 4; ++s) CartasJugador[s] = 2;
    SistemaReparto = 1;
}

Registro RegistroGeneral() {
    Registro r(125);
    PonNumero(r, 1, 2, JuegoActual, "00");
    PonBooleano(r, 3, Sonido);
    PonNumero(r, 5, 3, VelocidadJuego, "000");
    PonBooleano(r, 8, VocesJugadores);
    for (int s = 1; s <= 4; ++s) {
        const int b = 7 * (s - 1);
        PonNumero(r, 11 + b, 1, SexoVoz[s], "0");
        PonNumero(r, 12 + b, 3, TonoVoz[s], "000");
        PonNumero(r, 15 + b, 3, VelocidadVoz[s], "000");
    }
    return r;
}

std::vector<std::string> RegistrosJuego() {
    std::vector<std::string> lineas;
    Registro l1(kLargoEstado);
    for (int s = 1; s <= 4; ++s) {
        const int b = 16 * (s - 1);
        l1.Pon(b + 1, 9, ALatin1(NombreAlmacenable(NombreJugador[s])));
        PonNumero(l1, b + 10, 3, NivelJuego[s], "000");
        PonNumero(l1, b + 13, 1, EstadoJugador[s], "0");
        PonNumero(l1, b + 14, 1, CartasJugador[s], "0");
        PonNumero(l1, b + 15, 1, ControlJuego[s], "0");
        PonNumero(l1, b + 16, 1, CaracterJugador[s], "0");
    }
    PonBooleano(l1, 65, PausaEntreJugadas);
    PonNumero(l1, 67, 2, ModoJuego, "00");
    PonNumero(l1, 69, 2, LeyApertura, "00");
    PonNumero(l1, 71, 1, SentidoJuego, "0");
    PonNumero(l1, 72, 1, SistemaReparto, "0");
    PonNumero(l1, 73, 1, ComodinesEnJuego, "0");
    PonNumero(l1, 74, 1, NumJugadores, "0");
    PonNumero(l1, 75, 1, CartasEnBaraja, "0");
    PonNumero(l1, 76, 1, VentanaInformacion, "0");
    PonNumero(l1, 77, 1, TurnoSalida, "0");
    PonNumero(l1, 78, 1, DisenoReverso, "0");
    PonBooleano(l1, 79, PermitirContrafallar);
    PonNumero(l1, 81, 1, ObligacionMontar, "0");
    PonNumero(l1, 82, 1, TipoBaraja, "0");
    PonBooleano(l1, 83, CartasSiempreOrdenadas);
    PonBooleano(l1, 85, AsOrosComodin);
    PonNumero(l1, 87, 1, TipoMus, "0");
    PonBooleano(l1, 88, DetallarPasos);
    PonNumero(l1, 90, 1, La31Real, "0");
    PonNumero(l1, 91, 1, JuegosPartida, "0");
    PonNumero(l1, 92, 1, ImagenContrarios, "0");
    l1.Pon(93, 2, " 0");
    PonBooleano(l1, 104, PartidaEnCurso);
    PonBooleano(l1, 106, ManoEnCurso);
    // A match in progress is kept as it stood between two hands: an interrupted hand is not
    // stored, and is dealt again from where it began, with the first player the next hand's
    // start moves on from. Whatever happened in the hand (a reversed direction, a result
    // half written) changes nothing of it. The file counts the completed hands, at most what
    // three digits hold.
    const PartidaEntreManos partida = PartidaEnCurso ? EntreManos : PartidaComoEsta();
    const int completas = std::clamp<int>(PartidaEnCurso ? partida.ManosCompletas : NumMano - 1, 0,
                                          kMaxManosGuardadas);
    PonNumero(l1, 108, 3, completas, "000");
    PonNumero(l1, 111, 1, partida.JugadorMano, "0");
    PonNumero(l1, 112, 1, partida.JugadorBanca, "0");
    PonNumero(l1, 113, 1, LimiteDescartes, "0");
    l1.Pon(114, 2, " 0");
    // "-1" rather than the old "-0", so a reversed direction reads back as reversed.
    l1.Pon(127, 2, Sentido < 0 ? "-1" : Formatea(Sentido, "00"));
    PonNumero(l1, 129, 4, RestoInicial, "0000");
    PonNumero(l1, 133, 3, ApuestaSalida, "000");
    PonNumero(l1, 136, 3, ApuestaMaxima, "000");
    PonNumero(l1, 139, 3, LimitePartida, "000");
    PonNumero(l1, 142, 2, PiedrasPorJuego, "00");
    lineas.push_back(l1.Bytes());

    Registro l2(kLargoFichas);
    for (int p = 0; p <= 4; ++p) {
        const int b = 16 * p;
        for (int d = 1; d <= 6; ++d) PonNumero(l2, b + 2 * d - 1, 2, partida.Fichas[p][d], "00");
        PonNumero(l2, b + 13, 2, partida.Piedras[p], "00");
        PonBooleano(l2, b + 15, partida.ParejaDentro[p]);
    }
    lineas.push_back(l2.Bytes());

    Registro l3(kLargoGanadas);
    for (int s = 1; s <= 4; ++s) {
        const int b = 7 * (s - 1);
        PonNumero(l3, b + 1, 4, partida.ApuestaGuardada[s], "0000");
        PonNumero(l3, b + 5, 3, partida.ManosGanadas[s], "000");
    }
    lineas.push_back(l3.Bytes());

    for (int h = 1; h <= completas; ++h) {
        const TipoManoJugada& m = ManosJugadas[h];
        Registro lh(kLargoMano);
        lh.Pon(1, 9, ALatin1(NombreAlmacenable(m.Sale)));
        // Five columns, right-aligned: the widest values they hold, so nothing is cut.
        lh.Pon(10, 5, FormateaTexto(std::to_string(std::clamp<int>(m.Resultado, -9999, 32767)), "@@@@@"));
        for (int p = 1; p <= 4; ++p) {
            const int b = 42 * (p - 1) + 14;
            for (int k = 1; k <= 4; ++k) PonNumero(lh, b + k, 1, m.Marcas[p][k], "0");
            lh.Pon(b + 5, 17,
                   m.AnotacionTexto[p].empty() ? TextoAnotacion(m.Anotacion[p])
                                               : ALatin1(m.AnotacionTexto[p]));
            lh.Pon(b + 22, 20, ALatin1(m.Detalle[p]));
            PonNumero(lh, b + 42, 1, m.Contador[p], "0");
        }
        lineas.push_back(lh.Bytes());
    }
    return lineas;
}

// Reads the hand lines; true when every one the count asks for was there and read whole.
bool LeeManos(Lector& lector, const std::vector<std::string>& lineas) {
    for (auto& m : ManosJugadas) m = TipoManoJugada{};
    const int errores = lector.Errores();
    const int pedidas = NumMano;
    const int presentes = std::max<int>(0, static_cast<int>(lineas.size()) - 3);
    if (presentes < pedidas) {
        // A short file: one message, and the count becomes what is really there.
        lector.Error(kErrorFinFichero);
        NumMano = static_cast<int16_t>(presentes);
    }
    for (int h = 1; h <= NumMano; ++h) {
        const Registro r(lineas[static_cast<size_t>(h) + 2]);
        lector.TieneSuLargo(r, kLargoMano);
        TipoManoJugada& m = ManosJugadas[h];
        m.Sale = DeLatin1(RecortaBlancos(r.Toma(1, 9)));
        lector.Entero(r, 10, 5, m.Resultado);
        for (int p = 1; p <= 4; ++p) {
            const int b = 42 * (p - 1) + 14;
            for (int k = 1; k <= 4; ++k) lector.Entero(r, b + k, 1, m.Marcas[p][k]);
            const std::string anotacion = r.Toma(b + 5, 17);
            m.Anotacion[p] = LeeAnotacion(anotacion);
            // Words (a banking game's results), and numbers laid out otherwise than a score
            // is written (a bank game's series right-aligned in their columns), are kept as
            // written, so the record is written back as it was read.
            m.AnotacionTexto[p].clear();
            std::string comoPuntos = TextoAnotacion(m.Anotacion[p]);
            comoPuntos.resize(17, ' ');
            std::string leida = anotacion;
            leida.resize(17, ' ');
            if (leida != comoPuntos) m.AnotacionTexto[p] = DeLatin1(anotacion.substr(0, 15));
            std::string detalle = r.Toma(b + 22, 20);
            detalle.resize(20, ' ');
            m.Detalle[p] = DeLatin1(detalle);
            lector.Entero(r, b + 42, 1, m.Contador[p]);
        }
    }
    return lector.Errores() == errores;
}

}  // namespace

std::string NombreFicheroJuego(int juego) { return "VDR" + Formatea(juego, "00") + "32.INI"; }

std::string NombreAlmacenable(const std::string& nombre) {
    std::string limpio;
    for (size_t i = 0; i < nombre.size();) {
        size_t j = i + 1;
        while (j < nombre.size() && (static_cast<unsigned char>(nombre[j]) & 0xC0) == 0x80) ++j;
        const std::string caracter = nombre.substr(i, j - i);
        if (caracter != "\"" && EsLatin1(caracter) &&
            static_cast<unsigned char>(caracter[0]) >= 0x20) {
            limpio += caracter;
        }
        i = j;
    }
    return IzquierdaTexto(limpio, 9);
}

bool CabeOtraManoGuardada() { return NumMano < kMaxManosGuardadas; }

Guardado GuardaConfiguracionGeneral() {
    return Guarda(kFicheroGeneral, {RegistroGeneral().Bytes()});
}

bool AvisaFalloGuardado(const std::vector<Guardado>& fallos, const std::string& consecuencia,
                        int botones) {
    std::string texto;
    const bool mismoMotivo = std::all_of(fallos.begin(), fallos.end(), [&](const Guardado& g) {
        return g.motivo == fallos.front().motivo;
    });
    if (fallos.size() > 1 && mismoMotivo) {
        texto = "No se han podido guardar los ficheros ";
        for (size_t i = 0; i < fallos.size(); ++i) {
            if (i > 0) texto += i + 1 == fallos.size() ? " y " : ", ";
            texto += fallos[i].fichero;
        }
        texto += " en la carpeta de datos " + DirDatos + ": " + fallos.front().motivo + ".";
    } else {
        for (const Guardado& g : fallos) {
            if (!texto.empty()) texto += " ";
            texto += "No se ha podido guardar el fichero " + g.fichero + " en la carpeta de datos " +
                     DirDatos + ": " + g.motivo + ".";
        }
    }
    if (!consecuencia.empty()) texto += " " + consecuencia;
    return MuestraMensaje("Error al guardar los datos", texto, LineasDeMensaje(texto), botones);
}

void LeeConfiguracionGeneral() {
    ErrorFichero = 0;
    Lector lector(kFicheroGeneral);
    std::vector<std::string> lineas;
    const Lectura lectura = LeeRegistros(RutaDatos(kFicheroGeneral), lineas);
    if (lectura == Lectura::Bien) {
        if (lineas.empty()) {
            lector.Error(kErrorFinFichero);
        } else {
            const Registro r(lineas[0]);
            lector.Entero(r, 1, 2, JuegoActual);
            lector.Booleano(r, 3, 2, Sonido);
            lector.Entero(r, 5, 3, VelocidadJuego);
            lector.Booleano(r, 8, 2, VocesJugadores);
            for (int s = 1; s <= 4; ++s) {
                const int b = 7 * (s - 1);
                lector.Indulgente(r, 11 + b, 1, SexoVoz[s]);
                lector.Indulgente(r, 12 + b, 3, TonoVoz[s]);
                lector.Indulgente(r, 15 + b, 3, VelocidadVoz[s]);
            }
        }
    } else if (lectura == Lectura::NoExiste) {
        ErrorFichero = kErrorFicheroNoEncontrado;
    } else {
        // There but unreadable: say so, and never overwrite what the person has.
        ErrorFichero = kErrorAcceso;
        lector.NoSePuedeLeer();
    }

    lector.Corrige(JuegoActual, kPoker, kPumba, kPoker, "el juego elegido");
    lector.Corrige(VelocidadJuego, 0, 100, 50, "la velocidad del juego");
    if (VozFemenina == 0 && VozMasculina == 0) VocesJugadores = false;
    for (int s = 1; s <= 4; ++s) {
        if (SexoVoz[s] != 1 && SexoVoz[s] != 2) {
            SexoVoz[s] = 2;
            lector.Corregido("las voces de los jugadores");
        }
        lector.Corrige(TonoVoz[s], 0, 100, 50, "las voces de los jugadores");
        lector.Corrige(VelocidadVoz[s], 0, 100, 50, "las voces de los jugadores");
    }

    if (lectura == Lectura::NoExiste) {
        const bool escrito(GuardaConfiguracionGeneral());
        MuestraMensaje(kTituloErrorCarga,
                       escrito ? "No se encuentra  el  fichero  de inicialización VDR32.INI. Se ha "
                                 "creado automáticamente con los valores establecidos por defecto."
                               : "No se encuentra  el  fichero  de inicialización VDR32.INI y no se "
                                 "ha podido crear: se usan los valores establecidos por defecto.",
                       3, 1);
        return;
    }
    // A damaged file is written again with what was made of it, once a copy of it as it
    // was is kept.
    if (lector.HayQueInformar()) lector.ConservaFichero(RutaDatos(kFicheroGeneral));
    if (ErrorFichero != 0 && lectura == Lectura::Bien && !GuardaConfiguracionGeneral()) {
        lector.NoSePuedeGuardar();
    }
    lector.Informa();
}

Guardado GuardaConfiguracionJuego() {
    return Guarda(NombreFicheroJuego(JuegoActual), RegistrosJuego());
}

namespace {

void LeeFicheroDelJuego() {
    ErrorFichero = 0;
    const std::string nombre = NombreFicheroJuego(JuegoActual);
    Lector lector(nombre);
    std::vector<std::string> lineas;
    const Lectura lectura = LeeRegistros(RutaDatos(nombre), lineas);

    if (lectura == Lectura::NoExiste) {
        PonValoresPorDefectoJuego();
        const bool escrito(GuardaConfiguracionJuego());
        ErrorFichero = kErrorFicheroNoEncontrado;
        MuestraMensaje(kTituloErrorCarga,
                       escrito ? "No se encuentra el fichero de inicialización " + nombre +
                                     ". Se ha creado automáticamente con los valores "
                                     "establecidos por defecto."
                               : "No se encuentra el fichero de inicialización " + nombre +
                                     " y no se ha podido crear: se usan los valores "
                                     "establecidos por defecto.",
                       3, 1);
        BancaDeBlackJack();
        return;
    }
    if (lectura == Lectura::NoSeAbre) {
        // There but unreadable: the defaults in memory, the file left alone.
        PonValoresPorDefectoJuego();
        ErrorFichero = kErrorAcceso;
        lector.NoSePuedeLeer();
        BancaDeBlackJack();
        lector.Informa();
        return;
    }
    // What the file cannot give is the game's default, not what the game before left. The
    // seats' voices belong to the main file: a game's file that is there keeps them.
    const auto voces = SexoVoz;
    PonValoresPorDefectoJuego();
    SexoVoz = voces;
    // Whether the file says a match was left unfinished, or cannot say it.
    bool partidaIlegible = false;
    // The parts a saved match is made of, each true once read whole: the settings that
    // shape it and its line of state, the chips, the stones, the stakes, the hands won and
    // the hand records. A part is read whole when its record has its own length and every
    // value in it could be read; the hand records also need a count of them that the file
    // can hold. A part that could not be read holds defaults, and a match is never
    // continued with defaults in the place of what it had.
    bool estadoLeido = false;
    bool fichasLeidas = false;
    bool piedrasLeidas = false;
    bool apuestasLeidas = false;
    bool ganadasLeidas = false;
    bool manosLeidas = false;
    bool cuentaManosValida = true;
    const auto sinErrores = [&lector](auto&& lee) {
        const int errores = lector.Errores();
        lee();
        return lector.Errores() == errores;
    };

    if (lineas.empty()) {
        lector.Error(kErrorFinFichero);
    } else {
        const Registro r(lineas[0]);
        const bool largoEstado = lector.TieneSuLargo(r, kLargoEstado);
        for (int s = 1; s <= 4; ++s) {
            const int b = 16 * (s - 1);
            NombreJugador[s] = LeeNombre(r.Toma(b + 1, 9));
            lector.Indulgente(r, b + 10, 3, NivelJuego[s]);
            lector.Indulgente(r, b + 13, 1, EstadoJugador[s]);
            lector.Indulgente(r, b + 14, 1, CartasJugador[s]);
            lector.Indulgente(r, b + 15, 1, ControlJuego[s]);
            lector.Indulgente(r, b + 16, 1, CaracterJugador[s]);
        }
        lector.Booleano(r, 65, 2, PausaEntreJugadas);
        const bool modoLeido = sinErrores([&] { lector.Entero(r, 67, 2, ModoJuego); });
        lector.Entero(r, 69, 2, LeyApertura);
        lector.Entero(r, 71, 1, SentidoJuego);
        lector.Entero(r, 72, 1, SistemaReparto);
        lector.Entero(r, 73, 1, ComodinesEnJuego);
        const bool jugadoresLeidos = sinErrores([&] { lector.Entero(r, 74, 1, NumJugadores); });
        lector.Entero(r, 75, 1, CartasEnBaraja);
        lector.Entero(r, 76, 1, VentanaInformacion);
        lector.Entero(r, 77, 1, TurnoSalida);
        lector.Entero(r, 78, 1, DisenoReverso);
        lector.Booleano(r, 79, 2, PermitirContrafallar);
        lector.Entero(r, 81, 1, ObligacionMontar);
        lector.Entero(r, 82, 1, TipoBaraja);
        lector.Booleano(r, 83, 2, CartasSiempreOrdenadas);
        lector.Booleano(r, 85, 2, AsOrosComodin);
        lector.Entero(r, 87, 1, TipoMus);
        lector.Booleano(r, 88, 2, DetallarPasos);
        lector.Entero(r, 90, 1, La31Real);
        lector.Entero(r, 91, 1, JuegosPartida);
        lector.Entero(r, 92, 1, ImagenContrarios);
        const int errores = lector.Errores();
        lector.Marca(r, 104, PartidaEnCurso);
        partidaIlegible = lector.Errores() != errores;
        estadoLeido = sinErrores([&] {
            lector.Marca(r, 106, ManoEnCurso);
            lector.Entero(r, 108, 3, NumMano);
            lector.Entero(r, 111, 1, JugadorMano);
            lector.Entero(r, 112, 1, JugadorBanca);
            lector.Entero(r, 113, 1, LimiteDescartes);
            lector.Entero(r, 127, 2, Sentido);
            lector.Entero(r, 129, 4, RestoInicial);
            lector.Entero(r, 133, 3, ApuestaSalida);
            lector.Entero(r, 136, 3, ApuestaMaxima);
            lector.Entero(r, 139, 3, LimitePartida);
            lector.Entero(r, 142, 2, PiedrasPorJuego);
        }) && modoLeido && jugadoresLeidos && largoEstado;
        if (!PartidaEnCurso) NumMano = 0;
        // A count the writer never gives: the records it counts cannot be read whole.
        if (!EnRango(NumMano, 0, kMaxManosGuardadas)) {
            lector.Error(kErrorDesbordamiento);
            NumMano = 0;
            cuentaManosValida = false;
        }
    }

    if (lineas.size() < 2) {
        if (!lineas.empty()) lector.Error(kErrorFinFichero);
    } else {
        const Registro r(lineas[1]);
        const bool largo = lector.TieneSuLargo(r, kLargoFichas);
        fichasLeidas = sinErrores([&] {
            for (int p = 0; p <= 4; ++p) {
                for (int d = 1; d <= 6; ++d) lector.Entero(r, 16 * p + 2 * d - 1, 2, Fichas[p][d]);
            }
        }) && largo;
        piedrasLeidas = sinErrores([&] {
            for (int p = 0; p <= 4; ++p) {
                lector.Entero(r, 16 * p + 13, 2, Piedras[p]);
                lector.Booleano(r, 16 * p + 15, 2, ParejaDentro[p]);
            }
        }) && largo;
    }
    if (lineas.size() >= 3) {
        const Registro r(lineas[2]);
        const bool largo = lector.TieneSuLargo(r, kLargoGanadas);
        apuestasLeidas = sinErrores([&] {
            for (int s = 1; s <= 4; ++s) lector.Entero(r, 7 * (s - 1) + 1, 4, Apuestas[s][1][2]);
        }) && largo;
        ganadasLeidas = sinErrores([&] {
            for (int s = 1; s <= 4; ++s) lector.Entero(r, 7 * (s - 1) + 5, 3, ManosGanadas[s]);
        }) && largo;
    } else if (lineas.size() == 2) {
        lector.Error(kErrorFinFichero);
    }
    if (lineas.size() >= 3 || PartidaEnCurso) {
        manosLeidas = LeeManos(lector, lineas) && cuentaManosValida;
    } else {
        for (auto& m : ManosJugadas) m = TipoManoJugada{};
        NumMano = 0;
    }

    // The bank's seat is switched on first: the count of players must include it, or the
    // next load would find the count short and drop the saved match.
    BancaDeBlackJack();
    const bool habiaPartida = PartidaEnCurso || (partidaIlegible && lineas.size() >= 2);
    const RegistroJuego& juego = JuegoEnCurso();
    const bool partidaEntera = estadoLeido && manosLeidas &&
                               (!juego.JuegaConFichas || (fichasLeidas && apuestasLeidas)) &&
                               (!juego.JuegaConPiedras || piedrasLeidas) &&
                               (!juego.CuentaManosGanadas || ganadasLeidas);
    if (PartidaEnCurso && !partidaEntera) {
        PartidaEnCurso = false;
        NumMano = 0;
    }
    ValidaJuego(lector);
    // A match that was there and cannot be continued is named, whatever dropped it.
    if (habiaPartida && !PartidaEnCurso) lector.PartidaNoContinua();
    if (lector.HayQueInformar()) lector.ConservaFichero(RutaDatos(nombre));
    lector.Informa();
}

}  // namespace

void LeeConfiguracionJuego() {
    LeeFicheroDelJuego();
    // What was read is the match between two hands, and its bank is the next hand's: no
    // change of bank is left pending from a match played before. Its last hand is over, so
    // the scoreboard lists it, also when the match ends before another is dealt.
    CambiaBanca = false;
    if (PartidaEnCurso && NumMano >= 1) FaseJuego = kFaseFinal;
    AnotaPartidaEntreManos();
}

void EscribeFicherosIniciales(const std::string& carpeta) {
    // Each file is written by its own reader, which creates a missing file with its
    // defaults; the boxes that would announce it go to whatever answers messages here.
    auto prepara = [&] {
        ReiniciaEstado();
        DirDatos = carpeta + "/";
    };
    prepara();
    if (!fs::exists(RutaDatos(kFicheroGeneral))) LeeConfiguracionGeneral();
    for (int juego = kPrimerJuego; juego <= kUltimoJuego; ++juego) {
        prepara();
        JuegoActual = static_cast<int16_t>(juego);
        if (!fs::exists(RutaDatos(NombreFicheroJuego(juego)))) LeeConfiguracionJuego();
    }
    ReiniciaEstado();
}

}  // namespace vdr
