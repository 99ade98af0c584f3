#pragma once
// The one way a wait of the program yields to the window system, and how an abandoned
// match unwinds.

#include <functional>

namespace vdr {

// Thrown out of DejaPasarEventos() inside a match whose end was asked for (a new match,
// a game switch, or the end of the program by a signal). It unwinds the old driver back to the session loop, so the stack
// depth stays the same however often the person restarts.
struct PartidaAbandonada {};

// Lets pending events through, at once: the real window system, or the test harness's
// queue. Throws PartidaAbandonada when an abandonment was asked for and a match is on the
// stack.
void DejaPasarEventos();

// Unwinds the match at once, as the next DejaPasarEventos() would, when its abandonment or
// the program's end was asked for; lets no event through. For a box that the end closed
// without an answer: what follows it must not run as if the person had answered.
void DesenrollaSiSePidio();

// The wait of a loop that only an event can end (the person's click, a key, a box closed):
// sleeps until an event arrives and lets it through, then as DejaPasarEventos. Where the
// platform installs no such wait (the harness), it is DejaPasarEventos.
void EsperaEventos();

// Shows what has been drawn, at once, without handling any input. The table is busy from
// then on: input that arrives before the next pass of events is let go by that pass. Not so
// while the match waits for the person (EsperaDeLaPersona), unless the wait is over by then.
void RepintaSinEventos();

// For its lifetime the match waits for the person, as long as `viva` holds (the flag whose
// clearing ends the wait). What is repainted meanwhile (the partners' faces, a blink, a
// bubble, the press of a button that keeps the wait) changes no control the person may
// press: input made during it counts. Input queued behind a repaint when the wait ends (the
// flag cleared, or the wait left) was made on a picture about to change: it goes, as after a
// busy table.
class EsperaDeLaPersona {
public:
    explicit EsperaDeLaPersona(const bool& viva);
    ~EsperaDeLaPersona();
    EsperaDeLaPersona(const EsperaDeLaPersona&) = delete;
    EsperaDeLaPersona& operator=(const EsperaDeLaPersona&) = delete;

private:
    const bool* anterior_;
};

// True while the pass of events that follows a busy table lets go the input queued
// meanwhile: a press delivered now was made on a picture that has changed since, and counts
// only on a control that means the same at every moment (the toolbar, a game's button for
// the whole hand).
bool EntradaRetenida();

// Lets go, now, what was queued while the table was busy (a modal window about to take
// input calls it).
void PasaEntradaRetenida();

// For its lifetime, input counts as made now. A modal window lives in it: the pass that
// lets queued input go may itself deliver the press that opens the window (a toolbar
// button), and what the person then does on that window was made on it.
class EntradaNueva {
public:
    EntradaNueva();
    ~EntradaNueva();
    EntradaNueva(const EntradaNueva&) = delete;
    EntradaNueva& operator=(const EntradaNueva&) = delete;

private:
    bool soltando_;
};

// What the platform (or the harness) does for the calls above. `suelta` delivers the input
// already queued, and nothing that the program itself has scheduled (its timers), while
// EntradaRetenida() is true.
void InstalaBuclesEventos(std::function<void()> dejaPasar, std::function<void()> repinta,
                          std::function<void()> espera = nullptr,
                          std::function<void()> suelta = nullptr);
// Whether a window system's loops are installed rather than the bare defaults.
bool BuclesEventosInstalados();

// Asks that the match now running be abandoned at its next DejaPasarEventos().
void PideAbandono();
bool AbandonoPedido();
void OlvidaAbandono();

// Marks, while alive, that a match driver is on the stack.
class DriverEnCurso {
public:
    DriverEnCurso();
    ~DriverEnCurso();
    DriverEnCurso(const DriverEnCurso&) = delete;
    DriverEnCurso& operator=(const DriverEnCurso&) = delete;
};
int ProfundidadDrivers();

// Runs a match driver at the session level: forgets the request that led here, marks the
// driver on the stack and catches its abandonment. Returns false when the match was
// abandoned, true when the driver returned by itself. The caller then starts what was asked.
bool EjecutaDriver(const std::function<void()>& driver);

}  // namespace vdr
