#include "harness/falsos_multimedia.h"

#include <cmath>

#include "ui/sonidos.h"

namespace prueba {

void SonidoGrabado::ReproduceWav(const std::vector<uint8_t>& wav, bool espera) {
    const double s = vdr::DuracionWav(wav);
    reproducidas.push_back({s, espera, reloj_.Milisegundos()});
    fin_ = reloj_.Milisegundos() + static_cast<int64_t>(std::lround(s * 1000));
    if (espera) reloj_.DuermeHasta(fin_);
}

void SonidoGrabado::Para() {
    ++paradas;
    fin_ = reloj_.Milisegundos();
}

bool SonidoGrabado::Sonando() { return nuncaTermina || reloj_.Milisegundos() < fin_; }

std::vector<uint8_t> VozGrabada::Sintetiza(int motor, int tono, int velocidad,
                                           const std::string& texto) {
    peticiones.push_back({motor, tono, velocidad, texto});
    const int hz = 8000;
    return vdr::ImagenWav(std::vector<int16_t>(static_cast<size_t>(segundos * hz), 0), hz, 16);
}

}  // namespace prueba
