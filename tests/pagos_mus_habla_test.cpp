// The payments of Mus aloud: with sound and voices on, each payment's text is spoken, while
// its panel shows it, in the voice of the first seat of the paid pair.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "harness/mesa_automatica.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/servicios.h"
#include "table/marco/ventana_mesa.h"
#include "ui/voz.h"

namespace {

using namespace vdr;

// The fake of the test environment, noting besides whether the payments panel stood on the
// table when each utterance was asked for.
class VozConPanel final : public SintetizadorVoz {
  public:
    explicit VozConPanel(prueba::VozGrabada& grabada) : grabada_(grabada) {}
    bool Disponible() override { return grabada_.Disponible(); }
    int NumMotores() override { return grabada_.NumMotores(); }
    Genero GeneroMotor(int motor) override { return grabada_.GeneroMotor(motor); }
    RangoVoz RangoTono(int motor) override { return grabada_.RangoTono(motor); }
    RangoVoz RangoVelocidad(int motor) override { return grabada_.RangoVelocidad(motor); }
    std::vector<uint8_t> Sintetiza(int motor, int tono, int velocidad,
                                   const std::string& texto) override {
        const Control* panel = Mesa().Busca("Pic_InformaPagos");
        conPanel.push_back(panel != nullptr && panel->Visible());
        return grabada_.Sintetiza(motor, tono, velocidad, texto);
    }
    std::vector<bool> conPanel;

  private:
    prueba::VozGrabada& grabada_;
};

class PagosMusHablados : public prueba::MesaAutomatica {
  protected:
    PagosMusHablados() : MesaAutomatica("pagos-mus-atasco.png") {}

    // Plays the first hand of a seeded match of Mus and stops as the second begins.
    void JuegaPrimeraMano(bool sonido, bool voces) {
        automatica::PreparaPartida(kMus);
        entorno.voz.generos = {Genero::Femenino, Genero::Masculino};
        ASSERT_TRUE(CuentaMotoresVoz());
        Sonido = sonido;
        VocesJugadores = voces;
        // Each seat's own pitch tells whose voice spoke.
        for (int s = 1; s <= 4; ++s) {
            SexoVoz[s] = static_cast<int16_t>(s % 2 == 1 ? 1 : 2);
            TonoVoz[s] = static_cast<int16_t>(10 * s);
        }
        Plataforma().voz = &voz;
        piloto.decide = [] {
            if (NumMano >= 2) PideAbandono();
            return false;
        };
        ElAzar().FijaSemilla(3);
        PreparaJuego();
        EjecutaDriver([] { ComienzaPartida(); });
    }

    VozConPanel voz{entorno.voz};
};

struct Dicho {
    std::string texto;
    int tono;
    bool conPanel;
    bool operator==(const Dicho&) const = default;
};

void PrintTo(const Dicho& d, std::ostream* os) {
    *os << "{\"" << d.texto << "\", " << d.tono << ", " << d.conPanel << "}";
}

// The payment texts name the lance paid, or the refusal.
bool EsPago(const std::string& texto) {
    for (const char* lance : {" de Grandes", " de Chicas", " de Pares", " de Medias",
                              " de Duples", " de Juego", " de 31", " de Punto", " de envite a ",
                              " porque no"})
        if (texto.find(lance) != std::string::npos) return true;
    return false;
}

TEST_F(PagosMusHablados, EachPaymentIsSpokenByThePairsFirstSeatWhileItsPanelShows) {
    JuegaPrimeraMano(true, true);
    std::vector<Dicho> pagos;
    const auto& peticiones = entorno.voz.peticiones;
    ASSERT_EQ(peticiones.size(), voz.conPanel.size());
    for (size_t i = 0; i < peticiones.size(); ++i) {
        if (EsPago(peticiones[i].texto))
            pagos.push_back({peticiones[i].texto, peticiones[i].tono, voz.conPanel[i]});
    }
    // Two envites refused by team 1, then the resolution: the Pares of seats 2 and 4, said
    // on one breath though the panel breaks the line, and the Punto won by seat 1's team.
    const std::vector<Dicho> esperados = {
        {"Una porque no", 20, true},
        {"Una porque no", 20, true},
        {"Una de Pares, mas una de Pares de mi compañero, son 2", 20, true},
        {"3 de envite a Punto y una de Punto, 4", 10, true},
    };
    EXPECT_EQ(pagos, esperados);
}

TEST_F(PagosMusHablados, NothingIsSpokenWithoutBothSoundAndVoices) {
    for (const bool sonido : {false, true}) {
        SCOPED_TRACE(sonido);
        entorno.voz.peticiones.clear();
        JuegaPrimeraMano(sonido, !sonido);
        EXPECT_TRUE(entorno.voz.peticiones.empty());
    }
}

}  // namespace
