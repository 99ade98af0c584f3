#pragma once
// The messages of the players window, with their titles, lines, buttons and help topics.
// The doubled blanks justify the lines in the message box.

namespace vdr {

struct MensajePersonal {
    const char* titulo;
    const char* texto;
    int lineas;
    int botones;  // 1 a close button, 2 Sí and No
    int tema;
};

// Shows one and returns the answer (true for Sí or the close button).
bool AvisaPersonal(const MensajePersonal& mensaje);

inline constexpr MensajePersonal kMsgBancaFija{
    "Selector desactivado",
    "En el juego del Black Jack este  es  el  jugador banca o 'croupier' y no lo puede "
    "desactivar, por tanto,  no  se  le permite modificar el valor de este selector.",
    4, 1, 2113};
inline constexpr MensajePersonal kMsgCuatroJugadores{
    "Selector desactivado",
    "El Cinquillo se juega entre cuatro jugadores, por lo tanto,  no puede desactivar ninguno "
    "y no se le permite modificar el valor de este selector.",
    3, 1, 2113};
inline constexpr MensajePersonal kMsgSoloParejas{
    "Selector desactivado",
    "El juego del  Mus  solo contempla  la opción de jugarlo  a  compañeros,  por lo tanto, no "
    "puede desactivar ninguno y no se le permite modificar el valor de este selector.",
    4, 1, 2113};
inline constexpr MensajePersonal kMsgCartasVisibles{
    "Selector desactivado",
    "En el juego del  Black Jack  las cartas  de  los jugadores siempre permanecen boca arriba, "
    "por lo que no puede modificar el valor de este selector.",
    3, 1, 2117};
inline constexpr MensajePersonal kMsgOcultasConManual{
    "Selecciones incompatibles",
    "Si elige 'Ocultas'  en  'Cartas del jugador' no podrá seguir  con  el  'Control del "
    "juego'  del jugador seleccionado a 'Manual'.  Si  pulsa  el botón  Aceptar  se "
    "actualizará  el 'Control del juego' a 'Automático'.  Si pulsa Cancelar no se modificará "
    "ningún valor.",
    6, 2, 2117};
inline constexpr MensajePersonal kMsgManualConOcultas{
    "Selecciones incompatibles",
    "Para que pueda pasar a 'Manual' el  'Control del juego' de este jugador, las 'Cartas del "
    "jugador' deben estar 'Visibles'. Si pulsa el botón Aceptar se seleccionará dicho valor de "
    "forma automática. Si pulsa Cancelar no cambiará ningún valor.",
    5, 2, 2114};
inline constexpr MensajePersonal kMsgSinVozDelSexo{
    "Voz del jugador",
    "No tiene instalado en su ordenador ningún motor de voz del sexo  requerido,  por tanto,  "
    "se  ha activado la voz del sexo contrario.",
    3, 1, 2126};
// Without any speech engine the voices cannot be switched on: the message says what to
// install, and the program goes on.
inline constexpr MensajePersonal kMsgSinMotorDeVoz{
    "Voces de los jugadores",
    "No tiene instalado en su ordenador ningún motor de voz, por tanto, no puede activar el "
    "apartado de voces de jugadores.  Si  quiere  instalar un motor de voz,  instale el "
    "paquete espeak-ng con sus datos en español (espeak-ng-data) y vuelva a abrir el programa.",
    6, 1, 7010};
inline constexpr MensajePersonal kMsgNumeroJugadores{
    "Número de Jugadores",
    "Ha modificado los jugadores activados, pero debe haber como mínimo dos jugadores  "
    "activados  para poder jugar una partida.",
    3, 1, 2113};
inline constexpr MensajePersonal kMsgJugadoresActivados{
    "Jugadores Activados",
    "Ha modificado los jugadores  activados,  por  lo  que finalizará la partida actual y "
    "comenzará una nueva  partida  con  los jugadores seleccionados actualmente. Pulse el botón "
    "Aceptar para empezar la nueva partida. Si pulsa el botón  Cancelar no se modificarán los "
    "jugadores activados  y  podrá continuar la partida en juego.",
    7, 2, 2113};

}  // namespace vdr
