#pragma once
// The virtual clock of a person at the shown table: it makes his presses due at their own
// moments in a stretch of time, while the program sleeps through a pause (the window takes
// no input then: the press waits in the queue) or while the event loop idles.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "platform/reloj.h"

namespace prueba {

class RelojDeLaPersona final : public vdr::Reloj {
  public:
    struct Pulsacion {
        int64_t momento;
        std::function<void(bool enPausa)> haz;
    };
    int64_t Milisegundos() override { return ahora_; }
    void DuermeHasta(int64_t instante) override { Pasa(instante, true); }
    void Avanza(int64_t ms) { Pasa(ahora_ + ms, false); }
    std::string FechaHora() override { return "202405061530"; }
    void Programa(int64_t momento, std::function<void(bool)> haz) {
        const auto sitio =
            std::upper_bound(previstas_.begin(), previstas_.end(), momento,
                             [](int64_t m, const Pulsacion& p) { return m < p.momento; });
        previstas_.insert(sitio, {momento, std::move(haz)});
    }
    // Told of every pause, with the moment it ends, before the program sleeps through it:
    // a press programmed now for a moment up to that end is made during the pause.
    std::function<void(int64_t hasta)> alDormir;

  private:
    void Pasa(int64_t hasta, bool enPausa) {
        if (enPausa && alDormir) alDormir(hasta);
        while (!previstas_.empty() && previstas_.front().momento <= hasta) {
            const Pulsacion p = std::move(previstas_.front());
            previstas_.pop_front();
            ahora_ = std::max(ahora_, p.momento);
            p.haz(enPausa);
        }
        ahora_ = std::max(ahora_, hasta);
        // Qt's own dispatcher hands posted events to a nested pass only once something new
        // has been posted; a window system's queue has no such trait. Every pause posts an
        // empty event, so the release of a tap reaches the repeat of "+" that waits for it.
        if (enPausa) QCoreApplication::postEvent(&cola_, new QEvent(QEvent::User));
    }
    int64_t ahora_ = 1000;
    std::deque<Pulsacion> previstas_;
    QObject cola_;
};

}  // namespace prueba
